/*
 * Shows the club-wide settings for editing and writes them back. The constructor builds the
 * widgets, fills them through display() and only then connects the signals that set changed_;
 * entries() reads the widgets back when save() runs. Saving passes the operator code check, then
 * the handicap rule switch, then the write, and each of these can stop it. The Exit button, Esc
 * and the title bar all end in closeEvent(), where leaving_ tells whether the question about
 * unsaved entries is already settled.
 */
#include "club/screens/DefaultSettingsScreen.h"

#include "club/RuleSwitch.h"
#include "handicap/Rules.h"

#include <QApplication>
#include <QFrame>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/KeyFilter.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace club::screens {

namespace {

// The status line after a save.
constexpr const char* SettingsSavedStatus = " Settings saved";
QComboBox* list(QWidget* parent, const char* name, std::initializer_list<const char*> entries) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const char* e : entries) box->addItem(e);
    return box;
}

QCheckBox* check(QWidget* parent, const char* caption, const char* name) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

// A maxLength of 0 sets no limit and leaves Qt's own default in force, which is how the two code
// boxes are made.
QLineEdit* lineBox(QWidget* parent, const char* name, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (maxLength > 0) box->setMaxLength(maxLength);
    return box;
}

// The order ties each label to comments_[i] on the screen and to comments[i] in the settings
// entries, so moving a label here would attach it to another stored comment.
constexpr const char* CommentLabels[5] = {"Hc Index -1 to -3", "Hc Index -3 to -6", "Hc Index -6 to -",
                                          "Hc Index +1 to 4", "Hc Index +4 to +"};
}  // namespace

// Both references are kept, not copied, so the context and the navigator must outlive this screen.
// The widgets belong to it through their Qt parent and are deleted with it.
DefaultSettingsScreen::DefaultSettingsScreen(ClubContext& ctx, const Navigator& nav, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), nav_(nav) {
    setObjectName("sup");
    setWindowTitle("Program Default Settings");
    ui::centreOnFirstShow(this);
    ui::closeOnAltF4(this);
    auto& prompts = ctx_.prompts;

    auto* listsFrame = new QFrame(this);
    listsFrame->setObjectName("listsFrame");
    auto* lists = new QVBoxLayout(listsFrame);
    // The position of an entry carries its meaning, not its caption: display() and entries() work
    // with the index alone. Index 1 here is operator entry, and the putt list's index 0 to 3 is
    // stored directly as puttMode, so entries must not be reordered.
    entryMode_ = list(listsFrame, "entryModeList", {"Configure For Member Entry", "Configure For Operator Entry"});
    codeDigits_ = list(listsFrame, "codeDigitsList", {"Three Digit Member Codes", "Four Digit Member Codes"});
    codeSelection_ = list(listsFrame, "codeSelectionList", {"Random Code Selection", "Manual Code Selection"});
    scoreEntry_ = list(listsFrame, "scoreEntryList", {"Hole And Total Score Entry", "Total (9-18) Score Entry Only"});
    putts_ = list(listsFrame, "puttList", {"Putt Entry For Ladies Only", "Both Men And Ladies",
                                           "All Ladies - Men Selective", "Selective - All Members"});
    for (QComboBox* l : {entryMode_, codeDigits_, codeSelection_, scoreEntry_, putts_}) lists->addWidget(l);

    codeLabel_ = new QLabel("Operator Access Code", this);
    codeLabel_->setObjectName("operatorCodeLabel");
    // Wide enough to take a ninth digit, which leaving the box then refuses.
    code_ = lineBox(this, "operatorCodeBox", 0);
    code_->setEchoMode(QLineEdit::Password);
    codeLabel_->setBuddy(code_);
    // A new code is typed twice: a typo would otherwise lock the operator out of Maintenance.
    repeatLabel_ = new QLabel("Repeat New Code", this);
    repeatLabel_->setObjectName("repeatCodeLabel");
    repeatCode_ = lineBox(this, "repeatCodeBox", 0);
    repeatCode_->setEchoMode(QLineEdit::Password);
    repeatLabel_->setBuddy(repeatCode_);
    hideDesktop_ = check(this, "Hide Desktop", "hideDesktopCheck");
    auto* hostLabel = new QLabel(" Network-Host/Server Directory", this);
    hostDir_ = lineBox(this, "hostDirBox", 40);
    hostLabel->setBuddy(hostDir_);
    usga_ = check(this, "USA Handicap Setting", "usgaCheck");
    whs_ = check(this, "World Handicap System", "whsCheck");
    hints_ = check(this, "Display Help Prompts", "hintsCheck");

    commentsFrame_ = new QGroupBox("Comments on Members' Scores", this);
    commentsFrame_->setObjectName("commentsFrame");
    auto* commentsLayout = new QFormLayout(commentsFrame_);
    for (int i = 0; i < 5; ++i) {
        // The temporary string behind c_str() lives until the end of this statement, long enough
        // for lineBox() to copy it into the object name.
        comments_[i] = lineBox(commentsFrame_, ("commentBox" + std::to_string(i + 1)).c_str(), 40);
        // A comment is read whole on the scoresheet: show all of its 40 characters.
        comments_[i]->setMinimumWidth(comments_[i]->fontMetrics().horizontalAdvance(QString(40, 'M')) * 3 / 4);
        // The row takes its caption from the same index, so the first box belongs to "Hc Index -1
        // to -3".
        commentsLayout->addRow(CommentLabels[i], comments_[i]);
    }
    bulletinFrame_ = new QGroupBox("Add/Edit Bulletin", this);
    bulletinFrame_->setObjectName("bulletinFrame");
    auto* bulletinLayout = new QVBoxLayout(bulletinFrame_);
    bulletin_ = new QPlainTextEdit(bulletinFrame_);
    bulletin_->setObjectName("bulletinBox");
    // Tab moves on to the next widget instead of putting a tab character into the bulletin.
    bulletin_->setTabChangesFocus(true);
    bulletinLayout->addWidget(bulletin_);

    bulletinButton_ = ui::makeButton("&Bulletin", "bulletinButton", this);
    saveButton_ = ui::makeButton("Sa&ve", "saveButton", this);
    exitButton_ = ui::makeButton("E&xit", "exitButton", this);

    auto* left = new QVBoxLayout;
    left->addWidget(listsFrame);
    left->addWidget(codeLabel_);
    left->addWidget(code_);
    left->addWidget(repeatLabel_);
    left->addWidget(repeatCode_);
    left->addWidget(hideDesktop_);
    left->addWidget(hostLabel);
    left->addWidget(hostDir_);
    left->addWidget(usga_);
    left->addWidget(whs_);
    left->addWidget(hints_);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(commentsFrame_);
    right->addWidget(bulletinFrame_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bulletinButton_);
    buttons->addWidget(saveButton_);
    buttons->addWidget(exitButton_);
    right->addLayout(buttons);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(columns);
    hintPanel_ = new ui::HintPanel(this, ctx_.data.settings.hintsOn());
    outer->addWidget(hintPanel_);

    ui::KeyFilter::install(code_, core::KeyMode::Digits, prompts);
    ui::KeyFilter::install(repeatCode_, core::KeyMode::Digits, prompts);
    // A folder of this machine is typed as it is: case matters, so no upper-case filter here.
    connect(hostDir_, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    for (QLineEdit* c : comments_) ui::KeyFilter::install(c, core::KeyMode::Upper, prompts);
    ui::KeyFilter::install(bulletin_, core::KeyMode::Upper, prompts, false);
    // The screen also watches the code box itself, so that eventFilter() learns when the focus
    // leaves it.
    code_->installEventFilter(this);

    hintPanel_->setHint(listsFrame, " Access by membership or by single operator");
    hintPanel_->setHint(hostDir_, " Remote Computer ONLY enter Host directory as D:\\\\host name\\directory\\");
    for (QLineEdit* c : comments_) hintPanel_->setHint(c, " Comma and first name is added to (encouraging?) comments");
    hintPanel_->setHint(code_, OperatorCodeHint);
    hintPanel_->setHint(repeatCode_, OperatorCodeHint);
    hintPanel_->setHint(usga_, " Calculate handicaps/indexes according to USGA rulings ");
    hintPanel_->setHint(whs_, " Calculate handicaps/indexes according to the World Handicap System ");
    hintPanel_->setHint(bulletin_, " Enter comments for bulletin board as they are to be displayed");
    hintPanel_->setHint(bulletinButton_, " Edit bulletin board");
    hintPanel_->setHint(saveButton_, " Save Settings");
    hintPanel_->setHint(hideDesktop_, " Hides icons and application bar to limit computer access");

    // Kept as it was on opening, because saveProgramSettings() is given this folder next to the
    // chosen entries.
    openedFolder_ = hostDirShown(ctx_.data.settings);
    display(programSettingsShown(ctx_.data.settings));
    // Read back from the box rather than from the settings, so it has gone through the same
    // conversion as the text that save() later compares with it.
    openedCode_ = ui::toRecord(code_->text());
    bulletinFrame_->hide();

    // Connected after the values are in, so only the operator's changes count.
    connect(entryMode_, &QComboBox::currentIndexChanged, this, &DefaultSettingsScreen::entryModeChanged);
    // A combo box reports index changes made by code as well, so these connections would set
    // changed_ if they came before display(). The line edits use textEdited and the check boxes
    // clicked, which answer to the user only.
    for (QComboBox* l : {entryMode_, codeDigits_, codeSelection_, scoreEntry_, putts_})
        connect(l, &QComboBox::currentIndexChanged, this, &DefaultSettingsScreen::markChanged);
    for (QLineEdit* b : {code_, repeatCode_, hostDir_}) connect(b, &QLineEdit::textEdited, this, &DefaultSettingsScreen::markChanged);
    for (QLineEdit* c : comments_) connect(c, &QLineEdit::textEdited, this, &DefaultSettingsScreen::markChanged);
    connect(bulletin_, &QPlainTextEdit::textChanged, this, &DefaultSettingsScreen::limitBulletin);
    for (QCheckBox* c : {hideDesktop_, usga_, whs_, hints_}) connect(c, &QCheckBox::clicked, this, &DefaultSettingsScreen::markChanged);
    // Under the World Handicap System the USGA/RCGA choice does not apply.
    connect(whs_, &QCheckBox::toggled, usga_, [this](bool on) { usga_->setEnabled(!on); });
    connect(bulletinButton_, &QPushButton::clicked, this, &DefaultSettingsScreen::toggleFrames);
    connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });
    connect(exitButton_, &QPushButton::clicked, this, &DefaultSettingsScreen::exitScreen);

    entryMode_->setFocus();
}

// Fills the widgets from one set of entries. It has to set the dependent states itself, because
// the constructor calls it before the signals that normally keep them up to date are connected.
void DefaultSettingsScreen::display(const ProgramSettingsEntries& e) {
    entryMode_->setCurrentIndex(e.memberEntry ? 0 : 1);
    codeDigits_->setCurrentIndex(e.fourDigitCodes ? 1 : 0);
    codeSelection_->setCurrentIndex(e.manualCodes ? 1 : 0);
    scoreEntry_->setCurrentIndex(e.totalOnly ? 1 : 0);
    putts_->setCurrentIndex(e.puttMode);
    code_->setText(ui::fromRecord(e.operatorCode));
    hideDesktop_->setChecked(e.hideDesktop);
    hostDir_->setText(ui::fromRecord(e.hostDir));
    for (std::size_t i = 0; i < comments_.size(); ++i) comments_[i]->setText(ui::fromRecord(e.comments[i]));
    bulletin_->setPlainText(ui::fromRecord(e.bulletin));
    // Taken from the widget after the text is in, so limitBulletin() has a text to return to from
    // the first keystroke and compares lengths in the same form.
    lastBulletin_ = bulletin_->toPlainText();
    usga_->setChecked(e.usga);
    whs_->setChecked(e.whs);
    usga_->setEnabled(!e.whs);
    hints_->setChecked(e.hints);
    // Called directly: no signal is connected yet, and setting an index that is already current
    // would not send one anyway.
    entryModeChanged();
}

// The reverse of display(). Hidden and disabled widgets are read too, so the code, the desktop
// option and the USGA tick keep their values when they do not apply. A list with nothing selected
// has index -1, which counts as member entry and as putt mode 0.
ProgramSettingsEntries DefaultSettingsScreen::entries() const {
    ProgramSettingsEntries e;
    e.memberEntry = entryMode_->currentIndex() != 1;
    e.fourDigitCodes = codeDigits_->currentIndex() == 1;
    e.manualCodes = codeSelection_->currentIndex() == 1;
    e.totalOnly = scoreEntry_->currentIndex() == 1;
    e.puttMode = putts_->currentIndex() < 0 ? 0 : putts_->currentIndex();
    e.operatorCode = ui::toRecord(code_->text());
    e.hideDesktop = hideDesktop_->isChecked();
    e.hostDir = ui::toRecord(hostDir_->text());
    for (std::size_t i = 0; i < comments_.size(); ++i) e.comments[i] = ui::toRecord(comments_[i]->text());
    e.bulletin = ui::toRecord(bulletin_->toPlainText());
    e.usga = usga_->isChecked();
    e.whs = whs_->isChecked();
    e.hints = hints_->isChecked();
    return e;
}

// Only index 1 is operator entry. The code boxes, the desktop option and the bulletin button are
// offered for member entry alone; hiding them does not clear what they hold.
void DefaultSettingsScreen::entryModeChanged() {
    const bool member = entryMode_->currentIndex() != 1;
    codeLabel_->setVisible(member);
    code_->setVisible(member);
    repeatLabel_->setVisible(member);
    repeatCode_->setVisible(member);
    hideDesktop_->setVisible(member);
    bulletinButton_->setEnabled(member);
}

void DefaultSettingsScreen::toggleFrames() {
    // isVisible() is also false while the window itself is hidden, so this test relies on being
    // run from the button of a shown screen. One frame is shown as the other is hidden, so they
    // share the same space.
    const bool toBulletin = !bulletinFrame_->isVisible();
    commentsFrame_->setVisible(!toBulletin);
    bulletinFrame_->setVisible(toBulletin);
    if (toBulletin) bulletin_->setFocus();
    else comments_[0]->setFocus();
}

// Runs after each change of the text, pasted text included, so a refusal has to put the previous
// text back as a whole.
void DefaultSettingsScreen::limitBulletin() {
    const QString text = bulletin_->toPlainText();
    // The length is measured in the form that goes into the record, which need not be as long as
    // the text in the box.
    if (bulletinForRecord(ui::toRecord(text)).size() > BulletinLength) {
        // Longer than the field: the keystroke is taken back.
        const QSignalBlocker block(bulletin_);
        // The position must be read before setPlainText(), which moves the cursor to the start.
        // Without the blocker above, that call would enter this method again and count as a
        // change.
        const int position = bulletin_->textCursor().position();
        bulletin_->setPlainText(lastBulletin_);
        QTextCursor cursor = bulletin_->textCursor();
        // Example: 30 characters pasted at position 50 leave the cursor at 80; the text has grown
        // by 30, so the cursor returns to 50. The clamp keeps the result inside the restored text
        // when a selection was replaced.
        const auto grown = static_cast<int>(text.size() - lastBulletin_.size());
        cursor.setPosition(std::clamp(position - grown, 0, static_cast<int>(lastBulletin_.size())));
        bulletin_->setTextCursor(cursor);
        ctx_.prompts.beep();
        return;
    }
    // An accepted text becomes the one that the next refusal goes back to.
    lastBulletin_ = text;
    markChanged();
}

bool DefaultSettingsScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == code_ && event->type() == QEvent::FocusOut) {
        // Only moves made by the user count. Switching to another window or opening a popup gives
        // other reasons, and so does the plain setFocus() in refuseCode(), so none of these starts
        // a check.
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::MouseFocusReason:
        case Qt::ShortcutFocusReason:
            // After the focus has settled, so the message never interrupts the move.
            QTimer::singleShot(0, this, &DefaultSettingsScreen::checkCode);
            break;
        default:
            break;
        }
    }
    // The event is only observed, so the code box still handles its own loss of focus.
    return QWidget::eventFilter(watched, event);
}

// Leaving the code box: a code the number panel could not take, or one that protects nothing, is
// said at once; whether it was typed twice is asked at the save.
void DefaultSettingsScreen::checkCode() {
    const OperatorCodeCheck check = checkOperatorCode(ui::toRecord(code_->text()), {}, {});
    if (check == OperatorCodeCheck::Accepted || check == OperatorCodeCheck::NotRepeated) return;
    refuseCode(check);
}

// After a missing or different repeat the new code stays and only the second box is typed again;
// any other refusal empties both boxes and starts over at the first.
void DefaultSettingsScreen::refuseCode(OperatorCodeCheck check) {
    ctx_.prompts.tell(operatorCodeMessage(check));
    if (check == OperatorCodeCheck::NotRepeated) {
        repeatCode_->clear();
        repeatCode_->setFocus();
        return;
    }
    code_->clear();
    repeatCode_->clear();
    code_->setFocus();
}

bool DefaultSettingsScreen::save() {
    // The code matters only where members and the operator share the computer.
    if (entryMode_->currentIndex() != 1) {
        const OperatorCodeCheck check =
            checkOperatorCode(ui::toRecord(code_->text()), ui::toRecord(repeatCode_->text()), openedCode_);
        if (check != OperatorCodeCheck::Accepted) {
            refuseCode(check);
            return false;
        }
    }
    // A change to or from the World Handicap System recalculates every member first; the
    // settings keep the old rules unless every member was converted.
    const ProgramSettingsEntries chosen = entries();
    // Taken from the stored settings, so it must be worked out before saveProgramSettings() is
    // given the new ones.
    const handicap::Rules from = handicap::rulesOf(ctx_.data.settings);
    // The World Handicap System goes first, because the USGA box is only disabled and may still be
    // ticked: both ticked gives Whs, USGA alone gives Usga, neither gives Rcga.
    const handicap::Rules to = chosen.whs ? handicap::Rules::Whs : chosen.usga ? handicap::Rules::Usga : handicap::Rules::Rcga;
    if (switchRecomputes(from, to)) {
        // The second button, Cancel, is the default, and an answer other than Ok ends the save
        // before members or settings are touched.
        if (ctx_.prompts.ask(SwitchRulesQuestion, core::PromptButtons::OkCancel, core::PromptIcon::Exclamation,
                             "Attention", core::PromptDefault::Second) != core::PromptAnswer::Ok)
            return false;
        RuleSwitchResult switched;
        {
            // The cursor object lives only inside these braces, so it is gone before a message is
            // shown.
            ui::BusyCursor busy;
            switched = switchMembersTo(ctx_.data, to, ctx_.clock.today());
        }
        // Returning here leaves the settings unwritten, in step with members who still follow the
        // old rules.
        if (!switched.done) {
            ctx_.prompts.tell(RulesNotSwitchedMessage);
            return false;
        }
    }
    ProgramSettingsSave result;
    {
        ui::BusyCursor busy;
        result = saveProgramSettings(ctx_.data, chosen, openedFolder_);
    }
    if (result.codeRefused) {
        ctx_.prompts.tell(operatorCodeMessage(result.codeCheck));
        code_->clear();
        code_->setFocus();
        return false;
    }
    saved_ = true;
    // The saved code is now the one that later saves compare with, so it needs no repeat while the
    // screen stays open.
    openedCode_ = ui::toRecord(code_->text());
    repeatCode_->clear();
    // Read from the settings after the save, so a changed help prompt option takes effect on this
    // screen at once.
    hintPanel_->setHintsEnabled(ctx_.data.settings.hintsOn());
    hintPanel_->showStatus(SettingsSavedStatus);
    if (!result.report.ok()) ctx_.prompts.tell(result.report.message());
    return true;
}

bool DefaultSettingsScreen::confirmLeaving() {
    // The tests run from left to right and stop early: with nothing changed there is no question,
    // and answering No skips save() and lets the screen close.
    return !(!saved_ && changed_ && ui::askSaveEntries(ctx_.prompts) && !save());
}

void DefaultSettingsScreen::exitScreen() {
    if (!confirmLeaving()) return;
    // Must be set before close(), which runs closeEvent() straight away and would otherwise ask a
    // second time.
    leaving_ = true;
    close();
}

void DefaultSettingsScreen::keyPressEvent(QKeyEvent* e) {
    // Esc leaves at once, without questions.
    if (e->key() == Qt::Key_Escape) {
        leaving_ = true;
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// The title bar and Alt+F4 act as "E&xit".
void DefaultSettingsScreen::closeEvent(QCloseEvent* e) {
    // When the save was refused the window stays open with the entries still in it, so they can be
    // corrected.
    if (!leaving_ && !confirmLeaving()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
    // Reached only by a close that goes through, so listeners are not told of one that was
    // refused.
    emit closed();
    // Back to the maintenance menu, which this screen kept minimised.
    if (nav_.showMaintenance) nav_.showMaintenance();
}

}  // namespace club::screens

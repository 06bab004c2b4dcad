/*
 * Takes a member's particulars in boxes on two tabs and hands them to editor_, which checks and
 * stores them; the mode code decides between adding members and editing existing ones. In edit
 * mode a lookup fills the pick list, and chooseMember opens the record and shows it through
 * showEntries; save gathers the boxes with entries() and passes them on. Three flags tie the
 * methods together: loading_ silences the lists while the program fills them, changed_ remembers
 * unsaved entries, and leaving_ lets a decided close through. Checks that may show a message on
 * leaving a box are queued, so they run after the focus has moved.
 */
#include "club/screens/MembershipDataScreen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Format.h"
#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/PickList.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace club::screens {

namespace {

// Text passes through this on its way from a record to a box, and through record() below on its
// way back, so the conversion stays the same in both directions.
QString text(const std::string& recordText) { return ui::fromRecord(recordText); }
// The status line after a save.
constexpr const char* MemberSavedStatus = " Member saved";
std::string record(const QLineEdit* box) { return ui::toRecord(box->text()); }

}  // namespace

// ---- league cell ---------------------------------------------------------------------------------

LeagueCell::LeagueCell(QWidget* parent) : QAbstractSpinBox(parent) {
    // The letter changes only by the arrows, so no other text can reach the record.
    lineEdit()->setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    setMinimumWidth(fontMetrics().horizontalAdvance("WW") + 32);
    setCell(' ');
}

// Anything outside 'A' to 'Z', a lower-case letter or a zero byte included, is held as a space and
// shown as an empty cell. No signal is sent, so filling the cell from a record does not count as a
// change.
void LeagueCell::setCell(char c) {
    cell_ = c >= 'A' && c <= 'Z' ? c : ' ';
    lineEdit()->setText(cell_ == ' ' ? QString() : QString(QChar(cell_)));
}

// Walks the letter one place at a time through stepLeague, with the sign of steps giving the
// direction: -3 makes three calls downwards. stepped() is what marks the screen as changed, so it
// is sent from here and not from setCell.
void LeagueCell::stepBy(int steps) {
    char c = cell_;
    for (int i = 0; i < (steps < 0 ? -steps : steps); ++i) c = stepLeague(c, steps > 0);
    setCell(c);
    emit stepped();
}

// ---- the screen ----------------------------------------------------------------------------------

MembershipDataScreen::MembershipDataScreen(ClubContext& context, const Navigator& navigator, QWidget* parent)
    : QWidget(parent, Qt::Window),
      context_(context),
      navigator_(navigator),
      editor_(context.data, context.modeCode == "E") {
    // The mode was taken from the context's code in the initialiser above: "E" edits and any other
    // code adds. closeEvent empties that code, so it has to be set again before another screen is
    // built.
    setObjectName("adm");
    setWindowTitle(editMode() ? "Edit Membership Record" : "Add Membership Record");

    memberLabel_ = new QLabel("Member");
    memberBox_ = ui::makeBox("memberBox", 15, core::KeyMode::Upper, context_.prompts);
    memberLabel_->setBuddy(memberBox_);
    // Leaving this box starts the lookup; eventFilter sees the focus go and queues fillPickList.
    memberBox_->installEventFilter(this);
    pickList_ = ui::makePickList("memberPickList", 8, ui::MemberLineChars);
    connect(pickList_, &QListWidget::itemClicked, this, &MembershipDataScreen::chooseMember);
    connect(pickList_, &QListWidget::itemActivated, this, &MembershipDataScreen::chooseMember);
    auto* lookup = new QGridLayout;
    lookup->addWidget(memberLabel_, 0, 0);
    lookup->addWidget(memberBox_, 1, 0, Qt::AlignTop);
    lookup->addWidget(pickList_, 0, 1, 2, 1);
    lookup->setColumnStretch(1, 1);

    tabs_ = new QTabWidget;
    tabs_->setObjectName("tabs");
    namePage_ = buildNamePage();
    dataPage_ = buildDataPage();
    tabs_->addTab(namePage_, "Name and Address");
    tabs_->addTab(dataPage_, "Membership Data");

    saveButton_ = ui::makeButton("Sa&ve", "saveButton");
    exitButton_ = ui::makeButton("E&xit", "exitButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton_);
    buttons->addWidget(exitButton_);

    hints_ = new ui::HintPanel(this, context_.data.settings.hintsOn());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lookup);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
    layout->addWidget(hints_);

    connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });
    connect(exitButton_, &QPushButton::clicked, this, &MembershipDataScreen::exitScreen);
    // Esc leaves at once, without questions; the title bar and Alt+F4 act as "E&xit".
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        // Set before close(), because closeEvent runs inside that call and would ask about unsaved
        // entries if the flag were still false.
        leaving_ = true;
        close();
    });
    ui::closeOnAltF4(this);

    // The order in which Tab and Enter walk the screen, the name tab's boxes first and then the
    // data tab's. Both pages must be built by now, since the chain stores their pointers.
    focusChain_ = {memberBox_, pickList_, lastNameBox_, firstNameBox_, streetBox_, cityBox_, postalCodeBox_,
                   creditCardBox_, phone1Box_, phone2Box_, numberBox_, feeBox_, storageBox_, otherBox_, indexBox_,
                   gamesBox_, kindList_, sexList_, classList_, puttsList_};
    for (auto* cell : leagues_) focusChain_.push_back(cell);
    focusChain_.push_back(saveButton_);
    focusChain_.push_back(exitButton_);
    // Qt's own order is set to match, because focusNextPrevChild falls back on it when the focus
    // is outside the chain or on a hidden box.
    for (std::size_t i = 1; i < focusChain_.size(); ++i) QWidget::setTabOrder(focusChain_[i - 1], focusChain_[i]);
    setHints();

    // Filling the boxes here also resets changed_, so the screen starts with nothing to save.
    clearEntries();
    editor_.clear();
    if (editMode()) {
        memberBox_->setFocus();
    } else {
        // The lookup has no use when adding. Hidden widgets stay in focusChain_, where
        // focusNextPrevChild steps over them.
        memberLabel_->hide();
        memberBox_->hide();
        pickList_->hide();
        lastNameBox_->setFocus();
    }
    // Sized after the lookup may have been hidden, and centred after sizing, so that the position
    // is worked out from the final size.
    adjustSize();
    ui::centre(this);
    // Has to follow clearEntries, which blanks the number box and would wipe out a code drawn
    // earlier.
    if (!editMode()) drawNumber();
}

// Makes a box whose typing counts as a change. textEdited is sent for the user's edits but not for
// setText, so showing a record leaves changed_ alone without help from loading_.
QLineEdit* MembershipDataScreen::textBox(const QString& name, int maxLength, core::KeyMode mode) {
    auto* box = ui::makeBox(name, maxLength, mode, context_.prompts);
    connect(box, &QLineEdit::textEdited, this, &MembershipDataScreen::markChanged);
    return box;
}

QWidget* MembershipDataScreen::buildNamePage() {
    auto* page = new QWidget;
    page->setObjectName("namePage");
    // Half the width of 32 capital W's: W is about the widest letter, so ordinary text of 32
    // characters needs far less than the full width.
    const int wide = fontMetrics().horizontalAdvance(QString(32, 'W')) / 2;

    lastNameBox_ = textBox("lastNameBox", 15, core::KeyMode::Upper);
    firstNameBox_ = textBox("firstNameBox", 12, core::KeyMode::Upper);
    streetBox_ = textBox("streetBox", 32, core::KeyMode::Upper);
    cityBox_ = textBox("cityBox", 32, core::KeyMode::Upper);
    postalCodeBox_ = textBox("postalCodeBox", 10, core::KeyMode::Upper);
    creditCardBox_ = textBox("creditCardBox", 20, core::KeyMode::Upper);
    phone1Box_ = textBox("phone1Box", 12, core::KeyMode::Upper);
    phone2Box_ = textBox("phone2Box", 12, core::KeyMode::Upper);
    streetBox_->setMinimumWidth(wide);

    auto* frame = new QGroupBox;
    frame->setObjectName("nameFrame");
    // Collected so that setHints can give the frames of both pages the same hint.
    frames_.push_back(frame);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(ui::makeCaption("Last/First Name", lastNameBox_), 0, 0);
    grid->addWidget(lastNameBox_, 0, 1);
    grid->addWidget(firstNameBox_, 0, 2);
    grid->addWidget(ui::makeCaption("Street", streetBox_), 1, 0);
    grid->addWidget(streetBox_, 1, 1, 1, 2);
    grid->addWidget(ui::makeCaption("City/Prov-State", cityBox_), 2, 0);
    grid->addWidget(cityBox_, 2, 1, 1, 2);
    grid->addWidget(ui::makeCaption("Pcode-Zip/Crd Card", postalCodeBox_), 3, 0);
    grid->addWidget(postalCodeBox_, 3, 1);
    grid->addWidget(creditCardBox_, 3, 2);
    grid->addWidget(ui::makeCaption("Phone1/Phone2", phone1Box_), 4, 0);
    grid->addWidget(phone1Box_, 4, 1);
    grid->addWidget(phone2Box_, 4, 2);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    layout->addStretch();
    return page;
}

QWidget* MembershipDataScreen::buildDataPage() {
    auto* page = new QWidget;
    page->setObjectName("dataPage");
    // The membership number does not count as a change: a drawn code is there before anything is typed.
    numberBox_ = ui::makeBox("numberBox", 5, core::KeyMode::Digits, context_.prompts);
    // The number, index and games boxes are watched for losing the focus, each with its own
    // follow-up in eventFilter.
    numberBox_->installEventFilter(this);
    ui::fitNumberBox(numberBox_, 5);
    feeBox_ = ui::fitNumberBox(textBox("feeBox", 9, core::KeyMode::SignedDecimal), 9);
    storageBox_ = ui::fitNumberBox(textBox("storageBox", 9, core::KeyMode::SignedDecimal), 9);
    otherBox_ = ui::fitNumberBox(textBox("otherBox", 9, core::KeyMode::SignedDecimal), 9);
    indexBox_ = ui::fitNumberBox(textBox("indexBox", 5, core::KeyMode::SignedDecimal), 5);
    indexBox_->installEventFilter(this);
    gamesBox_ = ui::fitNumberBox(textBox("gamesBox", 3, core::KeyMode::Digits), 3);
    gamesBox_->installEventFilter(this);

    auto list = [this](const QString& name, QStringList items) {
        auto* box = new QComboBox;
        box->setObjectName(name);
        box->addItems(items);
        return box;
    };
    // The position in the list carries the meaning: kind() and showEntries take 0 as eighteen
    // holes and 1 as nine, so the items must keep this order.
    kindList_ = list("kindList", {" 18", " 9"});
    sexList_ = list("sexList", {" Man", " Lady"});
    QStringList classes;
    // The list position is stored as the class code, so the classes are added in code order with
    // none left out.
    for (int c = 0; c < core::ClassCount; ++c) classes << QString::fromStdString(core::classListName(c));
    classList_ = list("classList", classes);
    puttsList_ = list("puttsList", {"No", "Yes"});
    // The kind has its own handler because a new kind can also change the index and games shown;
    // kindChosen marks the change itself.
    connect(kindList_, &QComboBox::currentIndexChanged, this, &MembershipDataScreen::kindChosen);
    // Unlike textEdited, currentIndexChanged is also sent when the program sets the list, which is
    // why markChanged has to look at loading_.
    for (auto* l : {sexList_, classList_, puttsList_})
        connect(l, &QComboBox::currentIndexChanged, this, &MembershipDataScreen::markChanged);

    for (std::size_t i = 0; i < leagues_.size(); ++i) {
        auto* cell = new LeagueCell;
        cell->setObjectName(QString("league%1").arg(i + 1));
        connect(cell, &LeagueCell::stepped, this, &MembershipDataScreen::markChanged);
        leagues_[i] = cell;
    }
    teeTimesPanel_ = new QLabel;
    teeTimesPanel_->setObjectName("teeTimesPanel");
    teeTimesPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    teeTimesPanel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    teeTimesPanel_->setFixedSize(numberBox_->width(), numberBox_->sizeHint().height());

    auto* codeFrame = new QGroupBox;
    codeFrame->setObjectName("codeFrame");
    auto* codes = new QGridLayout(codeFrame);
    codes->addWidget(ui::makeCaption("Membership Number", numberBox_), 0, 0);
    codes->addWidget(numberBox_, 0, 1);
    codes->addWidget(ui::makeCaption("Fee Paid", feeBox_), 1, 0);
    codes->addWidget(feeBox_, 1, 1);
    codes->addWidget(ui::makeCaption("Storage", storageBox_), 2, 0);
    codes->addWidget(storageBox_, 2, 1);
    codes->addWidget(ui::makeCaption("Other", otherBox_), 3, 0);
    codes->addWidget(otherBox_, 3, 1);
    auto* teeLabel = ui::makeCaption("Tee Times");
    codes->addWidget(teeLabel, 4, 0);
    codes->addWidget(teeTimesPanel_, 4, 1);
    codes->setColumnStretch(2, 1);

    auto* handicapFrame = new QGroupBox;
    handicapFrame->setObjectName("handicapFrame");
    auto* hcap = new QGridLayout(handicapFrame);
    hcap->addWidget(ui::makeCaption("HCap Index / # of Games ", indexBox_), 0, 0, 1, 3);
    hcap->addWidget(indexBox_, 1, 0);
    hcap->addWidget(gamesBox_, 1, 1);
    hcap->addWidget(kindList_, 1, 2);
    sexLabel_ = ui::makeCaption("Sex", sexList_);
    classLabel_ = ui::makeCaption("Class", classList_);
    hcap->addWidget(sexLabel_, 2, 0);
    hcap->addWidget(sexList_, 2, 1, 1, 2);
    hcap->addWidget(classLabel_, 3, 0);
    hcap->addWidget(classList_, 3, 1, 1, 2);
    hcap->addWidget(ui::makeCaption("Enter Putts", puttsList_), 4, 0);
    hcap->addWidget(puttsList_, 4, 1, 1, 2);
    auto* leagueRow = new QHBoxLayout;
    leagueRow->addWidget(ui::makeCaption(" Leagues", leagues_[0]));
    for (auto* cell : leagues_) leagueRow->addWidget(cell);
    leagueRow->addStretch();
    hcap->addLayout(leagueRow, 5, 0, 1, 3);
    frames_.push_back(codeFrame);
    frames_.push_back(handicapFrame);

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(codeFrame);
    layout->addWidget(handicapFrame);
    teeTimesLabel_ = teeLabel;
    return page;
}

// Runs after both pages are built, since it uses their boxes, frames_ and teeTimesLabel_. Captions
// get the same hint as their lists, so pointing at either one explains the entry.
void MembershipDataScreen::setHints() {
    const QString nameHint = " Enter name and (optionally) address of member";
    for (auto* box : {lastNameBox_, firstNameBox_, streetBox_, cityBox_, postalCodeBox_, creditCardBox_, phone1Box_, phone2Box_})
        hints_->setHint(box, nameHint);
    hints_->setHint(memberBox_, " Enter up to 4 letters of last name or member code");
    hints_->setHint(pickList_, " Click on member name to select from list");
    const QString classHint = " Separates class (juniors,seniors, etc.) for printouts and tee-times";
    hints_->setHint(classList_, classHint);
    hints_->setHint(classLabel_, classHint);
    const QString sexHint = " Automatically selects course ratings, slope ratings, and tees by sex";
    hints_->setHint(sexList_, sexHint);
    hints_->setHint(sexLabel_, sexHint);
    hints_->setHint(puttsList_, " Individual putt entry. See program defaults for override");
    hints_->setHint(kindList_, " Calculates 9 or 18 hole differentials, scores, etc.");
    hints_->setHint(numberBox_, " Manual or random PIN entry. See program default settings");
    for (auto* box : {feeBox_, storageBox_, otherBox_}) hints_->setHint(box, " Membership fees and rental payments");
    for (auto* cell : leagues_)
        hints_->setHint(cell, " Click on Arrow. Up to 26 leagues. Maximum 3 leagues per member (eg. [ABC])");
    for (auto* box : {indexBox_, gamesBox_}) hints_->setHint(box, " Automatic score sheet/handicap update for new members");
    hints_->setHint(saveButton_, "Saves membership data and clears entries for next member");
    const QString tabsHint = " Enter information under both Name and Membership tabs before saving!";
    hints_->setHint(tabs_, tabsHint);
    for (auto* frame : frames_) hints_->setHint(frame, tabsHint);
    hints_->setHint(teeTimesPanel_, " Total number of tee-time reservations made");
    hints_->setHint(teeTimesLabel_, " Total number of tee-time reservations made");
}

// ---- keys and focus ------------------------------------------------------------------------------

bool MembershipDataScreen::eventFilter(QObject* watched, QEvent* event) {
    // Four boxes are watched: member, number, index and games. The last two are handled at once
    // because their handlers merely rewrite the box being left, without a message or a move of the
    // cursor.
    if (event->type() == QEvent::FocusOut) {
        // A message box or a list's popup taking the focus is not the cursor leaving the box.
        if (ui::leftForAnotherControl(event)) {
            // The lookup and the number check may move the cursor and show a message; both wait
            // until the focus change in progress is over.
            if (watched == memberBox_) QMetaObject::invokeMethod(this, &MembershipDataScreen::fillPickList, Qt::QueuedConnection);
            else if (watched == numberBox_) QMetaObject::invokeMethod(this, &MembershipDataScreen::numberLeft, Qt::QueuedConnection);
            else if (watched == indexBox_) indexLeft();
            else if (watched == gamesBox_) gamesLeft();
        }
    }
    // The event is passed on in every case, as the box still needs its own focus-out handling.
    return QWidget::eventFilter(watched, event);
}

// Tab and Enter walk the boxes of both tabs in one chain, turning to the tab of the next box.
bool MembershipDataScreen::focusNextPrevChild(bool next) {
    QWidget* focus = QApplication::focusWidget();
    const int n = static_cast<int>(focusChain_.size());
    // Position of the focused widget in the chain. The ancestor test finds a league cell when the
    // focus is on the line edit inside it. With no focus at all nothing matches, and -1 sends the
    // key to Qt's own handling.
    int at = -1;
    for (int i = 0; i < n && at < 0; ++i)
        if (focusChain_[static_cast<std::size_t>(i)] == focus || focusChain_[static_cast<std::size_t>(i)]->isAncestorOf(focus)) at = i;
    // A box on a tab being turned away is not the cursor moving on: that focus goes where Qt puts it.
    if (at < 0 || !focus->isVisible()) return QWidget::focusNextPrevChild(next);
    // Tries the other places in turn, going round the end of the chain, and stops before coming
    // back to the start.
    for (int step = 1; step < n; ++step) {
        // The remainder in C++ keeps the sign of the dividend, so n is added and the remainder
        // taken again. With n = 5, going back one from place 0 gives -1 % 5 = -1, then (-1 + 5) %
        // 5 = 4, the last place.
        QWidget* w = focusChain_[static_cast<std::size_t>(((at + (next ? step : -step)) % n + n) % n)];
        QWidget* page = namePage_->isAncestorOf(w) ? namePage_ : dataPage_->isAncestorOf(w) ? dataPage_ : nullptr;
        // Visibility is judged relative to the box's own page, so a box on the tab now turned away
        // still counts, while the lookup hidden in add mode is skipped. Plain isVisible() would
        // confine the walk to the current tab.
        if (!w->isEnabled() || !w->isVisibleTo(page ? page : this)) continue;
        // The tab is turned first, because a widget on a hidden page cannot take the focus until
        // it is shown.
        if (page) tabs_->setCurrentWidget(page);
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    // Reached when each of the other widgets is disabled or hidden; the focus then stays where it
    // is.
    return false;
}

// Moves the cursor to a box on either tab, turning to its page first. For a widget outside both
// pages, such as the member box, the tab stays as it is.
void MembershipDataScreen::focusBox(QWidget* box) {
    if (namePage_->isAncestorOf(box)) tabs_->setCurrentWidget(namePage_);
    else if (dataPage_->isAncestorOf(box)) tabs_->setCurrentWidget(dataPage_);
    box->setFocus();
}

void MembershipDataScreen::closeEvent(QCloseEvent* event) {
    // A close from the title bar arrives with leaving_ false and gets the question here. Exit has
    // already asked and Esc does not ask, so both come with the flag set. Ignoring the event keeps
    // the window open after a refused save.
    if (!leaving_ && !confirmLeaving()) {
        event->ignore();
        return;
    }
    event->accept();
    // The code is emptied before the menu is called up. The slot may be empty, so it is tested
    // before the call.
    context_.modeCode.clear();
    if (navigator_.showMaintenance) navigator_.showMaintenance();
}

// ---- boxes and the member buffer -----------------------------------------------------------------

handicap::Kind MembershipDataScreen::kind() const {
    // Any position other than 1 counts as eighteen holes, including -1 for no selection.
    return kindList_->currentIndex() == 1 ? handicap::Kind::Nine : handicap::Kind::Eighteen;
}

// Gathers the boxes as one set for the editor. The tee-time total is left out, since the panel
// only displays it.
MemberEntries MembershipDataScreen::entries() const {
    MemberEntries e;
    e.lastName = record(lastNameBox_);
    e.firstName = record(firstNameBox_);
    e.street = record(streetBox_);
    e.city = record(cityBox_);
    e.postalCode = record(postalCodeBox_);
    e.creditCard = record(creditCardBox_);
    e.phone1 = record(phone1Box_);
    e.phone2 = record(phone2Box_);
    e.memberNumber = record(numberBox_);
    e.feePaid = record(feeBox_);
    e.storage = record(storageBox_);
    e.otherPaid = record(otherBox_);
    e.index = record(indexBox_);
    e.games = record(gamesBox_);
    e.kind = kind();
    e.sex = sexList_->currentIndex() == 1 ? 1 : 0;
    // A combo box with nothing selected reports -1, which would be no class code; it becomes 0,
    // the first class.
    e.classCode = std::max(classList_->currentIndex(), 0);
    e.puttEntry = puttsList_->currentIndex() == 1 ? 1 : 0;
    for (std::size_t i = 0; i < leagues_.size(); ++i) e.leagues[i] = leagues_[i]->cell();
    return e;
}

// Puts a whole set of entries on the screen. Without loading_, setting the lists would mark the
// screen as changed, and in edit mode kindChosen would write its own index and games into the
// boxes.
void MembershipDataScreen::showEntries(const MemberEntries& e) {
    const bool wasLoading = loading_;
    loading_ = true;
    lastNameBox_->setText(text(e.lastName));
    firstNameBox_->setText(text(e.firstName));
    streetBox_->setText(text(e.street));
    cityBox_->setText(text(e.city));
    postalCodeBox_->setText(text(e.postalCode));
    creditCardBox_->setText(text(e.creditCard));
    phone1Box_->setText(text(e.phone1));
    phone2Box_->setText(text(e.phone2));
    numberBox_->setText(text(e.memberNumber));
    feeBox_->setText(text(e.feePaid));
    storageBox_->setText(text(e.storage));
    otherBox_->setText(text(e.otherPaid));
    kindList_->setCurrentIndex(e.kind == handicap::Kind::Nine ? 1 : 0);
    indexBox_->setText(text(e.index));
    gamesBox_->setText(text(e.games));
    sexList_->setCurrentIndex(e.sex);
    classList_->setCurrentIndex(e.classCode);
    puttsList_->setCurrentIndex(e.puttEntry);
    for (std::size_t i = 0; i < leagues_.size(); ++i) leagues_[i]->setCell(e.leagues[i]);
    teeTimesPanel_->setText(text(e.teeTimes));
    // The earlier value is put back instead of false, so a call made while loading is already
    // under way does not end it too soon.
    loading_ = wasLoading;
}

// Default entries blank the number box as well, so a new code has to be drawn after this call.
void MembershipDataScreen::clearEntries() {
    showEntries(MemberEntries{});
    changed_ = false;
}

void MembershipDataScreen::showMember() {
    // The kind is read from the list before showEntries refills it, so entriesFor is given the one
    // on display at that moment.
    showEntries(entriesFor(editor_.member(), kind()));
    changed_ = false;
}

// Does nothing unless random codes are switched on; the operator then types the number. When no
// code is free the box keeps its contents and the operator is told.
void MembershipDataScreen::drawNumber() {
    if (!editor_.randomCodes()) return;
    if (auto code = editor_.drawCode(context_.random)) numberBox_->setText(text(memberNumberText(*code)));
    else context_.prompts.tell(AllCodesInUseMessage);
}

void MembershipDataScreen::markChanged() {
    if (!loading_) changed_ = true;
}

// ---- the member lookup (edit mode) ---------------------------------------------------------------

void MembershipDataScreen::fillPickList() {
    const std::string typed = record(memberBox_);
    // Leaving the box blank keeps the present list. The trimmed copy serves this test alone; the
    // lookup gets the text as typed.
    if (core::trimSpaces(typed).empty()) return;
    core::PickList list;
    {
        // The inner block ends the busy cursor before the beep and before a member is opened.
        ui::BusyCursor busy;
        list = editor_.pickList(typed);
    }
    if (list.beep) context_.prompts.beep();
    // The lines must be in the list before item() can find the selected row. A negative selected
    // means that no line stands out, and the operator picks one.
    ui::showMemberLines(pickList_, list.lines, list.selected);
    // A member found by number is taken up at once.
    if (list.selected >= 0) chooseMember(pickList_->item(list.selected));
}

void MembershipDataScreen::chooseMember(QListWidgetItem* item) {
    if (!item) return;
    // The record is found from the text of the line, not from its row, so the text must go back
    // through the same conversion that put it on the screen.
    auto recordNo = editor_.recordOfLine(ui::toRecord(item->text()));
    // If the line leads to no record, or the record cannot be opened, the boxes and the context
    // keep the member they had.
    if (!recordNo || !editor_.open(*recordNo)) return;
    // Set once the record is open, so the context names the member that is really on the screen.
    context_.currentMemberRecord = *recordNo;
    context_.currentMemberNumber = editor_.member().MemberNumber;
    showMember();
    focusBox(lastNameBox_);
}

// ---- leaving boxes -------------------------------------------------------------------------------

void MembershipDataScreen::numberLeft() {
    // This call was queued when the focus left, and the window may have closed since; a message or
    // a cursor move would then come from a screen that is gone.
    if (!isVisible()) return;
    const NumberCheck check = editor_.checkNumber(record(numberBox_));
    if (check.beep) context_.prompts.beep();
    // The checked text goes into the box before any message, so the operator sees the result while
    // reading it. The cursor returns to the box last, after the message has closed.
    numberBox_->setText(text(check.text));
    if (check.inUse) context_.prompts.tell(NumberInUseMessage);
    if (check.inUse || check.beep) focusBox(numberBox_);
}

void MembershipDataScreen::indexLeft() {
    // An empty result leaves the box as typed.
    if (auto shown = editor_.indexLeft(kind())) indexBox_->setText(text(*shown));
}

void MembershipDataScreen::gamesLeft() { gamesBox_->setText(text(editor_.gamesLeft(record(gamesBox_), kind()))); }

void MembershipDataScreen::kindChosen() {
    // showEntries sets this list too, and then fills the index and games boxes itself.
    if (loading_) return;
    markChanged();
    // When adding there is no stored member to read from, so the typed index and games stay. When
    // editing, both boxes change to the member's figures for the chosen kind, replacing what they
    // held.
    if (!editMode()) return;
    indexBox_->setText(text(kindIndexText(editor_.member(), kind())));
    gamesBox_->setText(text(kindGamesText(editor_.member(), kind())));
}

// ---- saving and leaving --------------------------------------------------------------------------

bool MembershipDataScreen::save() {
    MemberSave result;
    {
        // The block ends the busy cursor before a refusal is shown, so the message does not appear
        // under it.
        ui::BusyCursor busy;
        result = editor_.save(entries(), context_.clock.today());
    }
    if (!result.saved()) {
        // The message comes first and the cursor moves after it is answered, to the box that needs
        // attention. Entries and changed_ are kept, so the operator can correct and save again.
        context_.prompts.tell(result.message);
        switch (result.outcome) {
        case MemberSave::Outcome::NameMissing: focusBox(lastNameBox_); break;
        case MemberSave::Outcome::NumberInUse:
            // Editing puts back the number from editor_.firstNumber(); adding has none to return
            // to and passes 0.
            numberBox_->setText(text(memberNumberText(editMode() ? editor_.firstNumber() : 0)));
            focusBox(numberBox_);
            break;
        case MemberSave::Outcome::CodeMissing: focusBox(numberBox_); break;
        case MemberSave::Outcome::NoMember: focusBox(memberBox_); break;
        case MemberSave::Outcome::WriteFailed:
        case MemberSave::Outcome::Saved: break;
        }
        return false;
    }
    hints_->showStatus(MemberSavedStatus);
    if (editMode()) {
        // The number may have been edited, so the context takes over the one now in the editor's
        // buffer.
        context_.currentMemberNumber = editor_.member().MemberNumber;
        // Shows the record as the editor now holds it and clears changed_, so leaving straight
        // after a save asks nothing.
        showMember();
    } else {
        // Ready for the next member: the boxes are cleared before the draw, because clearing also
        // empties the number box.
        clearEntries();
        drawNumber();
    }
    focusBox(lastNameBox_);
    return true;
}

bool MembershipDataScreen::confirmLeaving() {
    // Read from left to right, stopping at the first false. With no change, a blank number or the
    // answer No, the screen may close without saving. Yes calls save(): if the last name is
    // missing it returns false, the bracket becomes true and the result is false, so the screen
    // stays open.
    return !(changed_ && !numberBox_->text().trimmed().isEmpty() && ui::askSaveEntries(context_.prompts) && !save());
}

void MembershipDataScreen::exitScreen() {
    if (!confirmLeaving()) return;
    // Set once the question is settled, so that closeEvent does not ask it a second time. After a
    // refused save it stays false, and the next attempt to close asks again.
    leaving_ = true;
    close();
}

}  // namespace club::screens

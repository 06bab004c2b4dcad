/*
 * Shows the settings on three tabs and a bottom strip, and stores them when the screen is saved or
 * closed. The constructor has the settings record turned into a SettingsBoxes of texts and flags,
 * which showBoxes puts into the widgets. On the way out boxes() gathers the same structure and
 * applySettings applies it to a copy of the record. Only an accepted copy replaces the shared
 * record and goes to disk. A focus-out filter tidies the start time and hidden hole boxes as the
 * user leaves them.
 */
#include "tournament/screens/SettingsScreen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "tournament/Groupings.h"
#include "tournament/MainCommands.h"
#include "tournament/Strokes.h"
#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace tournament::screens {

namespace {
// These two convert in opposite directions: record text to widget text here, widget text to record
// text below.
QString text(const std::string& s) { return ui::fromRecord(s); }
std::string boxText(const QLineEdit* box) { return ui::toRecord(box->text()); }
}  // namespace

SettingsScreen::SettingsScreen(TournamentContext& ctx, const Navigator& nav, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), nav_(nav) {
    setObjectName("dflt");
    setWindowTitle("Program and Tournament Settings");
    ui::centreOnFirstShow(this);
    ui::closeOnEscape(this);
    ui::closeOnAltF4(this);
    // Makes a number box and puts this screen's event filter on it. The filter sees every such box
    // but acts only on the hidden hole ones; the start time box, made separately, gets the filter
    // by hand.
    auto number = [this](const QString& name, int digits, core::KeyMode mode, QWidget* page) {
        QLineEdit* box = ui::makeBox(name, digits, mode, ctx_.prompts, ui::TournamentTyping, page);
        ui::fitNumberBox(box, digits);
        box->installEventFilter(this);
        return box;
    };
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("settingsTabs");

    // General
    auto* general = new QWidget;
    // The page is created without a parent; addTab below hands it to the tab widget, which then
    // owns it.
    general->setObjectName("generalPage");
    auto* g = new QGridLayout(general);
    menPercent_ = number("menPercentBox", 3, core::KeyMode::Digits, general);
    ladiesPercent_ = number("ladiesPercentBox", 3, core::KeyMode::Digits, general);
    startTime_ = ui::makeBox("startTimeBox", 8, core::KeyMode::SignedDecimal, ctx_.prompts, ui::TournamentTyping, general);
    // The width comes from a sample text in the current font, plus 8 pixels, so it follows the
    // font size.
    startTime_->setFixedWidth(startTime_->fontMetrics().horizontalAdvance("00:00 AMW") + 8);
    startTime_->installEventFilter(this);
    increment_ = number("incrementBox", 5, core::KeyMode::SignedDecimal, general);
    g->addWidget(new QLabel("Percentage of Handicap    Men", general), 0, 0);
    g->addWidget(menPercent_, 0, 1);
    g->addWidget(new QLabel("Ladies", general), 0, 2);
    g->addWidget(ladiesPercent_, 0, 3);
    g->addWidget(new QLabel("Tournament Start Time", general), 1, 0);
    g->addWidget(startTime_, 1, 1);
    g->addWidget(new QLabel("Increment", general), 1, 2);
    g->addWidget(increment_, 1, 3);
    auto check = [general](const char* caption, const char* name) {
        auto* c = new QCheckBox(caption, general);
        c->setObjectName(name);
        return c;
    };
    helpTips_ = check(" Show help tips on lower screen", "helpTipsCheck");
    puttEntry_ = check(" Allow Putt Entry", "puttEntryCheck");
    exclusive_ = check(" EXCLUSIVE 9 /18 hole handicaps ", "exclusiveCheck");
    foursome_ = check("Score Entry By Foursome", "foursomeCheck");
    usga_ = check(" Set for USGA Handicapping", "usgaCheck");
    whs_ = check(" World Handicap System", "whsCheck");
    clga_ = check(" Use CLGA Retrogression", "clgaCheck");
    int row = 2;
    // Each check box spans all four columns. The seven take rows 2 to 8 and leave row at 9, the
    // empty row that is then stretched to push everything up.
    for (QCheckBox* c : {helpTips_, puttEntry_, exclusive_, foursome_, usga_, whs_, clga_}) g->addWidget(c, row++, 0, 1, 4);
    g->setRowStretch(row, 1);
    tabs_->addTab(general, "General");

    // Quota Points
    auto* quotaPage = new QWidget;
    quotaPage->setObjectName("quotaPage");
    auto* quotaFrame = new QGroupBox("Point Allowances", quotaPage);
    quotaFrame->setObjectName("pointFrame");
    auto* q = new QGridLayout(quotaFrame);
    // The order must match quotaPoints in SettingsBoxes: index 0 is Double Bogey, shown in
    // quotaBox1, and index 5 is Double Eagle, in quotaBox6.
    const char* quotaCaptions[] = {"Double Bogey", "Bogey", "Par", "Birdie", "Eagle", "Double Eagle"};
    for (int i = 0; i < 6; ++i) {
        quota_[static_cast<std::size_t>(i)] = number(QString("quotaBox%1").arg(i + 1), 2, core::KeyMode::Digits, quotaFrame);
        q->addWidget(new QLabel(quotaCaptions[i], quotaFrame), i, 0);
        q->addWidget(quota_[static_cast<std::size_t>(i)], i, 1);
    }
    auto* quotaLayout = new QVBoxLayout(quotaPage);
    quotaLayout->addWidget(quotaFrame);
    quotaLayout->addStretch(1);
    tabs_->addTab(quotaPage, "Quota Points");

    // Hidden Hole
    auto* hiddenPage = new QWidget;
    hiddenPage->setObjectName("hiddenPage");
    auto* h = new QGridLayout(hiddenPage);
    multiplier_ = number("multiplierBox", 5, core::KeyMode::SignedDecimal, hiddenPage);
    h->addWidget(new QLabel("Handicap Multiplier", hiddenPage), 0, 0);
    h->addWidget(multiplier_, 0, 1, 1, 3, Qt::AlignLeft);
    h->addWidget(new QLabel("Front Nine Handicap Holes", hiddenPage), 1, 0);
    h->addWidget(new QLabel("Back Nine Handicap Holes", hiddenPage), 2, 0);
    for (int i = 0; i < 6; ++i) {
        hidden_[static_cast<std::size_t>(i)] = number(QString("hiddenBox%1").arg(i + 1), 3, core::KeyMode::SignedDecimal, hiddenPage);
        // Three boxes to a row, front nine above back nine: i = 4 gives row 2, column 2, the
        // middle box of the back nine.
        h->addWidget(hidden_[static_cast<std::size_t>(i)], 1 + i / 3, 1 + i % 3);
    }
    random_ = ui::makeButton("&Random Selection", "randomButton", hiddenPage);
    h->addWidget(random_, 3, 1, 1, 3);
    lowest_ = number("lowestBox", 3, core::KeyMode::Digits, hiddenPage);
    auto* seasonal = new QHBoxLayout;
    seasonal->addWidget(new QLabel("Seasonal Summary", hiddenPage));
    seasonal->addWidget(new QLabel("Lowest", hiddenPage));
    seasonal->addWidget(lowest_);
    seasonal->addWidget(new QLabel("Scores", hiddenPage));
    seasonal->addStretch(1);
    h->addLayout(seasonal, 4, 0, 1, 4);
    h->setRowStretch(5, 1);
    h->setColumnStretch(4, 1);
    tabs_->addTab(hiddenPage, "Hidden Hole");

    // The folder is free text: no length cut while typing, so a longer one is said, not clipped.
    hostDir_ = new QLineEdit(this);
    hostDir_->setObjectName("hostDirBox");
    hostDir_->setMinimumWidth(hostDir_->fontMetrics().horizontalAdvance(QString(26, 'W')));
    hostDir_->installEventFilter(this);
    save_ = ui::makeButton("Sa&ve", "saveButton", this);
    auto* strip = new QHBoxLayout;
    strip->addWidget(new QLabel("Network/ Cable Connect    Host Directory", this));
    strip->addWidget(hostDir_, 1);
    strip->addWidget(save_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(strip);
    // The panel starts in the stored state; the connection to the help tips box further down then
    // switches it as soon as the box is toggled, before any save.
    hintPanel_ = new ui::HintPanel(this, ctx_.data.settings.helpTipsOn());
    layout->addWidget(hintPanel_);

    hintPanel_->setHint(menPercent_, " Allowable percentage of men's and ladies' handicaps (team play)");
    hintPanel_->setHint(ladiesPercent_, " Allowable percentage of men's and ladies' handicaps (team play)");
    hintPanel_->setHint(startTime_, " 12 hour clock(6AM to 559PM). Enter numbers only (eg. 345 = 3:45PM) ");
    hintPanel_->setHint(increment_, " Minutes between tee-offs. Defaults to 7.5 minutes");
    hintPanel_->setHint(puttEntry_, " Displays entry box for putts on tournament scoring form.  ");
    hintPanel_->setHint(exclusive_, " Uses 9 or 18 hole player handicaps exclusively. Otherwise converts one to the other ");
    hintPanel_->setHint(clga_, " Breaks tie scores using best 9, 6, 3, 1 holes rather than hole-by-hole");
    hintPanel_->setHint(hostDir_, " On 'Guest' Computer ONLY enter 'Host' directory as D:\\\\(host name)\\(directory)\\");
    hintPanel_->setHint(quotaFrame, " Allocates points for pars, birds, etc. on holes played.");
    hintPanel_->setHint(multiplier_, " Multiplies 3 or 6 hole handicaps to full 9 or 18. Usual range = 2.5 to 3");
    for (QLineEdit* b : hidden_)
        hintPanel_->setHint(b, " Holes selected for calculation of handicap. Click[Help]for Hidden Hole rules");
    hintPanel_->setHint(lowest_, " Number of (lowest-score) games to include in the seasonal totals");
    hintPanel_->setHint(random_, " Randomly selects handicap holes");
    hintPanel_->setHint(helpTips_, " Toggles display of help tips");
    hintPanel_->setHint(usga_, " Toggles handicap updates based on US or CAN rulings ");
    hintPanel_->setHint(whs_, " Handicaps and member updates under the World Handicap System ");
    // The USGA box is only disabled while the World Handicap System is on. Its tick stays, and
    // boxes() still reads it.
    connect(whs_, &QCheckBox::toggled, usga_, [this](bool on) { usga_->setEnabled(!on); });
    hintPanel_->setHint(foursome_, " Sorts players by two, three or foursome if selected, else sorts alphabetically ");
    connect(helpTips_, &QCheckBox::toggled, hintPanel_, &ui::HintPanel::setHintsEnabled);

    connect(random_, &QPushButton::clicked, this, &SettingsScreen::randomSelection);
    connect(save_, &QPushButton::clicked, this, [this] {
        // A successful save() sets saved_, so the closeEvent that close() sets off does not save a
        // second time.
        if (save()) close();
    });
    // On the other tabs the cursor goes to the first box.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        // The numbers 1 and 2 depend on the order of the addTab calls above, as does the tab that
        // save() turns to after a refused hole.
        if (index == 1) quota_[0]->setFocus(Qt::TabFocusReason);
        if (index == 2) multiplier_->setFocus(Qt::TabFocusReason);
    });

    const SettingsBoxes shown = settingsShown(ctx_.data.settings);
    // Kept unchanged while the screen is open and passed to applySettings at each save, along with
    // the text then in the box.
    hostDirAtOpening_ = shown.hostDir;
    // Comes after the connections, so setting the check boxes also brings the hint panel and the
    // USGA box into line.
    showBoxes(shown);
    tabs_->setCurrentIndex(0);
    resize(sizeHint().expandedTo(QSize(560, 380)));
}

// The counterpart of boxes(). A new setting has to be added to both, or its widget will not show
// the stored value or its change will not reach applySettings.
void SettingsScreen::showBoxes(const SettingsBoxes& b) {
    menPercent_->setText(text(b.menPercent));
    ladiesPercent_->setText(text(b.ladiesPercent));
    startTime_->setText(text(b.startTime));
    increment_->setText(text(b.increment));
    helpTips_->setChecked(b.helpTips);
    puttEntry_->setChecked(b.puttEntry);
    exclusive_->setChecked(b.exclusive918);
    foursome_->setChecked(b.byFoursome);
    usga_->setChecked(b.usga);
    whs_->setChecked(b.whs);
    // Set directly because toggled fires only on a change: a box that already has the stored state
    // sends no signal.
    usga_->setEnabled(!b.whs);
    clga_->setChecked(b.clga);
    for (std::size_t i = 0; i < 6; ++i) {
        quota_[i]->setText(text(b.quotaPoints[i]));
        hidden_[i]->setText(text(b.hiddenHoles[i]));
    }
    multiplier_->setText(text(b.multiplier));
    lowest_->setText(text(b.lowestScores));
    hostDir_->setText(text(b.hostDir));
}

// Takes the widgets as they stand, with no checking; judging the texts is left to applySettings.
SettingsBoxes SettingsScreen::boxes() const {
    SettingsBoxes b;
    b.menPercent = boxText(menPercent_);
    b.ladiesPercent = boxText(ladiesPercent_);
    b.startTime = boxText(startTime_);
    b.increment = boxText(increment_);
    b.helpTips = helpTips_->isChecked();
    b.puttEntry = puttEntry_->isChecked();
    b.exclusive918 = exclusive_->isChecked();
    b.byFoursome = foursome_->isChecked();
    b.usga = usga_->isChecked();
    b.whs = whs_->isChecked();
    b.clga = clga_->isChecked();
    for (std::size_t i = 0; i < 6; ++i) {
        b.quotaPoints[i] = boxText(quota_[i]);
        b.hiddenHoles[i] = boxText(hidden_[i]);
    }
    b.multiplier = boxText(multiplier_);
    b.lowestScores = boxText(lowest_);
    b.hostDir = boxText(hostDir_);
    return b;
}

void SettingsScreen::startTimeLeft() {
    // The box shows the time that Save stores.
    startTime_->setText(text(startTimeFromTyped(boxText(startTime_)).shown));
}

// box runs from 0 to 5, with 0 to 2 for the front nine and 3 to 5 for the back, which also picks
// the message. An accepted value is written back as a plain number, and an accepted 0 leaves the
// box empty. A refused entry is cleared after the message.
void SettingsScreen::hiddenHoleLeft(int box) {
    QLineEdit* b = hidden_[static_cast<std::size_t>(box)];
    const HiddenHoleEntry e = hiddenHoleFromTyped(wholeValue(boxText(b)), box);
    if (e.accepted) {
        b->setText(e.value > 0 ? QString::number(e.value) : QString());
        return;
    }
    ctx_.prompts.beep();
    ctx_.prompts.tell(box < 3 ? FrontNineHolesMessage : BackNineHolesMessage);
    b->clear();
}

// Fills all six boxes, replacing anything typed. Setting text moves no focus, so the drawn holes
// do not pass through hiddenHoleLeft.
void SettingsScreen::randomSelection() {
    const std::array<int, 6> holes = drawHiddenHoles(ctx_.random);
    for (std::size_t i = 0; i < 6; ++i) hidden_[i]->setText(QString::number(holes[i]));
}

// Returns true only once the settings are on disk. The changes are made to a copy, so a refusal
// leaves the shared settings as they were, and the user is taken to the box at fault.
bool SettingsScreen::save() {
    TournamentSettingsRecord updated = ctx_.data.settings;
    const SettingsSave result = applySettings(updated, boxes(), hostDirAtOpening_);
    if (result.refusal != SettingsRefusal::None) {
        ctx_.prompts.tell(result.message());
        if (result.refusal == SettingsRefusal::HostDirTooLong) {
            hostDir_->setFocus();
            hostDir_->selectAll();
        } else {
            // The tab must change before the focus is set, because the change itself moves the
            // cursor to the multiplier box. This branch takes every refusal but the long folder,
            // so result.box must then be a valid index from 0 to 5.
            tabs_->setCurrentIndex(2);
            hidden_[static_cast<std::size_t>(result.box)]->setFocus();
        }
        return false;
    }
    // writeSettings takes no argument, so the shared record has to hold the new values first.
    // flush runs only if the write succeeded. If either fails, saved_ stays false and the next
    // attempt to close saves again.
    ctx_.data.settings = updated;
    if (!ctx_.data.writeSettings() || !ctx_.data.flush()) {
        ctx_.prompts.tell("Settings Not Saved! Check the disk and save again.");
        return false;
    }
    // Done only after the settings are stored, and its outcome does not affect the result of the
    // save.
    if (result.hostDirChanged) checkMemberFolder(ctx_.data.settings, ctx_.data.folder(), ctx_.prompts);
    saved_ = true;
    return true;
}

// The tidying runs before the box handles the event itself, and the event is then passed on.
// leftForAnotherControl must also agree, so not every loss of focus counts.
bool SettingsScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && ui::leftForAnotherControl(event)) {
        if (watched == startTime_) startTimeLeft();
        for (int i = 0; i < 6; ++i)
            if (watched == hidden_[static_cast<std::size_t>(i)]) hiddenHoleLeft(i);
    }
    return QWidget::eventFilter(watched, event);
}

void SettingsScreen::closeEvent(QCloseEvent* e) {
    // Every way out saves; a setting that cannot be stored keeps the screen open.
    if (!saved_ && !save()) {
        // Ignoring the event cancels the close, and returning here keeps the main form from being
        // shown while this screen is still open.
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
    if (nav_.showMain) nav_.showMain();
}

}  // namespace tournament::screens

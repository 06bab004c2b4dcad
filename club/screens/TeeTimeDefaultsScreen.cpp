/*
 * Builds a settings window, fills it from the shared club settings and writes the edited values
 * back. display() turns a TeeTimeDefaults into control states and entries() does the reverse, so
 * save() is entries(), the store call and then display() again. Edits raise changed_ and a
 * successful store raises saved_; exitScreen() and closeEvent() look at both flags before asking
 * whether to save. closing_ keeps that question from coming up twice, and closeEvent() ends by
 * calling the navigator's showMaintenance.
 */
#include "club/screens/TeeTimeDefaultsScreen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/Screen.h"
#include "ui/TextCodec.h"

namespace club::screens {

namespace {
// The parent passed in owns the box through Qt's object tree, so this screen never deletes it.
QCheckBox* check(QWidget* parent, const char* caption, const char* name) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

// Indexed like randomDays_ and TeeTimeDefaults::randomDay, with 0 for Sunday. The entries also go
// into the object names, so changing one alters both a caption and a name.
constexpr std::array<const char*, 7> DayNames = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
}  // namespace

// The order matters: controls are created, laid out and given hints, then filled by display(), and
// only then connected to their handlers. Qt::Window makes this a window of its own even when a
// parent is given.
TeeTimeDefaultsScreen::TeeTimeDefaultsScreen(ClubContext& ctx, const Navigator& nav, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), nav_(nav) {
    setObjectName("tup");
    setWindowTitle("Tee -Time Reservation Default Settings ");
    ui::centreOnFirstShow(this);
    auto& prompts = ctx_.prompts;
    using core::KeyMode;

    minLead_ = ui::fitNumberBox(ui::makeBox("minLeadDaysBox", 3, KeyMode::Digits, prompts, this), 3);
    maxLead_ = ui::fitNumberBox(ui::makeBox("maxLeadDaysBox", 3, KeyMode::Digits, prompts, this), 3);
    minutes_ = ui::fitNumberBox(ui::makeBox("minutesBox", 5, KeyMode::SignedDecimal, prompts, this), 5);
    guestEntry_ = ui::fitNumberBox(ui::makeBox("guestEntryBox", 5, KeyMode::Digits, prompts, this), 5);
    auto* numbers = new QGridLayout;
    int row = 0;
    // Each pair takes one grid row: the caption uses row as it stands and the box then advances
    // it, so the four pairs land on rows 0 to 3.
    for (auto [caption, box] : {std::pair{"&Minimum Days Lead Time", minLead_}, std::pair{"M&aximum Days Lead Time", maxLead_},
                                std::pair{"Minutes &Between Tee-Offs", minutes_}, std::pair{"&Guest Entry Number", guestEntry_}}) {
        numbers->addWidget(ui::makeCaption(caption, box), row, 0);
        numbers->addWidget(box, row++, 1);
    }

    alternate_ = check(this, "Alternate Members/Guests", "alternateCheck");
    enterNames_ = check(this, "Enter Names in Foursome", "enterNamesCheck");
    singleWithThree_ = check(this, "Allow Grouping Singles with 3's", "singleWithThreeCheck");
    showRandom_ = check(this, "Show Random Sorted Times", "showRandomCheck");
    allowTwosomes_ = check(this, "Allow Grouping Twosomes", "allowTwosomesCheck");
    allowCarts_ = check(this, "Allow Booking Electric Carts", "allowCartsCheck");

    twosomesAM_ = ui::fitNumberBox(ui::makeBox("twosomesAMBox", 3, KeyMode::Digits, prompts, this), 3);
    twosomesPM_ = ui::fitNumberBox(ui::makeBox("twosomesPMBox", 3, KeyMode::Digits, prompts, this), 3);
    twosomesLabel_ = ui::makeCaption("Number  Allowed AM/PM", twosomesAM_);
    twosomesLabel_->setObjectName("twosomesLabel");
    carts_ = ui::fitNumberBox(ui::makeBox("cartsAvailableBox", 4, KeyMode::Digits, prompts, this), 4);
    cartsLabel_ = ui::makeCaption("Number Available", carts_);
    cartsLabel_->setObjectName("cartsLabel");

    // Each dependent row sits right beneath its check box: the twosome boxes on row 5 under row 4,
    // the cart box on row 7 under row 6.
    auto* checks = new QGridLayout;
    checks->addWidget(alternate_, 0, 0);
    checks->addWidget(enterNames_, 1, 0);
    checks->addWidget(singleWithThree_, 2, 0);
    checks->addWidget(showRandom_, 3, 0);
    checks->addWidget(allowTwosomes_, 4, 0);
    auto* twosomes = new QHBoxLayout;
    twosomes->addWidget(twosomesLabel_);
    twosomes->addWidget(twosomesAM_);
    twosomes->addWidget(twosomesPM_);
    twosomes->addStretch(1);
    checks->addLayout(twosomes, 5, 0);
    checks->addWidget(allowCarts_, 6, 0);
    auto* cartsRow = new QHBoxLayout;
    cartsRow->addWidget(cartsLabel_);
    cartsRow->addWidget(carts_);
    cartsRow->addStretch(1);
    checks->addLayout(cartsRow, 7, 0);

    randomFrame_ = new QGroupBox("Random Sort", this);
    randomFrame_->setObjectName("randomSortFrame");
    auto* days = new QVBoxLayout(randomFrame_);
    for (std::size_t d = 0; d < 7; ++d) {
        // For d = 0 the object name becomes randomSundayCheck. The temporary string lives until
        // check() returns, and setObjectName() has made its own copy by then.
        randomDays_[d] = check(randomFrame_, DayNames[d], (std::string("random") + DayNames[d] + "Check").c_str());
        days->addWidget(randomDays_[d]);
    }

    saveButton_ = ui::makeButton("Sa&ve", "saveButton", this);
    exitButton_ = ui::makeButton("E&xit", "exitButton", this);

    auto* left = new QVBoxLayout;
    left->addLayout(numbers);
    left->addSpacing(12);
    left->addLayout(checks);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(randomFrame_);
    right->addStretch(1);
    right->addWidget(saveButton_);
    right->addWidget(exitButton_);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addSpacing(16);
    columns->addLayout(right);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(columns);
    hints_ = new ui::HintPanel(this, ctx_.data.settings.hintsOn());
    hints_->setObjectName("hintPanel");
    outer->addWidget(hints_);

    hints_->setHint(randomFrame_, " Select days for randomly selecting all tee-times");
    for (QCheckBox* d : randomDays_) hints_->setHint(d, " Select days for randomly selecting all tee-times");
    hints_->setHint(minLead_, " Minimum number of days prior that a tee-time may be entered");
    hints_->setHint(maxLead_, " Maximum number of days prior that a tee-time may be entered");
    hints_->setHint(minutes_, " Defaults to 7.5");
    hints_->setHint(guestEntry_, " Code required to enter times for green-fee players");
    hints_->setHint(alternate_, " Alternates tee-times between members and guests ");
    hints_->setHint(enterNames_, " Allows entry and display of names on reservations listing ");
    hints_->setHint(singleWithThree_, " Allows single players to team with existing three-somes ");
    hints_->setHint(showRandom_, " Will display randomly selected times only if within minimum days lead time ");
    hints_->setHint(allowTwosomes_, " Click to enter number of twosomes in AM and PM for subsequent grouping ");
    hints_->setHint(allowCarts_, " Cart reservations. Click to enter number of carts available ");
    hints_->setHint(twosomesAM_, " Maximum number of open twosomes allowed for AM and PM ");
    hints_->setHint(twosomesPM_, " Maximum number of open twosomes allowed for AM and PM ");
    hints_->setHint(carts_, " Number of carts available for daily rental");
    hints_->setHint(saveButton_, " Save settings");

    // Must come before the connects below: setChecked() emits toggled when a state changes, which
    // would otherwise set changed_ and make an untouched screen ask about saving on exit.
    display(teeTimeDefaultsShown(ctx_.data.settings));

    // textEdited fires for the user's typing but not for setText(), so display() can refill these
    // boxes later without marking a change.
    for (QLineEdit* b : {minLead_, maxLead_, minutes_, guestEntry_, twosomesAM_, twosomesPM_, carts_})
        connect(b, &QLineEdit::textEdited, this, &TeeTimeDefaultsScreen::markChanged);
    for (QCheckBox* c : {alternate_, enterNames_, singleWithThree_, showRandom_, allowTwosomes_, allowCarts_})
        connect(c, &QCheckBox::toggled, this, &TeeTimeDefaultsScreen::markChanged);
    for (QCheckBox* c : randomDays_) connect(c, &QCheckBox::toggled, this, &TeeTimeDefaultsScreen::markChanged);
    // A second toggled handler for these two boxes, besides markChanged, so the boxes that depend
    // on them appear or vanish as soon as they are clicked.
    connect(allowTwosomes_, &QCheckBox::toggled, this, &TeeTimeDefaultsScreen::showDependentBoxes);
    connect(allowCarts_, &QCheckBox::toggled, this, &TeeTimeDefaultsScreen::showDependentBoxes);
    connect(saveButton_, &QPushButton::clicked, this, &TeeTimeDefaultsScreen::save);
    connect(exitButton_, &QPushButton::clicked, this, &TeeTimeDefaultsScreen::exitScreen);
    minLead_->setFocus();
}

void TeeTimeDefaultsScreen::display(const TeeTimeDefaults& e) {
    minLead_->setText(ui::fromRecord(e.minLeadDays));
    maxLead_->setText(ui::fromRecord(e.maxLeadDays));
    minutes_->setText(ui::fromRecord(e.minutesBetween));
    guestEntry_->setText(ui::fromRecord(e.guestEntryNumber));
    twosomesAM_->setText(ui::fromRecord(e.maxTwosomesAM));
    twosomesPM_->setText(ui::fromRecord(e.maxTwosomesPM));
    carts_->setText(ui::fromRecord(e.cartsAvailable));
    alternate_->setChecked(e.alternateMembersGuests);
    enterNames_->setChecked(e.enterNamesInFoursome);
    singleWithThree_->setChecked(e.allowSingleWithThree);
    showRandom_->setChecked(e.showRandomTimes);
    allowTwosomes_->setChecked(e.allowTwosomes);
    allowCarts_->setChecked(e.allowCarts);
    for (std::size_t d = 0; d < 7; ++d) randomDays_[d]->setChecked(e.randomDay[d]);
    // Called outright because setChecked() emits nothing when the state stays the same, and during
    // construction the toggled signals are not connected yet.
    showDependentBoxes();
}

// Takes the controls as they stand, with no range checks here. Hidden boxes are read too: type 20
// carts, then clear the check box, and the result has allowCarts false with cartsAvailable still
// 20.
TeeTimeDefaults TeeTimeDefaultsScreen::entries() const {
    TeeTimeDefaults e;
    e.minLeadDays = ui::toRecord(minLead_->text());
    e.maxLeadDays = ui::toRecord(maxLead_->text());
    e.minutesBetween = ui::toRecord(minutes_->text());
    e.guestEntryNumber = ui::toRecord(guestEntry_->text());
    e.maxTwosomesAM = ui::toRecord(twosomesAM_->text());
    e.maxTwosomesPM = ui::toRecord(twosomesPM_->text());
    e.cartsAvailable = ui::toRecord(carts_->text());
    e.alternateMembersGuests = alternate_->isChecked();
    e.enterNamesInFoursome = enterNames_->isChecked();
    e.allowSingleWithThree = singleWithThree_->isChecked();
    e.showRandomTimes = showRandom_->isChecked();
    e.allowTwosomes = allowTwosomes_->isChecked();
    e.allowCarts = allowCarts_->isChecked();
    for (std::size_t d = 0; d < 7; ++d) e.randomDay[d] = randomDays_[d]->isChecked();
    return e;
}

// Changes visibility only. The text stays in a hidden box, so ticking the check box again shows
// the number that was there before, unless display() has refilled it meanwhile.
void TeeTimeDefaultsScreen::showDependentBoxes() {
    const bool twosomes = allowTwosomes_->isChecked();
    twosomesLabel_->setVisible(twosomes);
    twosomesAM_->setVisible(twosomes);
    twosomesPM_->setVisible(twosomes);
    const bool carts = allowCarts_->isChecked();
    cartsLabel_->setVisible(carts);
    carts_->setVisible(carts);
}

void TeeTimeDefaultsScreen::save() {
    bool written = false;
    {
        // The inner block destroys busy as soon as the store call is done, before the failure
        // message below can wait for the user.
        ui::BusyCursor busy;
        written = saveTeeTimeDefaults(ctx_.data, entries());
    }
    // What was stored is shown back (the step of 7.5 for an empty box, rounded numbers).
    display(teeTimeDefaultsShown(ctx_.data.settings));
    // A failed write returns before saved_ is set, so if no earlier save succeeded and something
    // was changed, leaving the screen still offers to save.
    if (!written) {
        ctx_.prompts.tell("Settings Not Saved!");
        return;
    }
    saved_ = true;
}

// Shared by the Exit button and Escape. The tests run left to right, so the question appears only
// when there are changes and no save has succeeded.
void TeeTimeDefaultsScreen::exitScreen() {
    if (!saved_ && changed_ && ui::askSaveEntries(ctx_.prompts)) save();
    // Has to be set before close(), which delivers closeEvent() directly; otherwise a user who had
    // just declined to save would be asked again.
    closing_ = true;
    close();
}

void TeeTimeDefaultsScreen::keyPressEvent(QKeyEvent* e) {
    // A plain QWidget window does not close on Escape by itself, so the key is handled here; other
    // keys go on to the base class.
    if (e->key() == Qt::Key_Escape) {
        exitScreen();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TeeTimeDefaultsScreen::closeEvent(QCloseEvent* e) {
    // The title bar's close acts as Exit, question included.
    if (!closing_) {
        // Set before the question, so that another close event arriving while it is open skips
        // this branch instead of asking a second time.
        closing_ = true;
        if (!saved_ && changed_ && ui::askSaveEntries(ctx_.prompts)) save();
    }
    QWidget::closeEvent(e);
    // Reached from Exit, Escape and the title bar alike, since they all end in this handler. The
    // callback is tested first because it may be unset.
    if (nav_.showMaintenance) nav_.showMaintenance();
}

}  // namespace club::screens

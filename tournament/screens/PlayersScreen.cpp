/*
 * Adds, edits and deletes tournament players, singly or a whole league at once, and keeps the
 * flight limits. A member or player picked from a list fills the boxes; member_, or player_ with
 * playerRecord_, remembers the choice, and addPlayer() and editPlayer() build the record from the
 * boxes and that choice. Searches and calculations run when a box is left, through eventFilter().
 * clearDisplay() resets the choice, both lists and the note along with the boxes, so what is
 * needed afterwards has to be saved or shown around it. The member file, when there is one, serves
 * until closeEvent() and is shared with the update page.
 */
#include "tournament/screens/PlayersScreen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Format.h"
#include "core/Rounding.h"
#include "tournament/Scoring.h"
#include "tournament/screens/MemberUpdatePage.h"
#include "ui/Boxes.h"
#include "ui/HintPanel.h"
#include "ui/PickList.h"
#include "ui/PointerNote.h"
#include "ui/Screen.h"
#include "ui/SpinPanel.h"
#include "ui/TextCodec.h"

namespace tournament::screens {

namespace {
// Stored values are shown as they are; only a true 0 is left blank.
QString numberText(double value) {
    // An empty box reads back as 0, so the blank loses nothing. 12.0 gives "12", 12.4 gives
    // "12.4", and -1.5 keeps its sign as "-1.5".
    if (value == 0) return {};
    if (value == static_cast<int>(value)) return QString::number(static_cast<int>(value));
    return QString::number(value, 'f', 1);
}
QLineEdit* textBox(const char* name, int length, core::Prompts& prompts, QWidget* parent,
                   core::KeyMode mode = core::KeyMode::Upper) {
    return ui::makeBox(name, length, mode, prompts, ui::TournamentTyping, parent);
}
QString trimmed(const QLineEdit* box) { return box->text().trimmed(); }
}  // namespace

// The widgets are built first, then hints and signals are attached, and the data is loaded last,
// because loading already sets off handlers that use the widgets. A null note means that the
// screen shows no pointer notes.
PlayersScreen::PlayersScreen(TournamentContext& ctx, const Navigator& nav, ui::PointerNote* note, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), nav_(nav), note_(note) {
    setObjectName("adpl");
    setWindowTitle("Add/Edit Tournament Players");
    ui::centreOnFirstShow(this);

    memberFrame_ = new QGroupBox("Add Member to Tournament", this);
    memberFrame_->setObjectName("memberFrame");
    memberBox_ = textBox("memberBox", 5, ctx_.prompts, memberFrame_);
    memberBox_->setFixedWidth(memberBox_->fontMetrics().horizontalAdvance(QString(9, 'W')));
    memberList_ = ui::makePickList("memberList", 6, 0, memberFrame_);
    memberList_->setFixedWidth(memberList_->fontMetrics().horizontalAdvance(QString(42, 'W')));
    auto* selectPlayer = ui::makeButton("Select Pla&yer", "selectPlayerButton", memberFrame_);
    auto* memberLayout = new QHBoxLayout(memberFrame_);
    auto* memberLeft = new QVBoxLayout;
    memberLeft->addWidget(memberBox_);
    memberLeft->addWidget(selectPlayer);
    memberLeft->addStretch(1);
    memberLayout->addLayout(memberLeft);
    memberLayout->addWidget(memberList_);
    memberLayout->addStretch(1);

    playerFrame_ = new QGroupBox("Edit Player Entries", this);
    playerFrame_->setObjectName("playerFrame");
    playerBox_ = textBox("playerBox", 5, ctx_.prompts, playerFrame_);
    playerBox_->setFixedWidth(playerBox_->fontMetrics().horizontalAdvance(QString(9, 'W')));
    playerList_ = ui::makePickList("playerList", 6, 0, playerFrame_);
    playerList_->setFixedWidth(playerList_->fontMetrics().horizontalAdvance(QString(30, 'W')));
    auto* addMember = ui::makeButton("Add &Member", "addMemberButton", playerFrame_);
    auto* playerLayout = new QHBoxLayout(playerFrame_);
    auto* playerLeft = new QVBoxLayout;
    playerLeft->addWidget(playerBox_);
    playerLeft->addWidget(addMember);
    playerLeft->addStretch(1);
    playerLayout->addLayout(playerLeft);
    playerLayout->addWidget(playerList_);
    playerLayout->addStretch(1);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("playerTabs");
    tabs_->addTab(buildNamePage(), "&Name");
    tabs_->addTab(buildAddressPage(), "A&ddress");
    tabs_->addTab(buildLeaguePage(), "&Leagues");
    tabs_->addTab(buildFlightPage(), "&Flights");
    // The page keeps references to members_ and memberIndex_ although neither is filled yet. Both
    // are filled in place further down, so the page sees them; setMembersPresent() then tells it
    // whether there is a member file.
    auto* updatePage = new MemberUpdatePage(ctx_, members_, memberIndex_);
    tabs_->addTab(updatePage, "&Update");

    auto* buttons = new QHBoxLayout;
    const std::pair<const char*, const char*> names[] = {{"&Add", "addButton"}, {"&Edit", "editButton"},
                                                         {"&Delete", "deleteButton"}, {"&Clear Display", "clearButton"},
                                                         {"E&xit", "exitButton"}};
    // The positions 0 to 4 follow the order of the names above, and the hints and connections
    // below count on them. A button put in between shifts both.
    std::vector<QPushButton*> bottom;
    for (const auto& [caption, name] : names) {
        bottom.push_back(ui::makeButton(caption, name, this));
        buttons->addWidget(bottom.back());
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memberFrame_);
    layout->addWidget(playerFrame_);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
    hintPanel_ = new ui::HintPanel(this, ctx_.data.settings.helpTipsOn(), note_);
    layout->addWidget(hintPanel_);

    hintPanel_->setHint(memberBox_, " Enter up to 5 letters of the member's name and select from list");
    hintPanel_->setHint(playerBox_, " Enter up to 5 letters of the player's name and select from list");
    hintPanel_->setHint(lastName_, " Enter the player's last and (optionally) first names");
    hintPanel_->setHint(firstName_, " Enter the player's last and (optionally) first names");
    hintPanel_->setHint(index_, " Handicap is calculated on the index and slope unless entered manually");
    hintPanel_->setHint(handicap_, " Handicap is calculated on the index and slope unless entered manually");
    hintPanel_->setHint(flight_, " Flight defaults to 1 (and manual entry) if first flight entry is blank. (See flights) ");
    hintPanel_->setHint(inCompetition_, " Determines if player entered in sub-tournaments. Also required for league play");
    hintPanel_->setHint(percent_, " Percentage of handicap allowed. See [Default Settings]");
    hintPanel_->setHint(selectPlayer, " Switch to player listing for selection and editing");
    hintPanel_->setHint(addMember, " Switch to membership listing for selection");
    hintPanel_->setHint(bottom[0], " Adds a new player and clears the screen for the next entry");
    hintPanel_->setHint(bottom[1], " Saves edited information and clears screen for new entry");
    hintPanel_->setHint(bottom[2], " Removes player and player scores from the tournament");
    hintPanel_->setHint(bottom[3], " Clears display for new selection. CLEAR BEFORE ADDING A NEW PLAYER");
    hintPanel_->setHint(totalPanel_, " Total number of players in the tournament");
    updatePage->addHints(*hintPanel_);

    connect(selectPlayer, &QPushButton::clicked, this, [this] { showFrames(true); });
    connect(addMember, &QPushButton::clicked, this, [this] { showFrames(false); });
    // These signals also come when code selects a row, which is how a player chosen on the main
    // form gets loaded. memberSearch(), playerSearch() and clearDisplay() block them while they
    // fill or empty a list.
    connect(memberList_, &QListWidget::itemSelectionChanged, this, &PlayersScreen::memberChosen);
    connect(playerList_, &QListWidget::itemSelectionChanged, this, &PlayersScreen::playerChosen);
    connect(bottom[0], &QPushButton::clicked, this, &PlayersScreen::addPlayer);
    connect(bottom[1], &QPushButton::clicked, this, &PlayersScreen::editPlayer);
    connect(bottom[2], &QPushButton::clicked, this, &PlayersScreen::deletePlayer);
    connect(bottom[3], &QPushButton::clicked, this, &PlayersScreen::clearDisplay);
    connect(bottom[4], &QPushButton::clicked, this, &PlayersScreen::exitScreen);
    // Man and Lady exclude each other, so man_ toggles whichever of them is clicked and one
    // connection is enough. The percentage depends on the sex, so a handicap that came from an
    // index is worked out again.
    connect(man_, &QRadioButton::toggled, this, [this] {
        percent_->setText(QString::number(percentFor(ctx_.data.settings, sex())));
        if (!trimmed(index_).isEmpty()) showHandicapFromIndex();
    });
    // Leaving one of these boxes starts work in eventFilter(): a search, a calculation or, for the
    // limits, a write to the settings.
    for (QLineEdit* box : {memberBox_, playerBox_, index_, handicap_}) box->installEventFilter(this);
    for (QLineEdit* box : limits_) box->installEventFilter(this);
    for (QLineEdit* box : {lastName_, firstName_, index_, handicap_, flight_, street_, city_, postal_, phone_,
                           homeCourse_, memberBox_, playerBox_})
        connect(box, &QLineEdit::textEdited, this, [this] { changed_ = true; });

    // Opening.
    if (normaliseForPlayers(ctx_.data.settings)) ctx_.data.writeSettings();
    // Comes after normaliseForPlayers(), which may have changed the settings, so the boxes show
    // the values in force.
    for (std::size_t i = 0; i < limits_.size(); ++i)
        limits_[i]->setText(numberText(ctx_.data.settings.FlightLimit[i]));
    percent_->setText(QString::number(percentFor(ctx_.data.settings, 0)));
    membersPresent_ = openMembers(ctx_.data, members_);
    // The index is built from the open file, so it has to wait for openMembers(). Without a member
    // file it stays as it was made and the screen works on players alone.
    if (membersPresent_) memberIndex_ = tournamentMemberIndexes(members_);
    updatePage->setMembersPresent(membersPresent_);
    addMember->setVisible(membersPresent_);
    // clearDisplay() empties both lists, so it must run before showFrames() fills the player list.
    // The screen opens on the players when there are some or when there is no member file; a
    // tournament without players opens on the members.
    clearDisplay();
    showFrames(ctx_.data.playerCount() > 0 || !membersPresent_);
    showTotal();
    // A player chosen on the main form is put into the player list alone and loaded.
    if (ctx_.selectedPlayer > 0) {
        if (std::optional<PlayerRecord> p = ctx_.data.readPlayer(ctx_.selectedPlayer)) {
            ui::showLines(playerList_, {playerListEntry(*p, ctx_.selectedPlayer)});
            // Selecting the row raises itemSelectionChanged, and playerChosen() loads the record
            // from there.
            playerList_->setCurrentRow(0);
        }
    }
    // Opening and loading are not edits: closing straight away must not ask about entries.
    changed_ = false;
    resize(720, 560);
}

QWidget* PlayersScreen::buildNamePage() {
    auto* page = new QWidget;
    // Radio buttons with the same parent exclude one another by default. The two groups keep the
    // sex and the holes apart, so that choosing Front does not untick Man.
    auto* sexGroup = new QButtonGroup(page);
    man_ = new QRadioButton("Man", page);
    man_->setObjectName("manOption");
    lady_ = new QRadioButton("Lady", page);
    lady_->setObjectName("ladyOption");
    sexGroup->addButton(man_);
    sexGroup->addButton(lady_);
    auto* holeGroup = new QButtonGroup(page);
    holes18_ = new QRadioButton("18 Hole", page);
    holes18_->setObjectName("holes18Option");
    front_ = new QRadioButton("Front", page);
    front_->setObjectName("frontOption");
    back_ = new QRadioButton("Back", page);
    back_->setObjectName("backOption");
    for (QRadioButton* b : {holes18_, front_, back_}) holeGroup->addButton(b);
    lastName_ = textBox("lastNameBox", 15, ctx_.prompts, page);
    // The note about the player just added stays up until typing of the next name begins.
    connect(lastName_, &QLineEdit::textEdited, this, [this] { hideNote(); });
    firstName_ = textBox("firstNameBox", 12, ctx_.prompts, page);
    index_ = ui::fitNumberBox(textBox("indexBox", 5, ctx_.prompts, page, core::KeyMode::SignedDecimal), 5);
    percent_ = new QLabel(page);
    percent_->setObjectName("percentPanel");
    percent_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    handicap_ = ui::fitNumberBox(textBox("handicapBox", 4, ctx_.prompts, page, core::KeyMode::SignedDecimal), 4);
    flight_ = ui::fitNumberBox(textBox("flightBox", 1, ctx_.prompts, page, core::KeyMode::Digits), 2);
    inCompetition_ = new QCheckBox("In Competition", page);
    inCompetition_->setObjectName("inCompetitionBox");

    auto* layout = new QFormLayout(page);
    auto* options = new QHBoxLayout;
    for (QRadioButton* b : {man_, lady_, holes18_, front_, back_}) options->addWidget(b);
    options->addStretch(1);
    layout->addRow(options);
    layout->addRow(ui::makeCaption("&Last Name", lastName_), lastName_);
    layout->addRow(ui::makeCaption("First Name", firstName_), firstName_);
    auto* numbers = new QHBoxLayout;
    numbers->addWidget(index_);
    numbers->addWidget(new QLabel("%", page));
    numbers->addWidget(percent_);
    numbers->addWidget(new QLabel("Handicap", page));
    numbers->addWidget(handicap_);
    numbers->addWidget(new QLabel("Flight ", page));
    numbers->addWidget(flight_);
    numbers->addWidget(inCompetition_);
    numbers->addStretch(1);
    layout->addRow(ui::makeCaption("HC Index", index_), numbers);
    return page;
}

QWidget* PlayersScreen::buildAddressPage() {
    auto* page = new QGroupBox("Optional Entry");
    street_ = textBox("streetBox", 31, ctx_.prompts, page);
    city_ = textBox("cityBox", 31, ctx_.prompts, page);
    postal_ = textBox("postalBox", 10, ctx_.prompts, page);
    phone_ = textBox("phoneBox", 12, ctx_.prompts, page);
    homeCourse_ = textBox("homeCourseBox", 25, ctx_.prompts, page);
    auto* layout = new QFormLayout(page);
    layout->addRow(ui::makeCaption("&Street", street_), street_);
    layout->addRow(ui::makeCaption("City/Prov(State)", city_), city_);
    auto* codes = new QHBoxLayout;
    codes->addWidget(postal_);
    codes->addWidget(phone_);
    layout->addRow(ui::makeCaption("PCode/Phone", postal_), codes);
    layout->addRow(ui::makeCaption("Home Course", homeCourse_), homeCourse_);
    return page;
}

QWidget* PlayersScreen::buildLeaguePage() {
    auto* page = new QGroupBox("Automatic League Entry");
    page->setObjectName("leagueFrame");
    // The letter in a panel of one text line with its arrows beside it, as wide as one letter.
    leaguePanel_ = new ui::SpinPanel("leaguePanel", page);
    leaguePanel_->fitText("WW");
    leaguePanel_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // league_ is 0 for no league, shown as a blank panel, and otherwise counts from 1 for A: 3
    // gives 'A' + 3 - 1, which is C.
    connect(leaguePanel_, &ui::SpinPanel::stepped, this, [this](bool up) {
        league_ = steppedLeague(league_, up);
        leaguePanel_->setText(league_ == 0 ? QString() : QString(QChar('A' + league_ - 1)));
    });
    auto* group = new QButtonGroup(page);
    league18_ = new QRadioButton("18 Hole", page);
    league18_->setObjectName("league18Option");
    leagueFront_ = new QRadioButton("Front", page);
    leagueFront_->setObjectName("leagueFrontOption");
    leagueBack_ = new QRadioButton("Back", page);
    leagueBack_->setObjectName("leagueBackOption");
    for (QRadioButton* b : {league18_, leagueFront_, leagueBack_}) group->addButton(b);
    // This group is separate from the hole options of the name page. addLeague() reads these and
    // not selector().
    league18_->setChecked(true);
    auto* add = ui::makeButton("A&dd", "leagueAddButton", page);
    connect(add, &QPushButton::clicked, this, &PlayersScreen::addLeague);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(new QLabel("Select League", page));
    layout->addWidget(leaguePanel_);
    for (QRadioButton* b : {league18_, leagueFront_, leagueBack_}) layout->addWidget(b);
    layout->addWidget(add);
    layout->addStretch(1);
    return page;
}

QWidget* PlayersScreen::buildFlightPage() {
    auto* page = new QGroupBox("Automatic Flight Allocation");
    page->setObjectName("flightFrame");
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    for (int i = 0; i < FlightSlots; ++i) {
        auto at = static_cast<std::size_t>(i);
        // The pointer from constData() belongs to a temporary that lives to the end of this
        // statement. That covers the call, but the pointer must not be kept in a variable.
        limits_[at] = ui::fitNumberBox(
            textBox(QString("limit%1").arg(i + 1).toLatin1().constData(), 3, ctx_.prompts, page, core::KeyMode::Digits), 3);
        row->addWidget(new QLabel(QString("Fl #%1").arg(i + 1), page));
        row->addWidget(limits_[at]);
    }
    row->addStretch(1);
    layout->addLayout(row);
    auto* counts = new QHBoxLayout;
    totalPanel_ = new QLabel(page);
    totalPanel_->setObjectName("totalPanel");
    totalPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    flightsSpin_ = new QSpinBox(page);
    flightsSpin_->setObjectName("flightsSpin");
    // 0 stands for no number chosen, which autoSet() refuses.
    flightsSpin_->setRange(0, FlightSlots);
    inFlightPanel_ = new QLabel(page);
    inFlightPanel_->setObjectName("inFlightPanel");
    inFlightPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* autoSetButton = ui::makeButton("Auto&Set", "autoSetButton", page);
    auto* updateButton = ui::makeButton("&Update File", "updateFileButton", page);
    counts->addWidget(new QLabel("Players", page));
    counts->addWidget(totalPanel_);
    counts->addWidget(new QLabel("Flights", page));
    counts->addWidget(flightsSpin_);
    counts->addWidget(new QLabel("In flight", page));
    counts->addWidget(inFlightPanel_);
    counts->addWidget(autoSetButton);
    counts->addWidget(updateButton);
    counts->addStretch(1);
    layout->addLayout(counts);
    layout->addStretch(1);
    // Connected once inFlightPanel_ exists, because showFlightCount() writes to it.
    connect(flightsSpin_, &QSpinBox::valueChanged, this, &PlayersScreen::showFlightCount);
    connect(autoSetButton, &QPushButton::clicked, this, &PlayersScreen::autoSet);
    connect(updateButton, &QPushButton::clicked, this, &PlayersScreen::updateFile);
    return page;
}

// With neither Front nor Back ticked the answer is Eighteen, also while no option of the group is
// set.
HoleSelector PlayersScreen::selector() const {
    if (front_->isChecked()) return HoleSelector::Front;
    if (back_->isChecked()) return HoleSelector::Back;
    return HoleSelector::Eighteen;
}

// 0 for a man and 1 for a lady: the same number goes to the percentage, the handicap calculation
// and the stored Sex field.
int PlayersScreen::sex() const { return lady_->isChecked() ? 1 : 0; }

// The player list is read again whenever its frame is shown, so players added meanwhile appear.
// Without a member file the member frame stays hidden even when it is asked for.
void PlayersScreen::showFrames(bool players) {
    playerFrame_->setVisible(players);
    memberFrame_->setVisible(!players && membersPresent_);
    if (players) ui::showLines(playerList_, ctx_.data.playerList("XX", false));
}

void PlayersScreen::showTotal() { totalPanel_->setText(QString::number(ctx_.data.playerCount())); }

// When flightFor() finds no flight the box keeps its value. The limits come from the settings and
// not from the limit boxes; storeLimits() carries those over.
void PlayersScreen::setFlightFromHandicap() {
    if (std::optional<int> f = flightFor(ui::boxValue(handicap_), ctx_.data.settings.FlightLimit))
        flight_->setText(QString::number(*f));
}

// A blank, unreadable or zero index ends this early, so a handicap entered by hand stays. Without
// an attached course setting the calculation gets an empty record. The flight follows from the new
// handicap, so it is set last.
void PlayersScreen::showHandicapFromIndex() {
    const double index = trimmed(index_).toDouble();
    if (index == 0) return;
    const CourseSettingRecord setting = ctx_.data.attachedSetting().value_or(CourseSettingRecord{});
    handicap_->setText(numberText(tournamentHandicap(index, selector(), setting, sex(), ctx_.data.settings)));
    setFlightFromHandicap();
}

// Applies the percentage to a handicap typed by hand. With an index in its box the handicap is
// left as it stands, because showHandicapFromIndex() has the settings at hand for that case.
void PlayersScreen::handicapLeft() {
    if (trimmed(index_).toDouble() != 0) return;
    const int h = trimmed(handicap_).toInt();
    handicap_->setText(numberText(applyPercent(h, percentFor(ctx_.data.settings, sex()))));
    setFlightFromHandicap();
}

void PlayersScreen::memberSearch() {
    // The former choice is dropped before the text is looked at. Even with a blank box, a later
    // Add then carries no member number and a later Edit has no player to write.
    member_.reset();
    player_.reset();
    const QString typed = memberBox_->text();
    if (typed.trimmed().isEmpty()) return;
    // Empties memberBox_ as well, which is why the typed text was copied first and is put back
    // afterwards.
    clearDisplay();
    memberBox_->setText(typed);
    const core::PickList list = memberPickList(ui::toRecord(typed), memberIndex_, members_);
    // Filling the list and selecting a row would each be able to raise the selection signal. It is
    // blocked, and memberChosen() is called by hand once the row is set.
    const QSignalBlocker quiet(memberList_);
    ui::showLines(memberList_, list.lines);
    // Has to come after clearDisplay(), which hides a note.
    if (list.lines.empty()) note("No Member Found!");
    if (list.selected >= 0) {
        memberList_->setCurrentRow(list.selected);
        memberChosen();
    }
}

void PlayersScreen::memberChosen() {
    QListWidgetItem* item = memberList_->currentItem();
    if (!item) return;
    // The number in the list line is not used as a place in the file: the index turns it into one.
    // A number it does not know ends like a failed read, with a beep and the boxes unchanged.
    const std::optional<int> record = memberIndex_.findRecord(recordOfEntry(ui::toRecord(item->text())));
    std::optional<core::MemberRecord> m = record ? members_.read(*record) : std::nullopt;
    if (!m) {
        ctx_.prompts.beep();
        return;
    }
    // Kept because addPlayer() takes the member number and the EscLimit from it; the boxes hold
    // neither.
    member_ = m;
    firstName_->setText(ui::fromRecordTrimmed(m->FirstName.str()));
    lastName_->setText(ui::fromRecordTrimmed(m->LastName.str()));
    street_->setText(ui::fromRecordTrimmed(m->Street.str()));
    city_->setText(ui::fromRecordTrimmed(m->City.str()));
    postal_->setText(ui::fromRecordTrimmed(m->PostalCode.str()));
    phone_->setText(ui::fromRecordTrimmed(m->Phone1.str()));
    homeCourse_->clear();
    inCompetition_->setChecked(true);
    (ladySex(m->Sex) ? lady_ : man_)->setChecked(true);
    // The index depends on the hole option ticked on the name page and on the Exclusive918
    // setting, so the option has to be set before the member is chosen.
    const double index = memberIndex(*m, selector(), ctx_.data.settings.Exclusive918.bytes[0] == 'Y');
    index_->setText(numberText(core::roundTenths(index)));
    // showHandicapFromIndex() does nothing for an index of 0. Emptying the box first keeps the
    // handicap of the person shown before from staying there.
    handicap_->clear();
    showHandicapFromIndex();
    lastName_->setFocus();
}

// Narrows the list to the typed letters and loads no player; that waits for a click. A blank box
// leaves the list as it is.
void PlayersScreen::playerSearch() {
    hideNote();
    if (playerBox_->text().trimmed().isEmpty()) return;
    const QSignalBlocker quiet(playerList_);
    ui::showLines(playerList_, ctx_.data.playerList(ui::toRecord(playerBox_->text()), false));
}

void PlayersScreen::playerChosen() {
    const QList<QListWidgetItem*> chosen = playerList_->selectedItems();
    // Emptying or refilling the list can raise the signal with nothing selected. The boxes then
    // keep what they show.
    if (chosen.isEmpty()) return;
    const int record = recordOfEntry(ui::toRecord(chosen.front()->text()));
    std::optional<PlayerRecord> p = ctx_.data.readPlayer(record);
    if (!p) return;
    player_ = p;
    playerRecord_ = record;
    // From here on the screen shows a player and not a member, so a later Add must not carry over
    // the member's number.
    member_.reset();
    lastName_->setText(ui::fromRecordTrimmed(p->LastName.str()));
    firstName_->setText(ui::fromRecordTrimmed(p->FirstName.str()));
    street_->setText(ui::fromRecordTrimmed(p->Street.str()));
    city_->setText(ui::fromRecordTrimmed(p->City.str()));
    postal_->setText(ui::fromRecordTrimmed(p->PostalCode.str()));
    phone_->setText(ui::fromRecordTrimmed(p->Phone.str()));
    homeCourse_->setText(ui::fromRecordTrimmed(p->HomeCourse.str()));
    inCompetition_->setChecked(p->InCompetition.bytes[0] == 'Y');
    (ladySex(p->Sex) ? lady_ : man_)->setChecked(true);
    // Index, handicap and flight are set after the sex option on purpose. Its toggled handler may
    // work out a handicap and a flight from the index still in the box, and the stored values have
    // to win.
    index_->setText(numberText(core::roundTenths(p->HandicapIndex)));
    handicap_->setText(numberText(p->Handicap));
    flight_->setText(numberText(p->Flight));
    // Typing letters into the player box had set changed_, but a freshly loaded player has no
    // unsaved edits.
    changed_ = false;
}

// Takes the record by value and replaces the fields that have a box or option here. Fields without
// one, such as GrossScore, pass through, so editPlayer() hands in the loaded record and
// addPlayer() an empty one.
PlayerRecord PlayersScreen::fromScreen(PlayerRecord p) const {
    p.FirstName = ui::toRecord(trimmed(firstName_));
    p.LastName = ui::toRecord(trimmed(lastName_));
    p.Street = ui::toRecord(trimmed(street_));
    p.City = ui::toRecord(trimmed(city_));
    p.PostalCode = ui::toRecord(trimmed(postal_));
    p.Phone = ui::toRecord(trimmed(phone_));
    p.HomeCourse = ui::toRecord(trimmed(homeCourse_));
    p.InCompetition = inCompetition_->isChecked() ? "Y" : "N";
    const int flight = trimmed(flight_).toInt();
    // A blank, unreadable or negative flight becomes 1, so a stored player is in flight 1 at the
    // least.
    p.Flight = static_cast<std::int16_t>(flight <= 0 ? 1 : flight);
    p.Handicap = core::toInt16(trimmed(handicap_).toInt());
    p.Sex = static_cast<std::int16_t>(sex());
    p.HandicapIndex = core::toFloat32(trimmed(index_).toDouble());
    // Comes from the tournament and not from p: editing a player also moves the record to the
    // setting number now in force.
    p.CourseSettingNo = static_cast<std::int16_t>(ctx_.data.courseSettingNo());
    return p;
}

// Needs a last name. When the file is full or the write fails it returns with the boxes still
// filled, so the entries are not lost.
void PlayersScreen::addPlayer() {
    hideNote();
    if (trimmed(lastName_).isEmpty()) {
        ctx_.prompts.beep();
        note("Enter a Last Name!");
        return;
    }
    // Put together now because clearDisplay() empties the name boxes before the note is shown.
    const QString added = (trimmed(lastName_) + " " + trimmed(firstName_)).trimmed() + " Added";
    PlayerRecord p = fromScreen(PlayerRecord{});
    // A member number of 0 marks a player who was typed in and not taken from the member list.
    p.MemberNumber = member_ ? member_->MemberNumber : 0;
    p.EscLimit = member_ ? member_->EscLimit18 : 0;
    switch (ctx_.data.appendPlayer(p)) {
    case TournamentData::AppendResult::Full:
        ctx_.prompts.tell("Maximum Players Exceeded");
        ctx_.prompts.beep();
        return;
    case TournamentData::AppendResult::Failed: ctx_.prompts.tell("Player Not Saved!"); return;
    case TournamentData::AppendResult::Added: break;
    }
    clearDisplay();
    showTotal();
    note(added);  // the screen is cleared for the next entry: say that this one went in
    // Focus moves to the name box just when the name page is in front, so adding from another page
    // does not move the focus to a hidden box.
    if (tabs_->currentIndex() == 0) lastName_->setFocus();
}

// Writes over the chosen player's record. With no player chosen nothing is stored and the screen
// is cleared.
void PlayersScreen::editPlayer() {
    if (player_) {
        editedOrDeleted_ = true;
        PlayerRecord p = fromScreen(*player_);
        // The net result depends on the handicap. It is worked out again when the handicap was
        // changed and a gross score is already there; otherwise the stored result still holds.
        if (p.Handicap != player_->Handicap && p.GrossScore > 0)
            recomputeNet(p, ctx_.data.attachedSetting().value_or(CourseSettingRecord{}),
                         ctx_.data.settings.ClgaRetrogression.bytes[0] == 'Y', plusStrokesOf(ctx_.data.settings));
        if (!ctx_.data.updatePlayer(playerRecord_, p)) ctx_.prompts.tell("Player Not Saved!");
    }
    clearDisplay();
}

void PlayersScreen::deletePlayer() {
    if (!player_) {
        ctx_.prompts.tell("Select a Player");
        return;
    }
    editedOrDeleted_ = true;
    if (!ctx_.data.deletePlayer(playerRecord_)) ctx_.prompts.tell("Player Not Deleted! The file is as it was.");
    // Drops playerRecord_ along with the boxes, so the old record number cannot be used after the
    // delete. The list is read afresh after this call, which had emptied it.
    clearDisplay();
    ui::showLines(playerList_, ctx_.data.playerList("XX", false));
    showTotal();
}

// Does nothing when the screen was given no PointerNote, so callers need no test of their own.
void PlayersScreen::note(const QString& text) {
    if (note_) note_->show(text);
}

void PlayersScreen::hideNote() {
    if (note_ && note_->isShown()) note_->hide();
}

// Brings the screen to the state for a new entry: flight 1, in competition, man, 18 holes and no
// chosen member or player. The boxes are emptied before man_ is ticked, so that its toggled
// handler finds no index to calculate from.
void PlayersScreen::clearDisplay() {
    hideNote();
    for (QLineEdit* box : {lastName_, firstName_, index_, handicap_, street_, city_, postal_, phone_, homeCourse_,
                           memberBox_, playerBox_})
        box->clear();
    {
        // Emptying a list can change its selection. The blockers keep memberChosen() and
        // playerChosen() from loading an entry in the middle of the reset, and end with this
        // block.
        const QSignalBlocker a(memberList_), b(playerList_);
        memberList_->clear();
        playerList_->clear();
    }
    flight_->setText("1");
    inCompetition_->setChecked(true);
    man_->setChecked(true);
    holes18_->setChecked(true);
    member_.reset();
    player_.reset();
    playerRecord_ = 0;
    changed_ = false;
}

// Runs whenever one of the limit boxes is left and stores the whole row. The flights in the
// players' records do not change here; updateFile() does that.
void PlayersScreen::storeLimits() {
    for (std::size_t i = 0; i < limits_.size(); ++i)
        ctx_.data.settings.FlightLimit[i] = core::toInt16(ui::boxValue(limits_[i]));
    ctx_.data.writeSettings();
    showFlightCount();
}

// Counts from the handicap index and the stored limits, so it has to run again after either the
// limits or the chosen flight change.
void PlayersScreen::showFlightCount() {
    inFlightPanel_->setText(QString::number(
        playersInFlight(ctx_.data.indexes().handicap, ctx_.data.settings.FlightLimit, flightsSpin_->value())));
}

// Replaces the limits with ones worked out for the chosen number of flights, after asking, since
// those typed earlier are lost. It uses the same spin box that picks the flight to count.
void PlayersScreen::autoSet() {
    hideNote();
    if (flightsSpin_->value() == 0) {
        ctx_.prompts.tell("Select Number of Flights");
        return;
    }
    if (ctx_.prompts.ask("Automatically Set all Flights?", core::PromptButtons::YesNo, core::PromptIcon::Question) !=
        core::PromptAnswer::Yes)
        return;
    ctx_.data.settings.FlightLimit = autoSetLimits(ctx_.data.indexes().handicap, flightsSpin_->value());
    ctx_.data.writeSettings();
    // The boxes must show the new limits: leaving one of them later makes storeLimits() write the
    // whole row back, and old texts would undo the change.
    for (std::size_t i = 0; i < limits_.size(); ++i)
        limits_[i]->setText(numberText(ctx_.data.settings.FlightLimit[i]));
    showFlightCount();
}

// Puts the limits into effect on the players' records. Without players there is nothing to update,
// so it beeps instead of asking.
void PlayersScreen::updateFile() {
    hideNote();
    if (ctx_.data.playerCount() == 0) {
        ctx_.prompts.beep();
        return;
    }
    if (ctx_.prompts.ask("Update Players' Flights?", core::PromptButtons::YesNo, core::PromptIcon::Question) !=
        core::PromptAnswer::Yes)
        return;
    // A negative result is the sign of failure; 0 or more passes without a message.
    if (updateFlights(ctx_.data) < 0) ctx_.prompts.tell("Flights Not Saved!");
}

void PlayersScreen::addLeague() {
    hideNote();
    const int letter = league_;
    // Needs a chosen letter and a member file with at least one record. The three cases end alike,
    // with a beep and no message.
    if (letter == 0 || !membersPresent_ || members_.count() == 0) {
        ctx_.prompts.beep();
        return;
    }
    const HoleSelector sel =
        leagueFront_->isChecked() ? HoleSelector::Front : leagueBack_->isChecked() ? HoleSelector::Back : HoleSelector::Eighteen;
    LeagueAdd result;
    {
        // The inner block ends the busy cursor before a message box can open.
        ui::BusyCursor busy;
        // The namespace is needed because this method hides the free function of the same name.
        // Letter 3 is passed as 'A' + 2, which is C.
        result = tournament::addLeague(ctx_.data, members_, static_cast<char>('A' + letter - 1), sel);
    }
    // Shown whatever the outcome, so the total matches the file also when the league was not added
    // in full.
    showTotal();
    if (result.full) ctx_.prompts.tell("Maximum Players Exceeded");
    else if (result.failed) ctx_.prompts.tell("Players Not Saved!");
}

// Each box has its own follow-up when the focus leaves it; the limit boxes share one. The event is
// passed on to QWidget afterwards so that normal focus handling goes on.
bool PlayersScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && ui::leftForAnotherControl(event)) {
        if (watched == memberBox_) memberSearch();
        else if (watched == playerBox_) playerSearch();
        else if (watched == index_) showHandicapFromIndex();
        else if (watched == handicap_) handicapLeft();
        else if (std::find(limits_.begin(), limits_.end(), watched) != limits_.end()) storeLimits();
    }
    return QWidget::eventFilter(watched, event);
}

// The question is put here, and asked_ keeps closeEvent(), which close() runs, from putting it
// again.
void PlayersScreen::exitScreen() {
    if (!asked_ && !editedOrDeleted_ && changed_ && ui::askSaveEntries(ctx_.prompts)) editPlayer();
    asked_ = true;
    close();
}

void PlayersScreen::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Esc leaves without the question: with asked_ set, closeEvent() skips it.
        asked_ = true;
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// The title bar's close arrives here without exitScreen(), so the question is repeated under the
// same conditions. Saving comes before the member file is closed and before the main form is shown
// again.
void PlayersScreen::closeEvent(QCloseEvent* e) {
    if (!asked_ && !editedOrDeleted_ && changed_ && ui::askSaveEntries(ctx_.prompts)) editPlayer();
    asked_ = true;
    members_.close();
    // The note is handed in from outside and is not a part of this window, so it could stay on the
    // screen if it were not hidden here.
    if (note_) note_->hide();
    QWidget::closeEvent(e);
    emit closed();
    // The slot may be empty, and calling an empty std::function throws.
    if (nav_.showMain) nav_.showMain();
}

}  // namespace tournament::screens

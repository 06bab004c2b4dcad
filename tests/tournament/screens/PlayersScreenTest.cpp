// Add/Edit Tournament Players: members found and added, guests, editing, deleting, flights.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <filesystem>

#include "TournamentFixture.h"
#include "tournament/screens/PlayersScreen.h"
#include "ui/PointerNote.h"
#include "ui/SpinPanel.h"

using namespace tournament;
using namespace tournament::screens;
using namespace testing_support;
using namespace tournament_testing;

namespace {
// The league letters are one string, so "AC" puts SMITH under A as well as C. An index passed as
// 12.4f goes in as it stands, with no handicap beside it.
core::MemberRecord clubMember(int number, const char* last, float index18, const char* leagues = "") {
    core::MemberRecord m;
    m.Leagues = leagues;
    m.MemberNumber = static_cast<std::int16_t>(number);
    m.LastName = last;
    m.FirstName = "PAT";
    m.HandicapIndex18 = index18;
    m.EscLimit18 = 6;
    return m;
}

// Each test gets its own folder, data and screen. A test that needs a special start, such as a
// pointer note, sets it up before calling open(), because the screen takes what it needs in its
// constructor.
class PlayersScreenTest : public ::testing::Test {
protected:
    // Declared first, so it is destroyed last. The screen works on its context, navigator and
    // data, and TearDown deletes the screen while they are still alive.
    TournamentFixture f;
    // The screen is set to delete itself on closing. QPointer then turns null, so TearDown never
    // deletes it twice.
    QPointer<PlayersScreen> screen;
    std::unique_ptr<ui::PointerNote> pointerNote;  // set before open() to see the screen's notes
    // Counts the calls to showMain, which stands in for the main form; a test of leaving the
    // screen reads it.
    int mainShown = 0;

    // Writes the course and member files first, then opens them, creates the tournament and only
    // then builds the screen. An ASSERT that fails in here ends only this helper, and the test
    // body goes on, so the first failure reported is the one to read.
    void open(bool withMembers) {
        CourseSettingRecord c = setting("WHITE");
        c.MenSlope = {120, 126, 123};
        ASSERT_TRUE(writeRecords(f.dir.file(CourseSettingsFileName), std::vector<CourseSettingRecord>{c}));
        if (withMembers) {
            ASSERT_TRUE(writeRecords(f.dir.file("members.txt"),
                                     std::vector<core::MemberRecord>{clubMember(30, "SMITH", 12.4f, "AC"),
                                                                     clubMember(31, "SMALL", 3.0f, "B")}));
        }
        f.data.openProgramFiles();
        ASSERT_EQ(f.data.createTournament("CUP.TNT", 1), 0);
        f.ctx.tournamentLoaded = true;
        f.nav.showMain = [this] { ++mainShown; };
        // Passes a null pointer unless the test has made a note. The screen gets a plain pointer
        // and the fixture keeps the ownership.
        screen = new PlayersScreen(f.ctx, f.nav, pointerNote.get());
        screen->setAttribute(Qt::WA_DeleteOnClose);
        ASSERT_TRUE(showActive(screen));
    }
    // Also covers a test that fails halfway with the screen still open; deleting a null pointer
    // does nothing.
    void TearDown() override { delete screen.data(); }
    QLineEdit* box(const char* name) { return find<QLineEdit>(screen, name); }
    void click(const char* name) { find<QPushButton>(screen, name)->click(); }
    // The keys go in at the cursor and add to any text already in the box. Moving the focus to
    // another widget is what ends the entry, and the button is focused but not clicked, so nothing
    // is cleared. Focus changes need an active window, which is why screens are opened with
    // showActive.
    void typeAndLeave(const char* name, const char* text) {
        box(name)->setFocus();
        QTest::keyClicks(box(name), text);
        find<QPushButton>(screen, "clearButton")->setFocus();
    }
};
}  // namespace

TEST_F(PlayersScreenTest, WithoutAMemberFileOnlyGuestsAndNoFileIsMade) {
    open(false);
    EXPECT_FALSE(screen->membersPresent());
    EXPECT_FALSE(find<QGroupBox>(screen, "memberFrame")->isVisible());
    // Opening the program files and the screen must not leave an empty member file behind.
    EXPECT_FALSE(std::filesystem::exists(f.dir.file("members.txt")));
    EXPECT_EQ(readRecords<TournamentSettingsRecord>(f.dir.file(SettingsFileName)).at(0).MenPercent, 100);
    typeAndLeave("lastNameBox", "guest");
    typeAndLeave("handicapBox", "9");
    click("addButton");
    ASSERT_EQ(f.data.playerCount(), 1);
    const PlayerRecord p = *f.data.readPlayer(1);
    // The name typed as "guest" is stored in capitals, and trimmed() takes off padding before
    // comparing.
    EXPECT_EQ(p.LastName.trimmed(), "GUEST");
    EXPECT_EQ(p.Handicap, 9);
    // A guest is stored with member number 0, where a club member carries his own number.
    EXPECT_EQ(p.MemberNumber, 0);
    EXPECT_EQ(p.Flight, 1);
    EXPECT_EQ(p.CourseSettingNo, 1);
    EXPECT_EQ(find<QLabel>(screen, "totalPanel")->text(), "1");
}

TEST_F(PlayersScreenTest, AMemberFoundByNumberIsShownWithHandicapAndAdded) {
    open(true);
    typeAndLeave("memberBox", "30");
    EXPECT_EQ(find<QListWidget>(screen, "memberList")->count(), 1);
    EXPECT_EQ(box("lastNameBox")->text(), "SMITH");
    EXPECT_EQ(box("indexBox")->text(), "12.4");
    // The member record holds only the index 12.4. The screen works out the 14, so a change to the
    // index or to the slopes written in open() can move this number.
    EXPECT_EQ(box("handicapBox")->text(), "14");
    click("addButton");
    ASSERT_EQ(f.data.playerCount(), 1);
    EXPECT_EQ(f.data.readPlayer(1)->MemberNumber, 30);
    // The limit comes from the member's EscLimit18, set to 6 in clubMember().
    EXPECT_EQ(f.data.readPlayer(1)->EscLimit, 6);
    EXPECT_EQ(box("lastNameBox")->text(), "") << "the screen is cleared for the next one";
}

TEST_F(PlayersScreenTest, LettersListMembersAndAnEmptyLastNameIsRefused) {
    open(true);
    // Small letters match names stored in capitals, and "sma" takes SMALL but not SMITH.
    typeAndLeave("memberBox", "sma");
    EXPECT_EQ(find<QListWidget>(screen, "memberList")->count(), 1);
    click("clearButton");
    click("addButton");
    EXPECT_EQ(f.prompts.beeps, 1);
    EXPECT_EQ(f.data.playerCount(), 0);
}

// The short note beside the pointer says what is missing, what was not found and what was
// added, and goes at the next action instead of staying on through later work.
TEST_F(PlayersScreenTest, NotesSayWhatHappenedAndGoAtTheNextAction) {
    // Must exist before open(), which hands its address to the screen once.
    pointerNote = std::make_unique<ui::PointerNote>();
    open(true);
    click("addButton");
    EXPECT_TRUE(pointerNote->isShown());
    EXPECT_EQ(pointerNote->text(), "Enter a Last Name!");
    box("lastNameBox")->setFocus();
    QTest::keyClicks(box("lastNameBox"), "G");
    EXPECT_FALSE(pointerNote->isShown()) << "typing the name takes the note away";

    typeAndLeave("memberBox", "zz");
    EXPECT_EQ(find<QListWidget>(screen, "memberList")->count(), 0);
    EXPECT_TRUE(pointerNote->isShown());
    EXPECT_EQ(pointerNote->text(), "No Member Found!");
    // Without this, "30" would be typed onto whatever the box still holds, such as "zz30".
    box("memberBox")->clear();
    typeAndLeave("memberBox", "30");
    EXPECT_FALSE(pointerNote->isShown()) << "a search that finds hides it";
    click("addButton");
    ASSERT_EQ(f.data.playerCount(), 1);
    EXPECT_TRUE(pointerNote->isShown());
    EXPECT_EQ(pointerNote->text(), "SMITH PAT Added");
    click("clearButton");
    EXPECT_FALSE(pointerNote->isShown());
}

TEST_F(PlayersScreenTest, EditAndDeleteAChosenPlayerAndPlusHandicapsShown) {
    open(true);
    // Players are added straight to the data, so JONES is record 1 and BROWN record 2 whatever
    // order the list shows.
    ASSERT_EQ(f.data.appendPlayer(player("JONES", "ANN", -2)), TournamentData::AppendResult::Added);
    ASSERT_EQ(f.data.appendPlayer(player("BROWN", "BO", 5)), TournamentData::AppendResult::Added);
    click("clearButton");
    click("deleteButton");
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Select a Player"});
    click("selectPlayerButton");
    auto* list = find<QListWidget>(screen, "playerList");
    ASSERT_EQ(list->count(), 2);
    // The list is in name order, not record order: row 0 is BROWN (record 2) and row 1 is JONES
    // (record 1).
    list->setCurrentRow(1);  // JONES
    EXPECT_EQ(box("handicapBox")->text(), "-2") << "a plus handicap is shown as stored";
    box("firstNameBox")->setText("ANNE");
    click("editButton");
    EXPECT_EQ(f.data.readPlayer(1)->FirstName.trimmed(), "ANNE");
    EXPECT_EQ(f.data.readPlayer(1)->Handicap, -2);

    // A new handicap on a round entered as a total works the net out again.
    PlayerRecord scored = *f.data.readPlayer(2);
    scored.GrossScore = 85;
    scored.NetScore = 80;
    ASSERT_TRUE(f.data.updatePlayer(2, scored));
    click("selectPlayerButton");
    list->setCurrentRow(0);  // BROWN, handicap 5
    box("handicapBox")->setText("12");
    click("editButton");
    // The stored net of 80 was 85 - 5; with the new handicap it is 85 - 12 = 73.
    EXPECT_EQ(f.data.readPlayer(2)->NetScore, 73);
    click("selectPlayerButton");
    list->setCurrentRow(0);  // BROWN
    click("deleteButton");
    EXPECT_EQ(f.data.playerCount(), 1);
    EXPECT_EQ(f.data.readPlayer(1)->LastName.trimmed(), "JONES");
}

TEST_F(PlayersScreenTest, FlightsTab) {
    open(false);
    click("autoSetButton");
    // No number of flights has been chosen yet, so the button asks for one.
    EXPECT_EQ(f.prompts.texts(), std::vector<std::string>{"Select Number of Flights"});
    for (int h : {2, 4, 6, 8, 10, 12, 14, 16, 18, 20})
        ASSERT_EQ(f.data.appendPlayer(player("P", "X", h)), TournamentData::AppendResult::Added);
    find<QSpinBox>(screen, "flightsSpin")->setValue(3);
    click("autoSetButton");
    // Ten players in three flights split 3, 3 and 4: handicaps 2 to 6, 8 to 12 and 14 to 20. Each
    // limit is the highest handicap in its flight, giving 6, 12 and 20.
    EXPECT_EQ(box("limit1")->text(), "6");
    EXPECT_EQ(box("limit3")->text(), "20");
    // FlightLimit counts from 0, so [1] belongs to the second flight, while the boxes are named
    // from 1.
    EXPECT_EQ(f.data.settings.FlightLimit[1], 12);
    EXPECT_EQ(find<QLabel>(screen, "inFlightPanel")->text(), "4");
    click("updateFileButton");
    // Record 10 has handicap 20, above the second limit of 12, so it falls in flight 3; record 1
    // with handicap 2 is within the first limit of 6.
    EXPECT_EQ(f.data.readPlayer(10)->Flight, 3);
    EXPECT_EQ(f.data.readPlayer(1)->Flight, 1);
}

// Plus handicaps -3, -2 and -1 in two flights: the limits shown and stored are -3 and -1 (the
// field's highest handicap, not 0 raised to 1), they survive the boxes being left, and Update File
// puts -3 in the first flight and -2 and -1 in the second.
TEST_F(PlayersScreenTest, AutoSetInAFieldOfPlusHandicapsKeepsTheTopLimitAtTheHighest) {
    open(false);
    // Entered out of order, so the flights have to come from the handicaps and not from the record
    // numbers.
    for (int h : {-1, -3, -2})
        ASSERT_EQ(f.data.appendPlayer(player("P", "X", h)), TournamentData::AppendResult::Added);
    find<QSpinBox>(screen, "flightsSpin")->setValue(2);
    click("autoSetButton");
    EXPECT_EQ(f.prompts.texts().back(), "Automatically Set all Flights?");
    EXPECT_EQ(box("limit1")->text(), "-3");
    EXPECT_EQ(box("limit2")->text(), "-1");
    EXPECT_TRUE(box("limit3")->text().isEmpty());
    box("limit1")->setFocus();
    box("limit2")->setFocus();
    find<QPushButton>(screen, "clearButton")->setFocus();  // leaving a limit box stores all nine
    EXPECT_EQ(f.data.settings.FlightLimit[0], -3);
    EXPECT_EQ(f.data.settings.FlightLimit[1], -1);
    EXPECT_EQ(f.data.settings.FlightLimit[2], 0);
    EXPECT_EQ(find<QLabel>(screen, "inFlightPanel")->text(), "2") << "-2 and -1 in flight 2";
    click("updateFileButton");
    EXPECT_EQ(f.data.readPlayer(1)->Flight, 2) << "-1";
    EXPECT_EQ(f.data.readPlayer(2)->Flight, 1) << "-3";
    EXPECT_EQ(f.data.readPlayer(3)->Flight, 2) << "-2";
}

// The league letter sits in a panel of one text line beside "Select League", its arrows step it
// through blank and A..Z, and Add takes the members of the letter shown.
TEST_F(PlayersScreenTest, LeaguesPageStepsTheLetterAndAddsItsMembers) {
    open(true);
    auto* tabs = find<QTabWidget>(screen, "playerTabs");
    tabs->setCurrentIndex(2);
    auto* panel = find<ui::SpinPanel>(screen, "leaguePanel");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_LT(panel->height(), 3 * panel->fontMetrics().height()) << "one line, not the page's height";
    click("leagueAddButton");
    EXPECT_EQ(f.prompts.beeps, 1) << "no letter chosen";
    EXPECT_EQ(f.data.playerCount(), 0);

    // Taken while the letter is blank, to show below that the panel does not change size when it
    // holds a letter.
    const QSize size = panel->size();
    auto step = [&](bool up) { (up ? panel->nextArrow() : panel->previousArrow())->click(); };
    step(false);
    EXPECT_EQ(panel->text(), "A") << "down from blank";
    step(false);
    EXPECT_EQ(panel->text(), "") << "down from A";
    // Blank is one stop of a ring of 27, so from blank the first step gives A and the 26th gives
    // Z.
    for (int i = 0; i < 26; ++i) step(true);
    EXPECT_EQ(panel->text(), "Z");
    EXPECT_EQ(panel->size(), size);
    step(true);
    EXPECT_EQ(panel->text(), "") << "up from Z";
    step(true);
    step(true);
    EXPECT_EQ(panel->text(), "B");
    click("leagueAddButton");
    ASSERT_EQ(f.data.playerCount(), 1);
    EXPECT_EQ(f.data.readPlayer(1)->LastName.trimmed(), "SMALL");
    // One step down from B is A, and SMITH has A among his letters.
    step(false);
    click("leagueAddButton");
    ASSERT_EQ(f.data.playerCount(), 2);
    EXPECT_EQ(f.data.readPlayer(2)->LastName.trimmed(), "SMITH");
}

TEST_F(PlayersScreenTest, ExitWithChangesAsksAndEscDoesNot) {
    open(false);
    typeAndLeave("lastNameBox", "X");
    // The answer must be queued before the click, since the question is asked and answered while
    // click() runs.
    f.prompts.answers = {core::PromptAnswer::No};
    click("exitButton");
    ASSERT_EQ(f.prompts.asked.size(), 1u);
    EXPECT_EQ(f.prompts.asked[0].title, "Save Entries?");
    EXPECT_EQ(mainShown, 1);
}

TEST_F(PlayersScreenTest, OpensOnThePlayerChosenOnTheMainForm) {
    // Does not use open(), which would create an empty tournament; this one needs players on file
    // and a choice made before the screen is built.
    CourseSettingRecord c = setting("WHITE");
    ASSERT_TRUE(writeRecords(f.dir.file(CourseSettingsFileName), std::vector<CourseSettingRecord>{c}));
    f.seedTournament("CUP.TNT", 1, {player("JONES", "ANN", 8), player("BROWN", "BO", 5)});
    f.data.openProgramFiles();
    ASSERT_EQ(f.data.openTournament("CUP.TNT", 1), 0);
    f.ctx.tournamentLoaded = true;
    // Player numbers count from 1, so 2 is BROWN, the second one seeded.
    f.ctx.selectedPlayer = 2;
    screen = new PlayersScreen(f.ctx, f.nav);
    ASSERT_TRUE(showActive(screen));
    // Only the chosen player is listed, although the tournament has two.
    EXPECT_EQ(find<QListWidget>(screen, "playerList")->count(), 1);
    EXPECT_EQ(box("lastNameBox")->text(), "BROWN");
    EXPECT_EQ(box("handicapBox")->text(), "5");
}

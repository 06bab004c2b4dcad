// Player Groupings through the wired program: placing and removing by hand, Sort, the spins,
// round robin, Clear All, and what Exit and Esc leave behind.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "TournamentFixture.h"
#include "tournament/screens/MainForm.h"

using namespace tournament;
using namespace tournament::screens;
using namespace testing_support;
using namespace tournament_testing;

namespace {
// Drives the grouping window as a user would, through the main form's menu, and checks the records
// that end up on disk. Each test calls seed to write the settings and CUP.TNT, then openScreen to
// start the program, load the tournament and find the window. After that it works the lists, spins
// and buttons and reads the files back with stored and settings. The order matters, because
// openScreen opens the file that seed wrote, and the list helpers need the window pointer that
// openScreen sets.
struct GroupingsScreenTest : ::testing::Test {
    QuilletFixture q;
    QWidget* grps = nullptr;

    void seed(const std::vector<PlayerRecord>& players, int startTime = 0) {
        q.seedSettings({"WHITE"});
        q.seedTournament("CUP.TNT", 1, players);
        TournamentSettingsRecord s = TournamentSettingsRecord::blank();
        s.StartTime = static_cast<std::int16_t>(startTime);
        ASSERT_TRUE(writeRecords(q.dir.file(SettingsFileName), std::vector<TournamentSettingsRecord>{s}));
    }
    // Stays void because the ASSERT macros return from the function they stand in.
    void openScreen() {
        q.start();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&q.app->main()));
        ASSERT_EQ(q.data.openTournament("CUP.TNT", 1), 0);
        // openTournament is called on the data directly, so the flag is set by hand. The main form
        // refuses the groups command while no tournament is loaded.
        q.ctx.tournamentLoaded = true;
        find<QAction>(&q.app->main(), "groupsItem")->trigger();
        grps = visibleWindow("grps");
        ASSERT_NE(grps, nullptr);
        EXPECT_FALSE(q.app->main().isVisible());
    }
    QListWidget* list() { return find<QListWidget>(grps, "ungroupedList"); }
    QListWidget* grid() { return find<QListWidget>(grps, "groupGrid"); }
    // Setting the row in code does not make Qt send itemClicked, so the signal is sent by hand. A
    // placed name leaves the list, so repeated calls with row 0 place one player after another.
    void clickName(int row) {
        list()->setCurrentRow(row);
        emit list()->itemClicked(list()->item(row));
    }
    void clickPlace(int row) { emit grid()->itemClicked(grid()->item(row)); }
    // Reads the file again on each call, so checks see what was written and not only what the
    // program holds in memory. The vector counts from 0: stored()[4] is the fifth record.
    std::vector<PlayerRecord> stored() { return readRecords<PlayerRecord>(q.dir.file("CUP.TNT")); }
    TournamentSettingsRecord settings() { return readRecords<TournamentSettingsRecord>(q.dir.file(SettingsFileName)).at(0); }
};

// Handicaps fall as the record number rises: field(8) runs from 29 for P101 down to 22 for P108,
// so a sort by handicap must reverse the file order.
std::vector<PlayerRecord> field(int n) {
    std::vector<PlayerRecord> out;
    for (int i = 1; i <= n; ++i) out.push_back(player(("P" + std::to_string(100 + i)).c_str(), "X", 30 - i, 0));
    return out;
}
}  // namespace

TEST_F(GroupingsScreenTest, PlacingByHandAndExitRecounts) {
    seed(field(6), 480);
    openScreen();
    EXPECT_EQ(list()->count(), 6);
    // The seeded 480 is minutes after midnight, 8 hours times 60.
    EXPECT_EQ(find<QLabel>(grps, "teeOffPanel")->text(), "08:00 AM");
    EXPECT_EQ(find<QLabel>(grps, "intervalPanel")->text(), "7.5");
    for (int k = 0; k < 4; ++k) clickName(0);
    EXPECT_EQ(list()->count(), 2);
    clickName(0);  // a fifth player into a full group: nothing happens
    EXPECT_EQ(list()->count(), 2);
    const auto s = stored();
    EXPECT_EQ(s[0].TeeOrder, 1);
    EXPECT_EQ(s[3].TeeOrder, 4);
    EXPECT_EQ(s[3].GroupPosition, 4);
    EXPECT_EQ(s[4].TeeOrder, 0);
    EXPECT_EQ(q.data.indexes().teeOrder.size(), 4u) << "TeeOrderList kept current";

    // Group 2 by the spin, then one player; group 3 is the group at 08:15 AM.
    auto* spin = find<QSpinBox>(grps, "groupSpin");
    spin->stepUp();
    EXPECT_EQ(spin->value(), 2);
    clickName(0);
    // The first place of group 2 follows the four places of group 1: 4 + 1 = 5.
    EXPECT_EQ(stored()[4].TeeOrder, 5);
    spin->stepUp();
    // Two intervals after the start: 480 + 2 x 7.5 = 495 minutes, which is 08:15.
    EXPECT_EQ(find<QLabel>(grps, "teeOffPanel")->text(), "08:15 AM");
    spin->stepUp();
    spin->stepUp();
    // Six players give 7 / 2 = 3.5, rounded to 4, so the second of the two steps up from 3 has no
    // effect.
    EXPECT_EQ(spin->value(), 4) << "not above round((6 + 1) / 2), halves to even";
    // Back from 4 to group 2, where the only player placed is the fifth.
    spin->stepDown();
    spin->stepDown();

    // Taking a player out: back in the list, the record cleared. An empty row beeps.
    clickPlace(0);
    EXPECT_EQ(stored()[4].TeeOrder, 0);
    EXPECT_EQ(list()->count(), 2);
    // Set to zero so that only the click on the empty row is counted.
    q.prompts.beeps = 0;
    clickPlace(1);
    EXPECT_EQ(q.prompts.beeps, 1);

    find<QPushButton>(grps, "exitButton")->click();
    EXPECT_EQ(visibleWindow("grps"), nullptr);
    EXPECT_TRUE(q.app->main().isVisible());
    // Group 2 is empty again, so the recount finds just the one full group. MenCount still covers
    // all six players, the two ungrouped ones included.
    EXPECT_EQ(settings().GroupCount, 1);
    EXPECT_EQ(settings().MenCount, 6);
}

TEST_F(GroupingsScreenTest, SortByHandicapAndReopeningShowsTheSize) {
    seed(field(8));
    openScreen();
    find<QPushButton>(grps, "sortButton")->click();
    EXPECT_EQ(settings().GroupCount, 3) << "two full groups, the counter one past";
    EXPECT_EQ(list()->count(), 0);
    // Lowest handicap (the last record) first.
    EXPECT_EQ(stored()[7].TeeOrder, 1);
    EXPECT_EQ(stored()[0].TeeOrder, 8);

    // Size 2, asked first when the group shown is filled.
    EXPECT_EQ(find<QSpinBox>(grps, "groupSpin")->value(), 3);
    // Steps back from the empty group 3 to group 2, which is filled, so the next Sort has to ask.
    find<QSpinBox>(grps, "groupSpin")->stepDown();
    auto* size = find<QSpinBox>(grps, "sizeSpin");
    size->stepDown();
    size->stepDown();
    EXPECT_EQ(size->value(), 2);
    // Holds one answer, used up by the first Sort. The second Sort finds none queued and goes
    // ahead.
    q.prompts.answers = {core::PromptAnswer::No};
    find<QPushButton>(grps, "sortButton")->click();
    EXPECT_EQ(q.prompts.texts(), std::vector<std::string>{"Reset all Groups?"});
    // Handicap 24 is third lowest after 22 and 23, so the first sort gave it place 3.
    EXPECT_EQ(stored()[5].TeeOrder, 3) << "No stops";
    find<QPushButton>(grps, "sortButton")->click();
    // Each group keeps four places whatever its size. In twos, the third player opens group 2, and
    // its first place is 5, not 3.
    EXPECT_EQ(stored()[5].TeeOrder, 5);
    QTest::keyClick(grps, Qt::Key_Escape);
    EXPECT_TRUE(q.app->main().isVisible());

    find<QAction>(&q.app->main(), "groupsItem")->trigger();
    // Looked up again, since the window opened now need not be the object that was closed.
    grps = visibleWindow("grps");
    ASSERT_NE(grps, nullptr);
    EXPECT_EQ(find<QSpinBox>(grps, "sizeSpin")->value(), 2);
    QTest::keyClick(grps, Qt::Key_Escape);
}

TEST_F(GroupingsScreenTest, ManLadyAndRoundRobin) {
    std::vector<PlayerRecord> players = field(8);
    for (int i : {1, 4, 6}) players[static_cast<std::size_t>(i)].Sex = 1;
    seed(players);
    openScreen();
    // The settings were seeded blank, so the five men among the eight players (three were made
    // ladies) are entered in the live settings.
    q.data.settings.MenCount = 5;
    auto* mix = find<QComboBox>(grps, "mixList");
    mix->setCurrentIndex(1);
    // A combo box sends activated only when a user picks an entry, not on setCurrentIndex, so the
    // test sends it.
    emit mix->activated(1);
    EXPECT_TRUE(find<QLabel>(grps, "menCount")->isVisible());
    find<QPushButton>(grps, "sortButton")->click();
    // Three ladies pair with three of the five men, which leaves 5 - 3 = 2.
    EXPECT_EQ(list()->count(), 2) << "two men stay ungrouped";
    int ladies = 0, grouped = 0;
    for (const auto& p : stored()) {
        // TeeOrder 0 marks a player who is in no group.
        if (p.TeeOrder == 0) continue;
        ++grouped;
        if (p.Sex == 1) {
            ++ladies;
            EXPECT_EQ(p.TeeOrder % 2, 0) << "ladies in the even places";
        }
    }
    EXPECT_EQ(grouped, 6);
    EXPECT_EQ(ladies, 3);

    // Round robin of 7 players: Total 6, player 7 never paired.
    QTest::keyClick(grps, Qt::Key_Escape);
    // Removes the last record, so the other seven keep their numbers and s[6] below is player 7.
    ASSERT_TRUE(q.data.deletePlayer(8));
    find<QAction>(&q.app->main(), "groupsItem")->trigger();
    grps = visibleWindow("grps");
    ASSERT_NE(grps, nullptr);
    auto* method = find<QComboBox>(grps, "methodList");
    method->setCurrentIndex(2);
    emit method->activated(2);
    EXPECT_EQ(find<QLineEdit>(grps, "totalBox")->text(), "6");
    EXPECT_EQ(find<QLineEdit>(grps, "roundBox")->text(), "1");
    EXPECT_EQ(find<QSpinBox>(grps, "sizeSpin")->value(), 2);
    EXPECT_EQ(find<QComboBox>(grps, "mixList")->currentIndex(), 0);
    find<QPushButton>(grps, "sortButton")->click();
    const auto s = stored();
    EXPECT_EQ(s[6].TeeOrder, 0);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_GT(s[i].TeeOrder, 0);
        EXPECT_EQ(s[i].RoundsTotal, 6);
        EXPECT_EQ(s[i].RoundRobinAdded.bytes[0], ' ');
    }
}

TEST_F(GroupingsScreenTest, ClearAllAsksAndDefaultsToNo) {
    std::vector<PlayerRecord> players = field(3);
    players[0].TeeOrder = 2;
    players[0].GroupNumber = 1;
    players[0].RoundsTotal = 4;
    seed(players);
    openScreen();
    // The grouping data stored with the first player is enough for the screen to open on the third
    // method.
    EXPECT_EQ(find<QComboBox>(grps, "methodList")->currentIndex(), 2) << "a stored round robin";
    q.prompts.answers = {core::PromptAnswer::No};
    find<QPushButton>(grps, "clearAllButton")->click();
    ASSERT_EQ(q.prompts.asked.size(), 1u);
    EXPECT_EQ(q.prompts.asked[0].text, "This Resets All Groups. Continue?");
    EXPECT_EQ(q.prompts.asked[0].icon, core::PromptIcon::Critical);
    EXPECT_EQ(q.prompts.asked[0].defaultButton, core::PromptDefault::Second);
    EXPECT_EQ(stored()[0].TeeOrder, 2);
    // The queued No is used up, so this click clears the groups.
    find<QPushButton>(grps, "clearAllButton")->click();
    EXPECT_EQ(stored()[0].TeeOrder, 0);
    EXPECT_EQ(stored()[0].RoundsTotal, 0);
    EXPECT_EQ(list()->count(), 3);
    grps->close();  // the title bar's close recounts as Exit does
    // The index holds grouped players only, and none are left.
    EXPECT_TRUE(q.data.indexes().teeOrder.empty());
    EXPECT_EQ(settings().GroupCount, 1);
}

// The Update page of the players screen: the kinds of round, the questions before posting and
// clearing, what is posted, and the page without a member file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include "TournamentFixture.h"
#include "tournament/MemberPosting.h"
#include "tournament/screens/PlayersScreen.h"

using namespace tournament;
using namespace tournament::screens;
using namespace testing_support;
using namespace tournament_testing;

namespace {

// Tests the posting of tournament scores to the club's member file and to the players' season
// totals. open writes the course and, if wanted, one member, appends players whose rounds are
// already scored, and shows the players screen on its Update page. The tests tick boxes, queue an
// answer, click an update button and compare the member file or the player records before and
// after.
class MemberUpdatePageTest : public ::testing::Test {
protected:
    TournamentFixture f;
    QPointer<PlayersScreen> screen;

    // The first player carries member number 30 and so matches the member record; the others are
    // guests with number 0. Files are written before openProgramFiles, and players are added
    // before the screen is built.
    void open(bool withMembers, int players = 2) {
        CourseSettingRecord c = setting("WHITE");
        c.MenRating = {35.5f, 36.0f, 71.5f};
        c.MenSlope = {121, 125, 123};
        ASSERT_TRUE(writeRecords(f.dir.file(CourseSettingsFileName), std::vector<CourseSettingRecord>{c}));
        if (withMembers) {
            core::MemberRecord m;
            m.MemberNumber = 30;
            m.LastName = "SMITH";
            m.HandicapIndex18 = 12.4f;
            ASSERT_TRUE(writeRecords(f.dir.file("members.txt"), std::vector<core::MemberRecord>{m}));
        }
        f.data.openProgramFiles();
        ASSERT_EQ(f.data.createTournament("CUP.TNT", 1), 0);
        for (int i = 0; i < players; ++i) {
            PlayerRecord p = player(i == 0 ? "SMITH" : "GUEST", "PAT", 12);
            p.MemberNumber = static_cast<std::int16_t>(i == 0 ? 30 : 0);
            p.EscLimit = 7;
            p.HoleScore.fill(5);
            // The fraction shows where a score is rounded: the member file receives 90, while the
            // season round keeps 90.4.
            p.GrossScore = 90.4;
            ASSERT_EQ(f.data.appendPlayer(p), TournamentData::AppendResult::Added);
        }
        f.data.rebuildIndexes();
        f.ctx.tournamentLoaded = true;
        screen = new PlayersScreen(f.ctx, f.nav);
        screen->setAttribute(Qt::WA_DeleteOnClose);
        ASSERT_TRUE(showActive(screen));
        find<QTabWidget>(screen, "playerTabs")->setCurrentIndex(4);
    }
    // Runs before the fixture's members are destroyed, so the screen goes while the data it refers
    // to still exists. If the screen has already deleted itself, the QPointer is null and delete
    // does nothing.
    void TearDown() override { delete screen.data(); }
    QCheckBox* box(const char* name) { return find<QCheckBox>(screen, name); }
    void click(const char* name) { find<QPushButton>(screen, name)->click(); }
    core::MemberRecord member() {
        return readRecords<core::MemberRecord>(f.dir.file("members.txt")).at(0);
    }
};

}  // namespace

TEST_F(MemberUpdatePageTest, OneKindAtATimeThenPostedOnceAndRepeatAskedOnAnyMarkedRecord) {
    open(true);
    ASSERT_TRUE(find<QTabWidget>(screen, "playerTabs")->isTabEnabled(4));
    box("nineHoleBox")->click();
    box("tournamentBox")->click();
    EXPECT_FALSE(box("nineHoleBox")->isChecked());
    box("awayBox")->click();
    EXPECT_FALSE(box("tournamentBox")->isChecked());
    // Ticked again, which makes this a tournament round; the flag T below depends on it.
    box("tournamentBox")->click();

    f.prompts.answers = {core::PromptAnswer::No};
    click("updateMembersButton");
    EXPECT_EQ(f.prompts.asked.back().text, UpdateMembersQuestion);
    EXPECT_EQ(member().Score[0], 0);

    click("updateMembersButton");  // Yes
    EXPECT_EQ(member().Score[0], 90);
    EXPECT_EQ(member().ScoreFlag[0].str(), "T");
    // Record 2 is the guest. It is marked as posted although it has no member to post to.
    EXPECT_EQ(f.data.readPlayer(2)->MemberPosted.str(), "Y");

    // Two players only, and the question still comes; Cancel (the default) posts nothing more.
    f.prompts.answers = {core::PromptAnswer::Cancel};
    click("updateMembersButton");
    EXPECT_EQ(f.prompts.asked.back().text, MembersUpdatedRepeatQuestion);
    EXPECT_EQ(f.prompts.asked.back().icon, core::PromptIcon::Critical);
    EXPECT_EQ(f.prompts.asked.back().defaultButton, core::PromptDefault::Second);
    // A second posting would fill another score slot, so the zero shows that Cancel stopped it.
    EXPECT_EQ(member().Score[1], 0);
}

TEST_F(MemberUpdatePageTest, ClearingAsksFirstAndWithoutMembersOnlyTotalsAreOffered) {
    open(false);
    // With no member file the posting controls are hidden, not just disabled.
    EXPECT_FALSE(find<QPushButton>(screen, "updateMembersButton")->isVisible());
    EXPECT_FALSE(box("tournamentBox")->isVisible());
    EXPECT_FALSE(box("updateHandicapsBox")->isVisible());
    EXPECT_TRUE(box("addToSeasonBox")->isVisible());

    box("addToSeasonBox")->click();
    box("clearScoresBox")->click();
    f.prompts.answers = {core::PromptAnswer::Cancel};
    click("updateTotalsButton");
    EXPECT_EQ(f.prompts.asked.back().text, PrintBeforeClearingQuestion);
    // Cancel leaves the score in place even though both boxes are ticked.
    EXPECT_DOUBLE_EQ(f.data.readPlayer(1)->GrossScore, 90.4);

    click("updateTotalsButton");  // OK
    EXPECT_DOUBLE_EQ(f.data.readPlayer(1)->GrossScore, 0);
    // The round has to be added to the season before the score is cleared, or 0 would be stored
    // here.
    EXPECT_DOUBLE_EQ(f.data.readPlayer(1)->GrossRound[0], 90.4);
    // One, not two: the cancelled attempt added nothing.
    EXPECT_EQ(f.data.readPlayer(1)->RoundsAdded, 1);
}

// Select Tournament Sort running the round-robin and seasonal-totals reports: what reaches the
// results window or the printer, what is saved, the question before adding a round twice, and
// the beep when no rounds are to be counted.
#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>

#include "TournamentFixture.h"
#include "support/ReportDoubles.h"
#include "tournament/screens/ResultsSelectionScreen.h"
#include "ui/SpinPanel.h"

using namespace tournament_testing;
using tournament::PlayerRecord;
using tournament::screens::ResultsSelectionScreen;

namespace {

// A round-robin player of a four-player round (pairs at tee orders 1, 2 and 5, 6) with two
// seasonal rounds.
PlayerRecord leaguePlayer(const char* last, const char* first, double gross, int teeOrder, double seasonGross) {
    PlayerRecord p = player(last, first, 10);
    p.HoleScore.fill(4);
    p.NetHoleScore.fill(4);
    p.GrossScore = gross;
    p.NetScore = gross - 10;
    p.TeeOrder = static_cast<std::int16_t>(teeOrder);
    p.GroupNumber = static_cast<std::int16_t>((teeOrder + 3) / 4);
    p.RoundsTotal = 4;
    p.RoundNumber = 1;
    for (std::size_t i = 0; i < 2; ++i) {
        p.GrossRound[i] = seasonGross + static_cast<double>(i);
        p.NetRound[i] = seasonGross + static_cast<double>(i) - 10;
        p.HiddenHoleRound[i] = static_cast<std::int16_t>(seasonGross + static_cast<double>(i) - 12);
        p.GrossRoundTotal += p.GrossRound[i];
        p.NetRoundTotal += p.NetRound[i];
        p.HiddenHoleTotal = static_cast<std::int16_t>(p.HiddenHoleTotal + p.HiddenHoleRound[i]);
    }
    p.RoundsAdded = 2;
    return p;
}

struct SeasonScreens : TournamentFixture {
    RecordedReports output;
    std::optional<ResultsSelectionScreen> screen;
    SeasonScreens() {
        seedSettings({"HOME"});
        seedTournament("LEAGUE.TNT", 1,
                       {leaguePlayer("ADAMS", "AL", 80, 1, 82), leaguePlayer("BAKER", "BO", 84, 2, 78),
                        leaguePlayer("COLE", "CY", 79, 5, 90), leaguePlayer("DOE", "JO", 79, 6, 85)});
        data.openProgramFiles();
        EXPECT_EQ(data.openTournament("LEAGUE.TNT", 1), 0);
        ctx.tournamentLoaded = true;
        screen.emplace(ctx, nav, output);
        screen->show();
    }
    ResultsSelectionScreen& s() { return *screen; }
    void step(const char* panel, bool next, int times = 1) {
        auto* p = find<ui::SpinPanel>(&s(), panel);
        for (int i = 0; i < times; ++i) QTest::mouseClick(next ? p->nextArrow() : p->previousArrow(), Qt::LeftButton);
    }
    void cont() { QTest::mouseClick(find<QWidget>(&s(), "continueButton"), Qt::LeftButton); }
    std::vector<PlayerRecord> stored() { return readRecords<PlayerRecord>(dir.file("LEAGUE.TNT")); }
};

}  // namespace

TEST(SeasonResultsScreen, RoundRobinAddsTheRoundOnceUnlessTheOperatorSaysNo) {
    SeasonScreens f;
    f.step("competitionPanel", false);  // Round Robin, Group Totals
    auto* add = find<QCheckBox>(&f.s(), "addToTotalsCheck");
    ASSERT_TRUE(add->isVisible());
    QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(5, add->height() / 2));
    ASSERT_TRUE(f.s().selection().addToTotals);
    f.cont();

    ASSERT_EQ(f.output.grids.size(), 1u);
    const report::Grid& grid = f.output.grids[0];
    EXPECT_EQ(grid.caption, " Gross  Round Robin Grouped");
    EXPECT_EQ(grid.columns[0].title, "PT");
    EXPECT_EQ(grid.columns[1].title, "TP");
    ASSERT_EQ(grid.rows.size(), 6u);  // two pairs, an empty row after each
    EXPECT_EQ(grid.rows[0], (std::vector<std::string>{"1.0", "1.0", " ADAMS AL", "Y", "80", "10", "70"}));
    EXPECT_EQ(grid.rows[3], (std::vector<std::string>{"0.5", "0.5", " COLE CY", "Y", "79", "10", "69"}));
    EXPECT_TRUE(f.prompts.asked.empty());
    auto players = f.stored();
    EXPECT_FLOAT_EQ(players[0].RoundRobinTotal, 1.0f);
    EXPECT_EQ(players[3].RoundRobinAdded.str(), "Y");

    // Again: the question, Yes by default, and Yes leaves the totals alone.
    f.cont();
    ASSERT_EQ(f.prompts.asked.size(), 1u);
    const auto& q = f.prompts.asked[0];
    EXPECT_EQ(q.text, "Totals Already Updated. Exit?");
    EXPECT_EQ(q.title, "Attention");
    EXPECT_EQ(q.buttons, core::PromptButtons::YesNo);
    EXPECT_EQ(q.icon, core::PromptIcon::Question);
    EXPECT_EQ(q.defaultButton, core::PromptDefault::First);
    EXPECT_EQ(f.output.grids.size(), 1u);
    EXPECT_FLOAT_EQ(f.stored()[0].RoundRobinTotal, 1.0f);

    // No goes on and adds the round a second time.
    f.prompts.answers.push_back(core::PromptAnswer::No);
    f.cont();
    EXPECT_EQ(f.prompts.asked.size(), 2u);
    ASSERT_EQ(f.output.grids.size(), 2u);
    EXPECT_EQ(f.output.grids[1].rows[0][1], "2.0");
    EXPECT_FLOAT_EQ(f.stored()[0].RoundRobinTotal, 2.0f);

    // Without "Add to Totals?" the points are stored and nothing is asked.
    QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(5, add->height() / 2));
    f.cont();
    EXPECT_EQ(f.prompts.asked.size(), 2u);
    EXPECT_EQ(f.output.grids.size(), 3u);
    EXPECT_FLOAT_EQ(f.stored()[0].RoundRobinTotal, 2.0f);
}

TEST(SeasonResultsScreen, RoundRobinTotalsAndTheSeasonalTotalsReachTheOutput) {
    SeasonScreens f;
    f.step("competitionPanel", false);  // Round Robin
    f.step("groupingPanel", true);      // Multiple Rounds: Totals
    QTest::mouseClick(find<QRadioButton>(&f.s(), "printOption"), Qt::LeftButton);
    f.cont();
    ASSERT_EQ(f.output.printed.size(), 1u);
    EXPECT_EQ(f.output.printed[0].lines[0].text, " FAIRLOW QUILLET   GROSS  ROUND ROBIN TOTALS     12-13-2026");
    EXPECT_EQ(f.output.printed[0].lines.size(), 7u);  // title, two headings, four players

    // Standard, Multiple Rounds, Net on the screen.
    QTest::mouseClick(find<QRadioButton>(&f.s(), "displayOption"), Qt::LeftButton);
    f.step("competitionPanel", true);  // Standard
    f.step("sortingPanel", true);      // Net
    f.cont();
    ASSERT_EQ(f.output.grids.size(), 1u);
    EXPECT_EQ(f.output.grids[0].caption, "Net Sort -  Standard Total   Flight All");
    ASSERT_EQ(f.output.grids[0].rows.size(), 4u);
    EXPECT_EQ(f.output.grids[0].rows[0], (std::vector<std::string>{"", "1", " BAKER BO", "Y", "157", "", "137"}));

    // Callaway and quota points with no rounds of theirs: nobody to list, still a window.
    f.step("competitionPanel", true);  // Callaway
    f.cont();
    ASSERT_EQ(f.output.grids.size(), 2u);
    EXPECT_EQ(f.output.grids[1].caption, "Net Sort -  Callaway Total   Flight All");
    EXPECT_TRUE(f.output.grids[1].rows.empty());
    EXPECT_TRUE(f.prompts.asked.empty());
}

TEST(SeasonResultsScreen, HiddenHoleRecountsSavesAndListsOrBeepsWithNoRoundsToCount) {
    SeasonScreens f;
    f.step("competitionPanel", true, 4);  // Hidden Hole
    f.step("sortingPanel", true);         // Net
    f.step("groupingPanel", false);       // Multiple Rounds
    f.data.settings.LowestScores = 0;
    f.cont();
    EXPECT_EQ(f.prompts.beeps, 1);
    EXPECT_TRUE(f.output.grids.empty());
    EXPECT_DOUBLE_EQ(f.stored()[0].GrossRoundTotal, 165);  // nothing recounted

    f.data.settings.LowestScores = 1;
    f.cont();
    ASSERT_EQ(f.output.grids.size(), 1u);
    EXPECT_EQ(f.output.grids[0].caption, "Net Sort -  Hidden Hole Total  Flight All");
    EXPECT_EQ(f.output.grids[0].rows[0], (std::vector<std::string>{"", "1", " BAKER BO", "Y", "78", "", "66"}));
    const auto players = f.stored();
    EXPECT_EQ(players[0].HiddenHoleTotal, 70);        // the lower of 70 and 71
    EXPECT_DOUBLE_EQ(players[0].GrossRoundTotal, 82);  // the gross of that round only

    QTest::mouseClick(find<QRadioButton>(&f.s(), "printOption"), Qt::LeftButton);
    f.cont();
    ASSERT_EQ(f.output.printed.size(), 1u);
    EXPECT_EQ(f.output.printed[0].lines[0].text, "  FAIRLOW QUILLET  HIDDEN HOLE TOTAL  FLIGHT ALL  12-13-2026");
    EXPECT_EQ(f.output.printed[0].lines[3].text, "        1  BAKER BO");
}

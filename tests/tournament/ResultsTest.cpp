// Stroke-play results: the individual and split lists as results, grid rows and printed lines,
// and the hole statistics of the printed gross list.
#include <gtest/gtest.h>

#include <numeric>

#include "TournamentBuilders.h"
#include "report/Report.h"
#include "tournament/Results.h"

using namespace tournament;
using testing_support::player;

namespace {

const std::array<std::int16_t, 9> Front{4, 5, 4, 4, 3, 5, 4, 4, 5};  // 38
const std::array<std::int16_t, 9> Back{4, 4, 5, 4, 4, 5, 3, 4, 5};   // 38

PlayerRecord scoredPlayer(const char* last, const char* first, double gross, int handicap, int flight = 1,
                          bool front = true, bool back = true) {
    PlayerRecord p = player(last, first, handicap);
    p.Flight = static_cast<std::int16_t>(flight);
    for (std::size_t h = 0; h < 9; ++h) {
        if (front) p.HoleScore[h] = Front[h];
        if (back) p.HoleScore[h + 9] = Back[h];
    }
    p.GrossScore = gross;
    p.NetScore = gross > 0 ? gross - handicap : 0;
    return p;
}

// The players with their gross and net orders sorted as the tournament file's indexes are.
struct Field {
    std::vector<PlayerRecord> players;
    std::vector<ScoreIndexEntry> gross;
    std::vector<ScoreIndexEntry> net;

    explicit Field(std::vector<PlayerRecord> ps) : players(std::move(ps)) {
        for (std::size_t i = 0; i < players.size(); ++i) {
            gross.push_back({static_cast<int>(i) + 1, sortKey(players[i].GrossScore)});
            net.push_back({static_cast<int>(i) + 1, sortKey(players[i].NetScore)});
        }
        sortScoreIndex(gross);
        sortScoreIndex(net);
    }
    ResultsInput input() const { return ResultsInput{players, gross, net, Competition::Standard}; }
};

std::vector<std::vector<std::string>> rowsOf(const report::Grid& g) { return g.rows; }

const core::Date Today{2026, 12, 13};

}  // namespace

TEST(IndividualResults, RanksScoredPlayersByGrossOrNetAndSkipsPlayersWithoutScores) {
    // A: gross 80 net 70; B: gross 76 net 74; C: no score; D: gross 90 net 66.
    Field f({scoredPlayer("ADAMS", "AL", 80.002, 10), scoredPlayer("BAKER", "BO", 76.004, 2),
             scoredPlayer("COLE", "CY", 0, 5), scoredPlayer("DAVIS", "DI", 90.001, 24)});
    const auto gross = individualResults(f.input(), Sorting::Gross, 0);
    EXPECT_EQ(gross.entries, (std::vector<ResultEntry>{{2, 1, true}, {1, 2, true}, {4, 3, true}}));
    // Net: COLE's net 0 sorts first in the index and is skipped, so the best net is listed first.
    const auto net = individualResults(f.input(), Sorting::Net, 0);
    EXPECT_EQ(net.entries, (std::vector<ResultEntry>{{4, 1, false}, {1, 2, false}, {2, 3, false}}));
    EXPECT_EQ(strokePlayGrid(net, f.input()).caption, "Net Sort -  Standard   Flight All");
    EXPECT_EQ(rowsOf(strokePlayGrid(net, f.input())),
              (std::vector<std::vector<std::string>>{{"", "1", " DAVIS DI", "Y", "90", "24", "66"},
                                                     {"", "2", " ADAMS AL", "Y", "80", "10", "70"},
                                                     {"", "3", " BAKER BO", "Y", "76", "2", "74"}}));
}

TEST(IndividualResults, FlightRanksCountListedPlayersOnlyAndTiesFollowTheFraction) {
    // Equal gross 78 for two flight-2 players: the tie-break fraction orders them.
    Field f({scoredPlayer("ADAMS", "AL", 70.0, 0, 1), scoredPlayer("BAKER", "BO", 78.010, 0, 2),
             scoredPlayer("COLE", "CY", 78.004, 0, 2)});
    const auto r = individualResults(f.input(), Sorting::Gross, 2);
    EXPECT_EQ(r.entries, (std::vector<ResultEntry>{{3, 1, true}, {2, 2, true}}));
    const auto rows = rowsOf(strokePlayGrid(r, f.input()));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][4], "78");
    EXPECT_EQ(rows[1][4], "78");
    EXPECT_EQ(strokePlayGrid(r, f.input()).caption, "Gross Sort -  Standard   Flight 2");
}

TEST(IndividualResults, RecordNumbersOutsideTheFileAreSkipped) {
    Field f({scoredPlayer("ADAMS", "AL", 80, 0)});
    f.gross.insert(f.gross.begin(), {ScoreIndexEntry{0, 0}, ScoreIndexEntry{7, 60}});
    const auto r = individualResults(f.input(), Sorting::Gross, 0);
    EXPECT_EQ(r.entries, (std::vector<ResultEntry>{{1, 1, true}}));
}

TEST(GrossNetSplit, GrossAndNetPlacesAlternateAndNobodyHoldsBoth) {
    // A best gross and best net; C better net than B.
    Field f({scoredPlayer("ADAMS", "AL", 72, 0), scoredPlayer("BAKER", "BO", 80, 2),
             scoredPlayer("COLE", "CY", 85, 12)});
    const auto r = grossNetSplitResults(f.input(), 0);
    EXPECT_EQ(r.entries, (std::vector<ResultEntry>{{1, 1, true}, {3, 1, false}, {2, 2, true}}));
    const auto g = strokePlayGrid(r, f.input());
    EXPECT_EQ(g.caption, "Gross/Net Sort -  Standard   Flight All");
    // First name first in this list.
    EXPECT_EQ(rowsOf(g), (std::vector<std::vector<std::string>>{{"1", "", " AL ADAMS", "Y", "72", "0", "72"},
                                                                {"", "1", " CY COLE", "Y", "85", "12", "73"},
                                                                {"2", "", " BO BAKER", "Y", "80", "2", "78"}}));
}

TEST(GrossNetSplit, AFlightShowsTheOverallPlacesOfItsPlayers) {
    Field f({scoredPlayer("ADAMS", "AL", 72, 0, 1), scoredPlayer("BAKER", "BO", 80, 2, 2),
             scoredPlayer("COLE", "CY", 85, 12, 1), scoredPlayer("DAVIS", "DI", 90, 10, 2)});
    // Whole field: A gross 1, C net 1, B gross 2, D net 2.
    const auto r = grossNetSplitResults(f.input(), 2);
    EXPECT_EQ(r.entries, (std::vector<ResultEntry>{{2, 2, true}, {4, 2, false}}));
}

TEST(StrokePlayReport, PrintedGrossListHasTitleHeadingsTwoLinesPerPlayerAndHoleStatistics) {
    PlayerRecord smith = scoredPlayer("SMITH", "JOHN", 76.003, 10);
    smith.HomeCourse = "PINE VALLEY";
    PlayerRecord jones = scoredPlayer("JONES", "MARY", 38, 0, 1, false, true);  // back nine only
    Field f({smith, jones});
    const auto result = individualResults(f.input(), Sorting::Gross, 0);
    auto course = testing_support::setting("HOME");
    const HoleStatistics stats = computeHoleStatistics(f.input(), course, 0);
    TournamentSettingsRecord settings = TournamentSettingsRecord::blank();
    const report::Report rep = strokePlayReport(result, f.input(), settings, Today, &stats);

    const std::vector<std::string> expected = {
        "  FAIRLOW QUILLET  STANDARD   FLIGHT ALL  12-13-2026",
        "   GR  NT  NAME                                                     GRS HC NET",
        "  --- ---  ----                                                     --- -- ---",
        "    1      JONES MARY ",
        "                                      4  4  5  4  4  5  3  4  5      38     38",
        "    2      SMITH JOHN PINE VALLEY",
        "           4  5  4  4  3  5  4  4  5  38  4  4  5  4  4  5  3  4  5  76 10  66",
        "",
        "           AVERAGE STROKES PER HOLE - PLAYERS: 2 ",
        "",
        // JONES played the back nine only: the front's averages are SMITH's holes alone.
        "           4.0  5.0  4.0  4.0  3.0  5.0  4.0  4.0  5.0   38.0",
        "           4.0  4.0  5.0  4.0  4.0  5.0  3.0  4.0  5.0   76.0",
        "",
        "           PARS: 15    BIRDIES: 3    EAGLES 0 ",
    };
    EXPECT_EQ(rep.texts(), expected);
    EXPECT_TRUE(rep.lines[0].bold);
    EXPECT_TRUE(rep.lines[1].bold && rep.lines[2].bold);
    EXPECT_FALSE(rep.lines[5].bold);
    // The name is bold, the home course is not; gross and net are bold, the handicap is not.
    const report::Line& one = rep.lines[5];
    EXPECT_TRUE(one.boldAt(11) && one.boldAt(20));
    EXPECT_FALSE(one.boldAt(22));
    const report::Line& two = rep.lines[6];
    EXPECT_TRUE(two.boldAt(37) && two.boldAt(70) && two.boldAt(77));
    EXPECT_FALSE(two.boldAt(72));
    EXPECT_EQ(rep.rules.breakAt, 54);
    EXPECT_EQ(rep.rules.repeatHeading.size(), 2u);
    EXPECT_EQ(rep.lines[8].bold, true);
}

TEST(StrokePlayReport, PrintedNetAndSplitListsPlaceTheRankUnderNtAndHaveNoStatistics) {
    PlayerRecord smith = scoredPlayer("SMITH", "JOHN", 38, 0, 1, false, true);
    Field f({smith});
    TournamentSettingsRecord settings = TournamentSettingsRecord::blank();
    const auto net = strokePlayReport(individualResults(f.input(), Sorting::Net, 0), f.input(), settings, Today);
    ASSERT_EQ(net.lines.size(), 5u);
    EXPECT_EQ(net.lines[3].text, "        1  SMITH JOHN ");

    const auto split = strokePlayReport(grossNetSplitResults(f.input(), 3), f.input(), settings, Today);
    EXPECT_EQ(split.lines[0].text, "  FAIRLOW QUILLET  STANDARD   FLIGHT 3     12-13-2026");
    EXPECT_EQ(split.rules.breakAt, 53);
    ASSERT_EQ(split.lines.size(), 3u);  // title and headings only

    const auto all = strokePlayReport(grossNetSplitResults(f.input(), 0), f.input(), settings, Today);
    ASSERT_EQ(all.lines.size(), 5u);
    // No fixed column before the gross score in the split list.
    EXPECT_EQ(all.lines[4].text, "                                      4  4  5  4  4  5  3  4  5  38     38");
}

TEST(StrokePlayReport, HeadingsRepeatAfterAPageBreakAndTheTitleIsOnTheFirstPageOnly) {
    std::vector<PlayerRecord> ps;
    for (int i = 0; i < 40; ++i) ps.push_back(scoredPlayer("PLAYER", "P", 70 + i, 0));
    Field f(ps);
    TournamentSettingsRecord settings = TournamentSettingsRecord::blank();
    const auto rep = strokePlayReport(individualResults(f.input(), Sorting::Net, 0), f.input(), settings, Today);
    const auto pages = report::paginate(rep);
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pages[0][0].line.text.substr(0, 17), "  FAIRLOW QUILLET");
    EXPECT_EQ(pages[0][0].y, 3);
    for (std::size_t p = 1; p < pages.size(); ++p) {
        EXPECT_EQ(pages[p][0].line.text, rep.lines[1].text);
        EXPECT_TRUE(pages[p][0].line.bold);
        EXPECT_EQ(pages[p][0].y, 3);
        EXPECT_EQ(pages[p][1].line.text, rep.lines[2].text);
        for (const auto& placed : pages[p]) EXPECT_NE(placed.line.text.find("FAIRLOW"), 0u);
    }
    // A page holds lines up to the limit: the last placed line is at 54 at most.
    for (const auto& page : pages) EXPECT_LE(page.back().y, 54);
}

TEST(HoleStatistics, AveragesCountTheFlightsScoredPlayersAndGuardAnEmptyField) {
    PlayerRecord lady = scoredPlayer("LANE", "LU", 76, 0, 2);
    lady.Sex = 1;  // ladies' par 5 on every hole of the test setting
    Field f({scoredPlayer("ADAMS", "AL", 76, 0, 1), lady, scoredPlayer("COLE", "CY", 0, 0, 2)});
    const auto course = testing_support::setting("HOME");
    const auto flight2 = computeHoleStatistics(f.input(), course, 2);
    EXPECT_EQ(flight2.players, 1);
    EXPECT_EQ(flight2.pars, 6);      // the fives
    EXPECT_EQ(flight2.birdies, 10);  // the fours
    EXPECT_EQ(flight2.eagles, 2);    // the threes
    EXPECT_FLOAT_EQ(flight2.average[0], 4.0f);

    const auto none = computeHoleStatistics(f.input(), course, 9);
    EXPECT_EQ(none.players, 0);
    for (float a : none.average) EXPECT_EQ(a, 0.0f);

    TournamentSettingsRecord settings = TournamentSettingsRecord::blank();
    settings.HoleAverage.fill(9.9f);
    storeHoleStatistics(settings, computeHoleStatistics(f.input(), course, 0));
    EXPECT_EQ(settings.HoleAverageCount, 2);
    EXPECT_FLOAT_EQ(settings.HoleAverage[4], 3.0f);
    // Stored and read back through the record's bytes.
    const auto back = TournamentSettingsRecord::decode(settings.encode().data());
    EXPECT_FLOAT_EQ(back.HoleAverage[1], 5.0f);
}

// A round entered as a total only, and a nine not played, add no zeros to a hole's average: each
// hole is averaged over the players with a score on it, and the printed line says how many
// players the averages count and how many totals were left out.
TEST(HoleStatistics, AveragesCountOnlyThePlayersWithAScoreOnTheHole) {
    PlayerRecord totalOnly = scoredPlayer("TOTAL", "TO", 85, 0);
    totalOnly.HoleScore.fill(0);
    PlayerRecord frontOnly = scoredPlayer("FRONT", "FO", 38, 0, 1, true, false);
    frontOnly.HoleScore[0] = 6;  // hole 1: 4 and 6 average 5.0
    Field f({scoredPlayer("ADAMS", "AL", 76, 0), frontOnly, totalOnly});
    const auto course = testing_support::setting("HOME");
    const HoleStatistics s = computeHoleStatistics(f.input(), course, 0);
    EXPECT_EQ(s.players, 2);
    EXPECT_EQ(s.totalOnly, 1);
    EXPECT_EQ(s.counted[0], 2);
    EXPECT_EQ(s.counted[9], 1);
    EXPECT_FLOAT_EQ(s.average[0], 5.0f);
    for (std::size_t h = 9; h < 18; ++h) EXPECT_FLOAT_EQ(s.average[h], static_cast<float>(Back[h - 9])) << h + 1;
    for (std::size_t h = 1; h < 9; ++h) EXPECT_FLOAT_EQ(s.average[h], static_cast<float>(Front[h])) << h + 1;

    TournamentSettingsRecord settings = TournamentSettingsRecord::blank();
    const report::Report rep =
        strokePlayReport(individualResults(f.input(), Sorting::Gross, 0), f.input(), settings, Today, &s);
    const auto texts = rep.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "           AVERAGE STROKES PER HOLE - PLAYERS: 2 (1 TOTAL ONLY NOT COUNTED)"),
              texts.end());
    storeHoleStatistics(settings, s);
    EXPECT_EQ(settings.HoleAverageCount, 2);
}

TEST(IndividualResults, ShownTotalsAreWholeStrokesWhateverTheTieBreakFraction) {
    // A long round's tie-break fraction can pass 0.5; it ranks but never adds a stroke.
    Field f({scoredPlayer("ADAMS", "AL", 80.62, 10), scoredPlayer("BAKER", "BO", 80.04, 2)});
    f.players[0].NetScore = 70.55;
    const auto grid = strokePlayGrid(individualResults(f.input(), Sorting::Gross, 0), f.input());
    ASSERT_EQ(grid.rows.size(), 2u);
    EXPECT_EQ(grid.rows[1], (std::vector<std::string>{"2", "", " ADAMS AL", "Y", "80", "10", "70"}));
    const auto paper = strokePlayReport(individualResults(f.input(), Sorting::Gross, 0), f.input(),
                                        TournamentSettingsRecord::blank(), Today);
    EXPECT_EQ(paper.texts()[6].substr(68), " 80 10  70");
}

// Round-robin matches and standings, seasonal standings and the Hidden Hole recount.
#include <gtest/gtest.h>

#include <cmath>

#include "tournament/SeasonResults.h"
#include "TournamentBuilders.h"

using namespace tournament;
using namespace testing_support;

namespace {
// Stored scores are whole strokes with a tie-break fraction behind the point, so 80.4 stands for
// 80 strokes, and a 0 stands for no score.
PlayerRecord withScores(const char* last, double gross, double net) {
    PlayerRecord p = player(last, "PAT", 10);
    p.GrossScore = gross;
    p.NetScore = net;
    return p;
}
// Positions count up from 1 in list order while the values are one-based record numbers: {3, 4}
// puts players[2] at position 1 and players[3] at position 2.
std::vector<TeeOrderEntry> teeOrder(std::initializer_list<int> records) {
    std::vector<TeeOrderEntry> out;
    int t = 0;
    for (int r : records) out.push_back({++t, r});
    return out;
}
// Rows keep their order, so an expected list reads in pairs: the first two values are one match,
// the next two another.
std::vector<float> pointsOf(const std::vector<RoundRobinRow>& rows) {
    std::vector<float> out;
    for (const auto& r : rows) out.push_back(r.points);
    return out;
}
}  // namespace

TEST(RoundRobin, LowerScoreWinsTiesHalveAndNoScoreWinsNothing) {
    const std::vector<PlayerRecord> players = {
        withScores("A", 80.4, 70.4), withScores("B", 82.1, 72.1),  // net 70 against 72
        withScores("C", 81.3, 71.3), withScores("D", 83.2, 71.2),  // net 71 against 71
        withScores("E", 0, 0),       withScores("F", 90.0, 80.0),  // no score against a score
        withScores("G", 85.0, 75.0),                               // odd last player
    };
    // C and D halve because 71.3 and 71.2 are both 71 whole strokes. E's 0 is lower than F's 80
    // and still loses, and G, without an opponent, keeps a row but earns nothing.
    const auto rows = roundRobinMatches(players, teeOrder({1, 2, 3, 4, 5, 6, 7}), 7, ResultSort::Net);
    EXPECT_EQ(pointsOf(rows), (std::vector<float>{1, 0, 0.5f, 0.5f, 0, 1, 0}));
    // The gross decides otherwise; the fraction never adds a stroke.
    EXPECT_EQ(pointsOf(roundRobinMatches(players, teeOrder({3, 4}), 2, ResultSort::Gross)),
              (std::vector<float>{1, 0}));
    // Positions beyond the tee order or records beyond the players are never read.
    EXPECT_EQ(roundRobinMatches(players, teeOrder({1, 2}), 6, ResultSort::Net).size(), 2u);
    // Record 99 does not exist, so its row is dropped and A has no opponent: one row with 0
    // points, not a win by default.
    EXPECT_EQ(pointsOf(roundRobinMatches(players, teeOrder({1, 99}), 2, ResultSort::Net)), (std::vector<float>{0}));
    // Two players without a score are level at 0, yet the match is not halved.
    const std::vector<PlayerRecord> none = {withScores("X", 0, 0), withScores("Y", 0, 0)};
    EXPECT_EQ(pointsOf(roundRobinMatches(none, teeOrder({1, 2}), 2, ResultSort::Net)), (std::vector<float>{0, 0}));
}

TEST(RoundRobin, StandingsHighestTotalFirstBoundedByTheRoundRobinPlayers) {
    std::vector<PlayerRecord> players = {withScores("A", 80, 70), withScores("B", 82, 72), withScores("C", 81, 71),
                                         withScores("D", 83, 73)};
    players[0].RoundRobinTotal = 2.5f;
    players[1].RoundRobinTotal = 4.0f;
    players[2].RoundRobinTotal = 2.5f;
    // Records 1 and 3 share 2.5 and are expected in record order. D, whose total is not set here,
    // is still listed last.
    EXPECT_EQ(roundRobinStandings(players, 4), (std::vector<int>{2, 1, 3, 4}));
    EXPECT_EQ(roundRobinStandings(players, 9).size(), 4u);
    // The count limits who takes part before the sort: record 3 has more than nobody in the result
    // to beat, but it lies beyond the first two records.
    EXPECT_EQ(roundRobinStandings(players, 2), (std::vector<int>{2, 1}));
    // A negative count has to give an empty list instead of turning into a huge unsigned size.
    EXPECT_TRUE(roundRobinStandings(players, -3).empty());
}

TEST(RoundRobin, StoringPointsAddsToTotalsOnlyWhenAskedAndMarksThePlayers) {
    std::vector<PlayerRecord> players = {withScores("A", 80.4, 70.4), withScores("B", 82.1, 72.1),
                                         withScores("C", 81.3, 71.3), withScores("D", 83.2, 71.2),
                                         withScores("E", 90, 80)};  // not in the round robin
    // storeRoundRobin is passed no count, so the limit of four comes from the records. Record 5
    // stays out although the tee order names it.
    for (auto& p : players) p.RoundsTotal = 4;
    players[0].RoundRobinTotal = 1.5f;
    EXPECT_FALSE(roundRobinAlreadyAdded(players));

    const auto order = teeOrder({1, 2, 3, 4, 5});
    // With false the points of the round are stored, but the totals and the added marks stay as
    // they were.
    RoundRobinScored scored = storeRoundRobin(players, order, ResultSort::Net, false);
    EXPECT_EQ(scored.changed, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(players[0].RoundRobinPoints, 1.0f);
    EXPECT_FLOAT_EQ(players[2].RoundRobinPoints, 0.5f);
    EXPECT_FLOAT_EQ(players[0].RoundRobinTotal, 1.5f);  // not added
    EXPECT_FALSE(roundRobinAlreadyAdded(players));

    // Now the points go into the totals as well: 1.5 + 1 = 2.5 for record 1 and 0 + 0.5 for record
    // 4.
    storeRoundRobin(players, order, ResultSort::Net, true);
    EXPECT_FLOAT_EQ(players[0].RoundRobinTotal, 2.5f);
    EXPECT_FLOAT_EQ(players[3].RoundRobinTotal, 0.5f);
    // B lost and added 0 points, but is marked all the same: the mark records that the round was
    // added, not that the total changed.
    EXPECT_EQ(players[1].RoundRobinAdded.str(), "Y");
    // An unmarked field reads as one blank, not as an empty string.
    EXPECT_EQ(players[4].RoundRobinAdded.str(), " ");
    EXPECT_TRUE(roundRobinAlreadyAdded(players));
    // Adding the same round again counts it twice: why the report asks first.
    storeRoundRobin(players, order, ResultSort::Net, true);
    EXPECT_FLOAT_EQ(players[0].RoundRobinTotal, 3.5f);

    // Only one player marked (a file with fewer players than any fixed record) is enough.
    std::vector<PlayerRecord> two = {withScores("A", 80, 70), withScores("B", 82, 72)};
    two[1].RoundRobinAdded = "Y";
    EXPECT_TRUE(roundRobinAlreadyAdded(two));
    std::vector<PlayerRecord> none;
    // The order names five records that an empty player list does not have, so no row may come
    // back.
    EXPECT_TRUE(storeRoundRobin(none, order, ResultSort::Net, true).rows.empty());
}

TEST(SeasonStandings, QuotaHighestFirstOthersLowestAndNoTotalNotListed) {
    std::vector<PlayerRecord> players(4, player("P", "Q"));
    const double gross[] = {250.4, 0, 240.2, 255.0};
    const int quota[] = {80, 0, 95, 80};
    for (std::size_t i = 0; i < 4; ++i) {
        players[i].GrossRoundTotal = gross[i];
        // Each net is 30 below its gross, so a mix-up of the two columns shows in the values
        // checked below.
        players[i].NetRoundTotal = gross[i] - 30;
        players[i].QuotaNetTotal = static_cast<std::int16_t>(quota[i]);
    }
    players[3].Flight = 2;
    auto records = [](const std::vector<SeasonRow>& rows) {
        std::vector<int> out;
        for (const auto& r : rows) out.push_back(r.record);
        return out;
    };
    // Without a flight argument both flights are listed together: 240, 250, 255. Record 2 has a
    // total of 0, which would otherwise come first.
    EXPECT_EQ(records(seasonStandings(players, SeasonCompetition::Standard, ResultSort::Gross)),
              (std::vector<int>{3, 1, 4}));
    // Quota points rank downwards: 95, then the two 80s, expected in record order.
    EXPECT_EQ(records(seasonStandings(players, SeasonCompetition::QuotaPoints, ResultSort::Net)),
              (std::vector<int>{3, 1, 4}));
    // Ranks count within the chosen flight, so record 4 becomes 1. The ranking value is its net,
    // 255 - 30 = 225, and the companion is the other total, the gross 255.
    const auto flight2 = seasonStandings(players, SeasonCompetition::Standard, ResultSort::Net, 2);
    ASSERT_EQ(flight2.size(), 1u);
    EXPECT_EQ(flight2[0].rank, 1);
    EXPECT_EQ(flight2[0].ranking, 225);
    EXPECT_EQ(flight2[0].companion, 255);
}

TEST(SeasonStandings, SeasonalStrokesNeverCountTheTieBreakFractions) {
    // The braces zero the unused slots, so they add nothing when a total is compared with the sum
    // of the slots.
    std::array<double, RoundSlots> rounds{};
    rounds[0] = 80.3;
    rounds[1] = 82.2;
    rounds[2] = 79.45;
    struct Case {
        double total;
        int strokes;
    } cases[] = {
        {80.3 + 82.2 + 79.45, 241},  // the sum of the slots: 80 + 82 + 79, not 241.95 rounded
        {235, 235},                  // a recounted total holds whole strokes already
        {250.4, 250},                // not the sum of the slots: rounded
        {std::nan(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(seasonalStrokes(c.total, rounds), c.strokes) << c.total;

    std::vector<PlayerRecord> players(1, player("P", "Q"));
    players[0].GrossRound = rounds;
    players[0].GrossRoundTotal = 80.3 + 82.2 + 79.45;
    // Only the gross slots are filled, so this net total matches no sum of rounds and is rounded
    // to 201, while the gross beside it gives 241.
    players[0].NetRoundTotal = 200.6;
    const auto rows = seasonStandings(players, SeasonCompetition::Standard, ResultSort::Gross);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].ranking, 241);
    EXPECT_EQ(rows[0].companion, 201);
}

TEST(SeasonStandings, HiddenHoleCountsTheLowestRoundsOnly) {
    PlayerRecord p = player("P", "Q");
    const int hidden[] = {70, 0, 68, 75, 66};
    const double gross[] = {80, 90, 78, 85, 77};
    // Slot 2 has a gross of 90 but no hidden hole score, so it must not count, not even when fewer
    // rounds exist than are asked for.
    for (std::size_t i = 0; i < 5; ++i) {
        p.HiddenHoleRound[i] = static_cast<std::int16_t>(hidden[i]);
        p.GrossRound[i] = gross[i];
        p.GrossRoundTotal += gross[i];
    }
    // The recount overwrites the totals in the record, so each case works on its own copy of p.
    PlayerRecord three = p;
    ASSERT_TRUE(recountHiddenHoleSeason(three, 3));
    EXPECT_EQ(three.HiddenHoleTotal, 204);        // 66 + 68 + 70
    EXPECT_DOUBLE_EQ(three.GrossRoundTotal, 235);  // 77 + 78 + 80: the gross of the counted rounds
    PlayerRecord all = p;
    ASSERT_TRUE(recountHiddenHoleSeason(all, 10));  // fewer rounds than counted: all of them
    // The four rounds with a score add up: 70 + 68 + 75 + 66 = 279.
    EXPECT_EQ(all.HiddenHoleTotal, 279);
    // The paired gross is the whole strokes of the round, the tie-break fraction never adding one.
    PlayerRecord fraction = p;
    // Rounding 80.6 to 81 would make the total 236.
    fraction.GrossRound[0] = 80.6;
    ASSERT_TRUE(recountHiddenHoleSeason(fraction, 3));
    EXPECT_DOUBLE_EQ(fraction.GrossRoundTotal, 235);
    // Pairs come in ascending hidden hole order, from slots 5, 3 and 1, each with the gross of its
    // own round.
    EXPECT_EQ(countedHiddenHoleRounds(p, 3), (std::vector<CountedRound>{{66, 77}, {68, 78}, {70, 80}}));
    PlayerRecord none = player("N", "O");
    // The recount reports false when there is nothing to count: first no hidden hole rounds, then
    // a count of 0.
    EXPECT_FALSE(recountHiddenHoleSeason(none, 3));
    EXPECT_FALSE(recountHiddenHoleSeason(p, 0));
}

// Strokes received, net hole values, the tie-break fraction and the net worked out again.
#include <gtest/gtest.h>

#include "tournament/Scoring.h"
#include "tournament/Strokes.h"
#include "TournamentBuilders.h"

using namespace tournament;
using namespace testing_support;

TEST(Scoring, StrokesReceived) {
    const struct { int h, e, a, r; } cases[] = {
        {12, 12, 18, 1}, {12, 13, 18, 0}, {-2, 1, 18, -1}, {-2, 2, 18, -1}, {-2, 3, 18, 0},
        {20, 2, 18, 2},  {20, 3, 18, 1},  {40, 4, 18, 3},  {40, 5, 18, 2},  {10, 1, 9, 2}, {10, 2, 9, 1}, {0, 1, 18, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(strokesReceived(c.h, c.e, c.a), c.r) << c.h << " on " << c.e << "/" << c.a;
}

TEST(Scoring, NetHolesPlusHandicapAndHoleInOne) {
    std::array<std::int16_t, 18> rankings{};
    for (int i = 0; i < 18; ++i) rankings[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i + 1);
    std::array<std::int16_t, 18> holes{};
    holes.fill(4);
    const auto plus = netHoles(holes, -2, rankings);
    EXPECT_EQ(plus[0], 5);
    EXPECT_EQ(plus[1], 5);
    EXPECT_EQ(plus[2], 4);
    holes[0] = 1;
    EXPECT_EQ(netHoles(holes, 5, rankings)[0], 0) << "a 1 with a stroke nets 0";
    holes[5] = 0;
    EXPECT_EQ(netHoles(holes, -2, rankings)[5], 0) << "an unplayed hole has no net";
    std::array<std::int16_t, 18> nines{};
    for (int i = 0; i < 18; ++i) nines[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i % 9 + 1);
    EXPECT_EQ(rankingScale(nines, 3), 9);
    EXPECT_EQ(rankingScale(rankings, 12), 18);
}

TEST(Scoring, TieBreakFractions) {
    std::array<std::int16_t, 18> holes{};
    holes.fill(4);
    // Hole by hole: 4 x (0.02 + 0.01 + ... 17 weights).
    double expected = 0, w = 0.02;
    for (int i = 0; i < 17; ++i, w /= 2) expected += 4 * w;
    EXPECT_NEAR(tieBreakFraction(holes, false), expected, 1e-12);
    // Retrogression: S1 4, S3 12, S6 24, S9 36.
    EXPECT_NEAR(tieBreakFraction(holes, true), 0.003 * 36 + 0.002 * 24 + 0.001 * 12 + 0.001 * 4, 1e-12);
    EXPECT_LT(tieBreakFraction(holes, true), 0.5);
    EXPECT_EQ(tieBreakFraction({}, true), 0.0);
}

TEST(Scoring, NetRecomputedAfterAHandicapChange) {
    CourseSettingRecord c = setting("S");
    // Ranked 1..18 over the round: odd rankings on the front nine, even on the back.
    for (int i = 0; i < 18; ++i)
        c.MenHcpHole[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i < 9 ? 2 * i + 1 : 2 * (i - 9) + 2);
    PlayerRecord totalOnly = player("T", "O", 12);
    totalOnly.GrossScore = 85;
    recomputeNet(totalOnly, c, false);
    EXPECT_EQ(totalOnly.NetScore, 73) << "total only: gross less handicap, not 0";

    PlayerRecord holes = player("H", "S", 18);
    holes.HoleScore.fill(5);
    holes.GrossScore = 90.5;
    recomputeNet(holes, c, false);
    EXPECT_EQ(holes.NetHoleScore[0], 4);
    std::array<std::int16_t, 18> fours{};
    fours.fill(4);
    EXPECT_NEAR(holes.NetScore, 72 + tieBreakFraction(fours, false), 1e-12) << "the tie-break part is kept";

    PlayerRecord none = player("N", "S", 18);
    recomputeNet(none, c, false);
    EXPECT_EQ(none.NetScore, 0.0) << "no round, nothing to do";
}

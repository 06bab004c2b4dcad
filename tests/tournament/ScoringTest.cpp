// The net of a saved player worked out again after a handicap change.
#include <gtest/gtest.h>

#include "tournament/Scoring.h"
#include "tournament/Strokes.h"
#include "TournamentBuilders.h"

using namespace tournament;
using namespace testing_support;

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
    EXPECT_NEAR(holes.NetScore, 72 + tieBreak(holes.HoleScore, fours, false).net, 1e-12) << "the tie-break part is kept";

    PlayerRecord none = player("N", "S", 18);
    recomputeNet(none, c, false);
    EXPECT_EQ(none.NetScore, 0.0) << "no round, nothing to do";

    PlayerRecord plus = player("P", "S", -2);
    plus.HoleScore.fill(4);
    plus.HoleScore[5] = 0;
    plus.HoleScore[1] = 1;
    plus.GrossScore = 69;
    recomputeNet(plus, c, false);
    EXPECT_EQ(plus.NetHoleScore[0], 5) << "a plus handicap gives a stroke back on the hardest hole";
    EXPECT_EQ(plus.NetHoleScore[5], 0) << "a hole without a score has no net value";
}

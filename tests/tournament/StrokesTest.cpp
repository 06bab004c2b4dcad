// Strokes received per hole, net hole values, total-only rounds, the checks of Save, the
// tie-break fraction in the stored totals and the order it gives, hidden holes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "core/ExchangeSort.h"
#include "support/Doubles.h"
#include "tournament/Strokes.h"

using namespace tournament;

namespace {

// A course ranked 1..18 over the round, and one whose nines are each ranked 1..9.
const HoleArray Ranked18 = {7, 15, 1, 11, 3, 17, 5, 13, 9, 8, 16, 2, 12, 4, 18, 6, 14, 10};
// Each ranking from 1 to 9 appears twice here, once per nine, while Ranked18 holds each of 1 to 18
// once, odd on the front nine and even on the back. A lookup by ranking in this array therefore
// has to say which nine it means.
const HoleArray Ranked9 = {5, 1, 9, 3, 7, 2, 8, 4, 6, 4, 8, 1, 6, 2, 9, 3, 7, 5};

// Fills all 18 holes with one score, so all(4) is a round of 72. HoleArray{} is the opposite case,
// every hole 0, which the tests use for a round without hole scores.
HoleArray all(int v) {
    HoleArray h{};
    h.fill(static_cast<std::int16_t>(v));
    return h;
}

// Returns a hole number from 1 to 18, not an index, so callers subtract 1 before indexing. The
// search starts at firstHole: ranking 1 in Ranked9 is hole 2 from the default start and hole 12
// from hole 10. A ranking that does not occur gives 0, and 0 - 1 cast to size_t would index far
// outside the array, so ask only for rankings the course has.
int holeRankedAs(const HoleArray& rankings, int ranking, int firstHole = 1) {
    for (int h = firstHole; h <= HoleCount; ++h)
        if (rankings[static_cast<std::size_t>(h - 1)] == ranking) return h;
    return 0;
}

}  // namespace

// The handicap is spread in full passes over the scale and the remainder goes to the lowest
// rankings. On scale 18, 37 is two passes and 1 left over, so ranking 1 gets 3 and ranking 2 gets
// 2. On scale 9 the same handicap counts for each nine: 19 is two passes and 1 left, and 30 is
// three passes and 3 left, so even ranking 9 gets 3.
TEST(StrokeAllocation, StrokesReceivedByHandicapRankingAndScale) {
    struct Case {
        int handicap, ranking, scale, strokes;
    } cases[] = {
        // handicap 20 on a course ranked 1..18: the two hardest holes give 2, the rest 1
        {20, 1, 18, 2}, {20, 2, 18, 2}, {20, 3, 18, 1}, {20, 18, 18, 1},
        // handicap 5 on nines ranked 1..9: holes ranked 1 to 5 of each nine
        {5, 1, 9, 1}, {5, 5, 9, 1}, {5, 6, 9, 0}, {5, 9, 9, 0},
        // plus 2: a stroke given back on the holes ranked 1 and 2
        {-2, 1, 18, -1}, {-2, 2, 18, -1}, {-2, 3, 18, 0},
        {0, 1, 18, 0}, {18, 18, 18, 1}, {36, 18, 18, 2}, {37, 1, 18, 3}, {37, 2, 18, 2},
        {19, 1, 9, 3}, {19, 2, 9, 2}, {30, 9, 9, 3},
        // unranked holes give nothing, whatever the handicap
        {10, 0, 18, 0}, {40, 0, 18, 0}, {-2, 0, 18, 0},
    };
    // The three-argument call uses the default rule for plus handicaps, which gives strokes back
    // from ranking 1 upwards. The OnEasiest rule has its own table further down.
    for (const auto& c : cases)
        EXPECT_EQ(strokesReceived(c.handicap, c.ranking, c.scale), c.strokes)
            << "handicap " << c.handicap << " ranking " << c.ranking << " scale " << c.scale;
}

// The scale is 18 or 9 and is found from the rankings of the nine that the given hole belongs to.
// The wrong scale would change the strokes: handicap 5 is worth 10 strokes over a round on nines
// ranked 1 to 9, but 5 on a course ranked 1 to 18.
TEST(StrokeAllocation, ScaleIsTakenPerNine) {
    EXPECT_EQ(rankingScale(Ranked18, 1), 18);
    EXPECT_EQ(rankingScale(Ranked18, 18), 18);
    EXPECT_EQ(rankingScale(Ranked9, 1), 9);
    EXPECT_EQ(rankingScale(Ranked9, 18), 9);
    // Index 12 is hole 13. One ranking above 9 is enough to put holes 10 to 18 on scale 18, while
    // hole 9, on the other nine, stays on 9.
    HoleArray mixed = Ranked9;
    mixed[12] = 14;  // the back nine only is ranked over the round
    EXPECT_EQ(rankingScale(mixed, 9), 9);
    EXPECT_EQ(rankingScale(mixed, 10), 18);
}

// Checks the net total of a whole round first, then single holes, because a total can be right
// with the strokes on the wrong holes. All scores are 4, so a net hole value shows directly how
// many strokes the hole received.
TEST(StrokeAllocation, WholeRoundsOfTheExamples) {
    struct Case {
        const char* name;
        int handicap;
        const HoleArray* rankings;
        // 72 less the strokes received over the round. Handicap 5 on Ranked9 takes off 10, since
        // the holes ranked 1 to 5 occur on both nines; plus 2 adds 2.
        int netTotal;  // all fours
    } cases[] = {
        {"20 on 1..18", 20, &Ranked18, 72 - 20},
        {"5 on nines 1..9", 5, &Ranked9, 72 - 10},
        {"plus 2 on 1..18", -2, &Ranked18, 72 + 2},
        {"scratch", 0, &Ranked18, 72},
    };
    for (const auto& c : cases) {
        RoundNet r = netRound(all(4), c.handicap, *c.rankings, false);
        EXPECT_EQ(r.netTotal, c.netTotal) << c.name;
        EXPECT_TRUE(r.unrankedHoles.empty()) << c.name;
    }
    // Handicap 20 leaves 2 after one stroke on each hole, so the holes ranked 1 and 2 net 4 - 2 =
    // 2 and the hole ranked 3 nets 4 - 1 = 3.
    RoundNet twenty = netRound(all(4), 20, Ranked18, false);
    EXPECT_EQ(twenty.netHoles[static_cast<std::size_t>(holeRankedAs(Ranked18, 1) - 1)], 2);  // a 4 on the hole ranked 1 nets 2
    EXPECT_EQ(twenty.netHoles[static_cast<std::size_t>(holeRankedAs(Ranked18, 2) - 1)], 2);
    EXPECT_EQ(twenty.netHoles[static_cast<std::size_t>(holeRankedAs(Ranked18, 3) - 1)], 3);

    // Each ranking is looked up twice, from hole 1 and from hole 10, so both nines must show a
    // stroke on rankings 1 to 5 and none on 6 to 9.
    RoundNet five = netRound(all(4), 5, Ranked9, false);
    for (int ranking = 1; ranking <= 9; ++ranking) {
        const int expected = ranking <= 5 ? 3 : 4;
        EXPECT_EQ(five.netHoles[static_cast<std::size_t>(holeRankedAs(Ranked9, ranking) - 1)], expected);
        EXPECT_EQ(five.netHoles[static_cast<std::size_t>(holeRankedAs(Ranked9, ranking, 10) - 1)], expected);
    }

    // A plus handicap raises the net value: the holes ranked 1 and 2 go from 4 to 5.
    RoundNet plus = netRound(all(4), -2, Ranked18, false);
    EXPECT_EQ(plus.netHoles[static_cast<std::size_t>(holeRankedAs(Ranked18, 1) - 1)], 5);
    EXPECT_EQ(plus.netHoles[static_cast<std::size_t>(holeRankedAs(Ranked18, 2) - 1)], 5);
}

// With OnEasiest a plus handicap counts down from the top of the scale. On scale 18, -2 reaches
// rankings 18 and 17 and leaves 16 alone; on scale 9, -3 reaches 9, 8 and 7. The rule touches
// negative handicaps only: 5 and 20 still give their strokes from ranking 1.
TEST(StrokeAllocation, UnderTheWorldHandicapSystemPlusHandicapsGiveStrokesBackFromTheEasiestHole) {
    struct Case {
        int handicap, ranking, scale, strokes;
    } cases[] = {
        {-2, 18, 18, -1}, {-2, 17, 18, -1}, {-2, 16, 18, 0}, {-2, 1, 18, 0},
        {-1, 9, 9, -1}, {-1, 8, 9, 0}, {-3, 7, 9, -1}, {-3, 6, 9, 0},
        {-2, 0, 18, 0},                                        // unranked: nothing either way
        {5, 5, 18, 1}, {5, 6, 18, 0}, {20, 2, 18, 2}, {0, 18, 18, 0},  // handicaps from 0 up as before
    };
    for (const auto& c : cases)
        EXPECT_EQ(strokesReceived(c.handicap, c.ranking, c.scale, PlusStrokes::OnEasiest), c.strokes)
            << "handicap " << c.handicap << " ranking " << c.ranking << " scale " << c.scale;

    // The same rule passed through netRound. Only where the two strokes fall differs from the
    // default rule, so the total is 74 under both.
    const RoundNet plus = netRound(all(4), -2, Ranked18, false, PlusStrokes::OnEasiest);
    for (int ranking = 1; ranking <= 18; ++ranking)
        EXPECT_EQ(plus.netHoles[static_cast<std::size_t>(holeRankedAs(Ranked18, ranking) - 1)], ranking >= 17 ? 5 : 4)
            << ranking;
    EXPECT_EQ(plus.netTotal, 18 * 4 + 2);
}

// A net value of 0 has several meanings here: an ace with a stroke, an unplayed hole, or a lady's
// score on an unranked hole. Only the last also sets the unranked flag. A man keeps his gross
// score on an unranked hole, whatever his handicap, but is flagged too.
TEST(StrokeAllocation, NetValueOfOneHole) {
    HoleArray unrankedFirst = Ranked18;
    // Ranking 0 means the hole has no ranking. Hole 1 loses its 7 here, and the other 17 holes
    // keep theirs.
    unrankedFirst[0] = 0;
    // This is hole 3. The cases with a stroke rely on it: handicap 10 gives it one stroke and
    // handicap 20 two.
    const int hardest = holeRankedAs(Ranked18, 1);
    struct Case {
        const char* name;
        int strokes, handicap;
        const HoleArray* rankings;
        int hole;
        bool lady;
        int value;
        bool unranked;
    } cases[] = {
        {"ace with a stroke nets 0", 1, 10, &Ranked18, hardest, false, 0, false},
        {"two strokes on a 2", 2, 20, &Ranked18, hardest, false, 0, false},
        {"no stroke", 4, 0, &Ranked18, hardest, false, 4, false},
        {"unplayed hole, plus handicap", 0, -2, &Ranked18, hardest, false, 0, false},
        {"unplayed hole, stroke received", 0, 20, &Ranked18, hardest, true, 0, false},
        {"lady on an unranked hole: no net value", 5, 10, &unrankedFirst, 1, true, 0, true},
        {"man on an unranked hole: no stroke", 5, 10, &unrankedFirst, 1, false, 5, true},
        {"man with 30 on an unranked hole", 5, 30, &unrankedFirst, 1, false, 5, true},
        {"plus handicap on an unranked hole", 5, -2, &unrankedFirst, 1, false, 5, true},
        {"unplayed unranked hole: no warning", 0, 10, &unrankedFirst, 1, false, 0, false},
    };
    for (const auto& c : cases) {
        HoleNet n = holeNet(c.strokes, c.handicap, *c.rankings, c.hole, c.lady);
        EXPECT_EQ(n.value, c.value) << c.name;
        EXPECT_EQ(n.unranked, c.unranked) << c.name;
    }
    // The same rule over a whole round for a lady. The unranked hole is listed by its number, 1,
    // and its net value is at index 0.
    RoundNet r = netRound(all(5), 10, unrankedFirst, true);
    EXPECT_EQ(r.unrankedHoles, std::vector<int>{1});
    EXPECT_EQ(r.netHoles[0], 0);
}

// The net is worked out again from the gross and the new handicap, and any tie-break fraction in
// the stored gross is dropped: 72.172 with handicap 20 becomes exactly 52.0, not 52.172.
TEST(StrokeAllocation, HandicapChangedAfterSaving) {
    // Hole by hole: the net values follow the new handicap; no fraction.
    Rescored r = rescoreForHandicap(all(4), 72.172, 20, Ranked18, false);
    EXPECT_EQ(r.NetScore, 52.0);
    EXPECT_EQ(r.NetHoleScore[static_cast<std::size_t>(holeRankedAs(Ranked18, 1) - 1)], 2);
    // Total only: the gross strokes less the new handicap, not 0 for want of holes.
    Rescored t = rescoreForHandicap(HoleArray{}, 85, 10, Ranked18, false);
    // 85 - 10. The net holes stay all 0, so the round remains a total-only one.
    EXPECT_EQ(t.NetScore, 75.0);
    EXPECT_EQ(t.NetHoleScore, HoleArray{});
    // Index 4 is hole 5. Rescoring reports unranked holes just as netRound does.
    HoleArray unranked = Ranked18;
    unranked[4] = 0;
    EXPECT_EQ(rescoreForHandicap(all(4), 72, 10, unranked, true).unrankedHoles, std::vector<int>{5});
}

// A hole takes at most 19, a total is held to 0 to 200, and putts stop at 99. The cursor rule
// depends on the 19: a typed 1 may be the first digit of 10 to 19, so the cursor stays, while 4 or
// 12 can't grow into another accepted value and moves on. A 0 also stays. After hole 18 the next
// stop is the Save button.
TEST(ScoreEntry, BoxLimitsAndCursor) {
    EXPECT_TRUE(holeValueAccepted(19));
    EXPECT_FALSE(holeValueAccepted(20));
    EXPECT_EQ(clampTotal(250), 200);
    EXPECT_EQ(clampTotal(-3), 0);
    EXPECT_EQ(clampTotal(85), 85);
    EXPECT_EQ(clampPutts(120), 99);
    EXPECT_EQ(clampPutts(31), 31);
    struct Case {
        int hole, value;
        HoleAdvance advance;
    } cases[] = {
        {1, 1, HoleAdvance::Stay},       {1, 4, HoleAdvance::NextHole},    {9, 12, HoleAdvance::NextHole},
        {17, 2, HoleAdvance::NextHole},  {18, 1, HoleAdvance::Stay},       {18, 5, HoleAdvance::SaveButton},
        {3, 0, HoleAdvance::Stay},
    };
    for (const auto& c : cases)
        EXPECT_EQ(advanceAfterTyping(c.hole, c.value), c.advance) << "hole " << c.hole << " value " << c.value;
}

// TOT of a round with hole scores is their sum, however high and whatever was typed over it, so a
// stored gross always equals its holes; a total typed alone is held to 0..200.
TEST(ScoreEntry, TheTotalOfAHoleByHoleRoundIsItsHolesAndOnlyATotalAloneIsHeld) {
    // Eight holes of 4, so the total is 32 even with 250 typed. 18 holes of 12 give 216, above the
    // 200 limit, and still count in full; the limit applies only when every hole is 0.
    HoleArray front{};
    for (std::size_t h = 0; h < 8; ++h) front[h] = 4;
    const struct {
        HoleArray holes;
        int typed, total;
    } cases[] = {
        {all(12), 0, 216},   {all(12), 200, 216}, {all(19), 0, 342}, {front, 250, 32},
        {HoleArray{}, 250, 200}, {HoleArray{}, -3, 0}, {HoleArray{}, 85, 85},
    };
    for (const auto& c : cases) EXPECT_EQ(roundTotal(c.holes, c.typed), c.total) << c.typed;
}

// The net of a typed total is the total less the handicap, 85 - 12 = 73, and a plus handicap adds,
// 70 + 2 = 72. It is given only when no hole is filled and the total is above 0.
TEST(ScoreEntry, TotalOnlyNetAndClear) {
    int net = -1;
    EXPECT_TRUE(totalOnlyNet(HoleArray{}, 85, 12, net));
    EXPECT_EQ(net, 73);
    EXPECT_TRUE(totalOnlyNet(HoleArray{}, 70, -2, net));
    EXPECT_EQ(net, 72);

    HoleArray front{};
    front[0] = 4;
    HoleArray back{};
    back[9] = 4;
    // The -1 shows that a refused call leaves net untouched. One score on either nine is enough to
    // refuse, so both nines are tried, and a total of 0 is refused as well.
    net = -1;
    EXPECT_FALSE(totalOnlyNet(front, 85, 12, net));
    EXPECT_FALSE(totalOnlyNet(back, 85, 12, net));
    EXPECT_FALSE(totalOnlyNet(HoleArray{}, 0, 12, net));
    EXPECT_EQ(net, -1);

    // Clearing needs at least one hole score. Only the holes are passed in, so a typed total has
    // no say in it.
    EXPECT_FALSE(clearAllowed(HoleArray{}));
    EXPECT_TRUE(clearAllowed(front));
    EXPECT_TRUE(clearAllowed(back));
}

// A nine may be empty or complete, but not partly filled. A partly filled one is refused with the
// number of its empty hole; the other outcomes report missing hole 0. Holes without a total are
// not saved either.
TEST(ScoreEntry, SaveChecksTheNines) {
    // Gives a 4 to the holes from..to, both included, except skip. The default skip of 0 matches
    // no hole number.
    auto holes = [](int from, int to, int skip = 0) {
        HoleArray h{};
        for (int i = from; i <= to; ++i)
            if (i != skip) h[static_cast<std::size_t>(i - 1)] = 4;
        return h;
    };
    struct Case {
        const char* name;
        HoleArray holeScores;
        int total;
        SaveOutcome outcome;
        int missingHole;
    } cases[] = {
        {"holes 1 to 8, hole 9 empty", holes(1, 8), 32, SaveOutcome::IncompleteNine, 9},
        {"back nine without hole 14", holes(1, 18, 14), 68, SaveOutcome::IncompleteNine, 14},
        {"front nine without its first hole", holes(2, 9), 32, SaveOutcome::IncompleteNine, 1},
        {"total empty", holes(1, 18), 0, SaveOutcome::NothingToSave, 0},
        {"total only", HoleArray{}, 85, SaveOutcome::Saved, 0},
        {"front nine only", holes(1, 9), 36, SaveOutcome::Saved, 0},
        {"back nine only", holes(10, 18), 36, SaveOutcome::Saved, 0},
        {"eighteen holes", holes(1, 18), 72, SaveOutcome::Saved, 0},
    };
    for (const auto& c : cases) {
        EnteredScore e;
        e.holeScores = c.holeScores;
        e.total = c.total;
        e.net = c.total;
        ScoreSave s = saveScore(e, false);
        EXPECT_EQ(s.outcome, c.outcome) << c.name;
        EXPECT_EQ(s.missingHole, c.missingHole) << c.name;
    }
}

// Without hole scores there is nothing to build a tie-break fraction from, so both methods store
// exactly 85.0 and 73.0, and the hole arrays stay all 0.
TEST(ScoreEntry, TotalOnlySaveStoresTheTotalsAsTheyAre) {
    EnteredScore e;
    e.total = 85;
    ASSERT_TRUE(totalOnlyNet(e.holeScores, e.total, 12, e.net));
    e.putts = 33;
    for (bool clga : {false, true}) {
        ScoreSave s = saveScore(e, clga);
        ASSERT_EQ(s.outcome, SaveOutcome::Saved);
        EXPECT_EQ(s.GrossScore, 85.0);
        EXPECT_EQ(s.NetScore, 73.0);
        EXPECT_EQ(s.TotalPutts, 33);
        EXPECT_EQ(s.HoleScore, HoleArray{});
        EXPECT_EQ(s.NetHoleScore, HoleArray{});
    }
}

// The last holes are those of the last nine played, so a round with only the front nine gets the
// same 0.172 by retrogression as a full one. Hole by hole, the weights start at 0.02 and halve
// with each earlier hole, leaving out hole 1. Holes 18 to 2 are 17 weights adding up to 0.04 * (1
// - 1/2^17); holes 9 to 2 are 8 weights, 0.04 * (1 - 1/2^8).
TEST(TieBreak, FractionOfTheLastHoles) {
    HoleArray fours = all(4), threes = all(3);
    HoleArray frontOnly{};
    for (std::size_t i = 0; i < 9; ++i) frontOnly[i] = 4;
    HoleArray lastTwo{};
    lastTwo[16] = 3;
    lastTwo[17] = 5;
    HoleArray firstOnly{};
    firstOnly[0] = 4;
    struct Case {
        const char* name;
        HoleArray gross, net;
        bool clga;
        double grossFraction, netFraction;
    } cases[] = {
        // S1 4, S3 12, S6 24, S9 36 and 3, 9, 18, 27
        {"retrogression, all fours", fours, threes, true, 0.172, 0.129},
        {"retrogression, two holes played", lastTwo, lastTwo, true, 0.005, 0.005},
        {"retrogression, front nine", frontOnly, frontOnly, true, 0.172, 0.172},
        // 0.02 + 0.01 + ... over holes 18 down to 2
        {"hole by hole, all fours", fours, threes, false, 4 * 0.04 * (1 - 1.0 / 131072), 3 * 0.04 * (1 - 1.0 / 131072)},
        {"hole by hole, front nine: hole 9 weighs 0.02", frontOnly, frontOnly, false, 4 * 0.04 * (1 - 1.0 / 256),
         4 * 0.04 * (1 - 1.0 / 256)},
        {"hole by hole, last two", lastTwo, lastTwo, false, 5 * 0.02 + 3 * 0.01, 5 * 0.02 + 3 * 0.01},
        {"hole by hole never weighs hole 1", firstOnly, firstOnly, false, 0, 0},
        {"nothing played", HoleArray{}, HoleArray{}, true, 0, 0},
    };
    for (const auto& c : cases) {
        TieBreak t = tieBreak(c.gross, c.net, c.clga);
        // The weights are not exact in binary, so the fractions are compared within 1e-12 rather
        // than for equality.
        EXPECT_NEAR(t.gross, c.grossFraction, 1e-12) << c.name;
        EXPECT_NEAR(t.net, c.netFraction, 1e-12) << c.name;
    }
}

// Both rounds total 72, so only the fraction can separate them. Hole by hole, a's 3 on the last
// hole makes its fraction 0.02 smaller, and the 5 on the first hole costs nothing because hole 1
// has no weight. The stored totals must differ while the strokes shown stay 72.
TEST(TieBreak, LowerLastHolesRankFirstAmongEqualTotals) {
    for (bool clga : {false, true}) {
        EnteredScore a, b;
        a.holeScores = b.holeScores = all(4);
        a.holeScores[17] = 3;  // a 3 on the last hole ...
        a.holeScores[0] = 5;   // ... and a 5 on the first: the same 72
        a.total = b.total = 72;
        a.netHoles = a.holeScores;
        b.netHoles = b.holeScores;
        a.net = b.net = 72;
        ScoreSave sa = saveScore(a, clga), sb = saveScore(b, clga);
        EXPECT_LT(sa.GrossScore, sb.GrossScore) << clga;
        EXPECT_LT(sa.NetScore, sb.NetScore) << clga;
        EXPECT_EQ(wholeStrokes(sa.GrossScore), 72);
        EXPECT_EQ(wholeStrokes(sb.GrossScore), 72);
    }
}

TEST(TieBreak, LargeFractionNeverAddsAShownStroke) {
    // 19s everywhere: the fraction passes 0.5, so rounding the stored total would show 343.
    EnteredScore e;
    // Hole by hole this gives about 19 * 0.04 = 0.76. wholeStrokes must therefore drop the
    // fraction instead of rounding it.
    e.holeScores = e.netHoles = all(19);
    e.total = e.net = 342;
    for (bool clga : {false, true}) {
        ScoreSave s = saveScore(e, clga);
        EXPECT_GT(s.GrossScore - 342, 0.5) << clga;
        EXPECT_EQ(wholeStrokes(s.GrossScore), 342) << clga;
        EXPECT_EQ(wholeStrokes(s.NetScore), 342) << clga;
    }
    EXPECT_EQ(wholeStrokes(73.0), 73);
    EXPECT_EQ(wholeStrokes(0.0), 0);
    // Converting NaN or a value beyond the range of int to int is undefined in C++, so
    // wholeStrokes has to handle both before the conversion: NaN becomes 0 and 1e300 is held to
    // 1000000.
    EXPECT_EQ(wholeStrokes(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(wholeStrokes(1e300), 1000000);
}

TEST(TieBreak, IdenticalPatternsStoreIdenticalTotalsInExchangeSortOrder) {
    // Records 1..4: 86, then two players with the very same holes (85), then 84.
    auto round = [](int extraOnFirst) {
        EnteredScore e;
        e.holeScores = all(5);
        // Odd indexes are the even holes: nine 5s and nine 4s make 81. The extra strokes go on
        // hole 1, outside the last nine and without weight hole by hole, so the four rounds have
        // the same fraction and differ by whole strokes only.
        for (std::size_t i = 1; i < 18; i += 2) e.holeScores[i] = 4;  // 81
        e.holeScores[0] = static_cast<std::int16_t>(e.holeScores[0] + extraOnFirst);
        e.total = sumHoles(e.holeScores);
        RoundNet n = netRound(e.holeScores, 12, Ranked18, false);
        e.netHoles = n.netHoles;
        e.net = n.netTotal;
        return e;
    };
    for (bool clga : {false, true}) {
        std::vector<ScoreSave> saved = {saveScore(round(5), clga), saveScore(round(4), clga),
                                        saveScore(round(4), clga), saveScore(round(3), clga)};
        for (const auto& s : saved) ASSERT_EQ(s.outcome, SaveOutcome::Saved);
        // The bytes are compared because the sort below compares the stored doubles directly. A
        // difference in the last bit would turn the tie into an order of its own.
        EXPECT_EQ(std::memcmp(&saved[1].GrossScore, &saved[2].GrossScore, sizeof(double)), 0);
        EXPECT_EQ(std::memcmp(&saved[1].NetScore, &saved[2].NetScore, sizeof(double)), 0);

        for (bool net : {false, true}) {
            std::vector<std::pair<int, double>> index;
            for (int r = 1; r <= 4; ++r)
                index.push_back({r, net ? saved[static_cast<std::size_t>(r - 1)].NetScore
                                        : saved[static_cast<std::size_t>(r - 1)].GrossScore});
            // Swaps when the earlier total is larger, so the lowest comes first. Comparing each
            // position with all later ones, the records go 1234, 2134, 4132, 4312, 4321: record 2
            // is swapped to the end before record 3 moves up.
            core::exchangeSort(index, [](const auto& a, const auto& b) { return a.second > b.second; });
            std::vector<int> order;
            for (const auto& e : index) order.push_back(e.first);
            // The exchange sort moves record 3 ahead of its equal record 2 (a stable sort would not).
            EXPECT_EQ(order, (std::vector<int>{4, 3, 2, 1})) << "clga " << clga << " net " << net;
        }
    }
}

// Boxes 0 to 2 take holes 1 to 9 and boxes 3 to 5 take holes 10 to 18. A minus sign is dropped, so
// -7 becomes 7. A hole of the other nine, or above 18, is refused with value 0; a typed 0 gives
// the same value but is accepted.
TEST(HiddenHoles, BoxesTakeTheirOwnNine) {
    struct Case {
        int typed, box, value;
        bool accepted;
    } cases[] = {
        {-7, 0, 7, true}, {7, 2, 7, true},   {12, 0, 0, false}, {12, 3, 12, true}, {-18, 5, 18, true},
        {7, 4, 0, false}, {19, 5, 0, false}, {0, 1, 0, true},   {9, 1, 9, true},   {10, 3, 10, true},
    };
    for (const auto& c : cases) {
        HiddenHoleEntry e = hiddenHoleFromTyped(c.typed, c.box);
        EXPECT_EQ(e.value, c.value) << c.typed << " in box " << c.box;
        EXPECT_EQ(e.accepted, c.accepted) << c.typed << " in box " << c.box;
    }
}

// The draw must end with three different holes even when the generator repeats one value, so it
// can't simply draw again until a new hole turns up. 0.0 and 0.999 try both ends of the range.
TEST(HiddenHoles, DrawsThreeDifferentHolesPerNineAscending) {
    const std::vector<std::vector<double>> sequences = {
        {},  // the test double's constant 0.5, as a generator stuck on one value
        {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
        {0.999, 0.999, 0.999, 0.999, 0.999, 0.999},
        {0.1, 0.7, 0.4, 0.9, 0.2, 0.5},
    };
    for (const auto& seq : sequences) {
        testing_support::FixedRandom random;
        random.values.assign(seq.begin(), seq.end());
        auto holes = drawHiddenHoles(random);
        for (int nine = 0; nine < 2; ++nine) {
            std::set<int> distinct;
            for (int k = 0; k < 3; ++k) {
                // The first three entries belong to holes 1 to 9 and the last three to holes 10 to
                // 18.
                int h = holes[static_cast<std::size_t>(3 * nine + k)];
                EXPECT_GE(h, 1 + 9 * nine);
                EXPECT_LE(h, 9 + 9 * nine);
                distinct.insert(h);
            }
            // The set is needed besides the order check, since is_sorted also accepts equal
            // neighbours.
            EXPECT_EQ(distinct.size(), 3u);
            EXPECT_TRUE(std::is_sorted(holes.begin() + 3 * nine, holes.begin() + 3 * nine + 3));
        }
    }
    testing_support::FixedRandom constant;
    // Drawing from the holes still left gives this result: 0.5 of nine holes picks hole 5, 0.5 of
    // the remaining eight picks 6, and 0.5 of seven picks 4. Sorted, that is 4, 5, 6, and 9 more
    // on each for the back nine.
    EXPECT_EQ(drawHiddenHoles(constant), (std::array<int, 6>{4, 5, 6, 13, 14, 15}));
}

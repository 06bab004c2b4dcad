// Callaway deductions by the 18- and 9-hole tables, the Callaway order, and Hidden Hole handicaps.
#include <gtest/gtest.h>

#include "CompetitionBuilders.h"
#include "support/Doubles.h"
#include "tournament/Callaway.h"

using namespace tournament;
using namespace testing_support;

namespace {

// Works out Callaway and Hidden Hole results for hand-made rounds and checks them from the single
// figure up to the saved file. Rounds are built with withHole, which counts holes from 1 and
// changes its own copy of the array, so a base round can be reused. callawayFor and
// hiddenHoleStrokes judge one round; computeCallaway and computeHiddenHole rank a whole field
// without changing it. The store functions then write the figures into the player records and
// return the record numbers they touched, which saveCompetitionFields takes to write the
// tournament file.
HoleArray withHole(HoleArray h, int hole, int value) {
    h[static_cast<std::size_t>(hole - 1)] = static_cast<std::int16_t>(value);
    return h;
}

}  // namespace

TEST(Callaway, TableCases) {
    // 73: hole 1 a 7, holes 2-17 4s, hole 18 a 2. 140: six 10s on par 5, ten 6s, 10 and 10 on 17 and 18.
    const HoleArray a73 = withHole(withHole(allHoles(4), 1, 7), 18, 2);
    HoleArray a140 = allHoles(6);
    for (int h : {1, 2, 3, 4, 5, 6, 17, 18}) a140 = withHole(a140, h, 10);
    // Back nine only, hole 18 the worst: it is never deducted.
    HoleArray back{};
    for (int h = 10; h <= 17; ++h) back = withHole(back, h, 5);
    back = withHole(back, 18, 9);
    // Front nine of 37: eight 4s and a 5.
    const HoleArray front37 = holes({4, 4, 4, 5, 4, 4, 4, 4, 4});
    // Holes 1-17 played, hole 18 not: the 9-hole table, capped at 25.
    HoleArray no18 = allHoles(8);
    // Index 17 is hole 18. Seventeen 8s on par 4 are exactly double par, so all 136 strokes stand
    // and the reduction is 0.
    no18[17] = 0;
    // A hole counts at most double its par: in the first case the 10 on a par 4 becomes 8, so 95
    // strokes become 93 with a reduction of 2. The deduction is rounded with halves going up, 15.5
    // to 16 and 6.5 to 7. The net is the adjusted gross less the rounded deduction, plus 0.002 for
    // each unrounded stroke deducted: 93 - 16 + 0.031 = 77.031.
    const struct {
        const char* name;
        HoleArray scores;
        int pars;
        int adjusted, reduction;
        double deduction;
        int callawayDeduction;
        double net;
        bool eighteen;
    } cases[] = {
        {"93 with a 10 on a par 4", withHole(allHoles(5), 3, 10), 4, 93, 2, 15.5, 16, 77.031, true},
        {"73, worst hole 7", a73, 4, 73, 0, 2, 2, 71.004, true},
        {"72 or less", allHoles(4), 4, 72, 0, 0, 0, 72, true},
        {"140 capped at 50", a140, 5, 140, 0, 50, 50, 90.1, true},
        {"back nine, hole 18 not eligible", back, 4, 48, 1, 6.5, 7, 41.013, false},
        {"nine holes of 37", front37, 4, 37, 0, 0.75, 1, 36.0015, false},
        {"no hole 18: 9-hole table, capped at 25", no18, 4, 136, 0, 25, 25, 111.05, false},
    };
    for (const auto& c : cases) {
        const CallawayFigures f = callawayFor(c.scores, allHoles(c.pars));
        EXPECT_EQ(f.adjustedGross, c.adjusted) << c.name;
        EXPECT_EQ(f.DoubleParReduction, c.reduction) << c.name;
        // Deductions are halves and quarters, which a double holds exactly; the thousandths in the
        // net are not exact and get a margin.
        EXPECT_DOUBLE_EQ(f.deduction, c.deduction) << c.name;
        EXPECT_EQ(f.CallawayDeduction, c.callawayDeduction) << c.name;
        EXPECT_NEAR(f.CallawayNet, c.net, 1e-9) << c.name;
        EXPECT_EQ(f.eighteenHoles, c.eighteen) << c.name;
    }
}

TEST(Callaway, BandsOfTheEighteenHoleTable) {
    // Worst holes 8, 7, 6, 6, 5, 5 (holes 1-6), the rest 4s or 3s to make A; 17 and 18 never count.
    auto round = [](int a) {
        HoleArray h = holes({8, 7, 6, 6, 5, 5});
        // The six fixed holes add up to 37, and the other twelve share what is left of the wanted
        // total.
        int rest = a - 37;
        for (std::size_t i = 6; i < 18; ++i) {
            const int left = static_cast<int>(18 - i);
            // Dividing by the holes still to fill spreads the remainder to the end: for 76, 39
            // strokes become nine 3s and then three 4s. For 98, 61 strokes give eleven 5s and a 6
            // on hole 18, so the three worst holes remain 8, 7 and 6.
            h[i] = static_cast<std::int16_t>(rest / left);
            rest -= h[i];
        }
        return h;
    };
    const struct { int a; double d; } cases[] = {
        {76, 6},           // W1 - 2
        {80, 10},          // W1 + 2
        {83, 8 + 3.5},     // W1 + W2/2
        {88, 15},          // W1 + W2
        {98, 21},          // W1 + W2 + W3
    };
    for (const auto& c : cases) {
        const HoleArray h = round(c.a);
        // With par 5 everywhere the double-par limit is 10, so the 8 on hole 1 is not cut and the
        // expected deductions hold.
        EXPECT_DOUBLE_EQ(callawayFor(h, allHoles(5)).deduction, c.d) << c.a;
    }
}

TEST(Callaway, OrderBreaksTiesByTheSmallerDeduction) {
    // Both net 77: the second player's deduction is 15 (D 14.5), the first's 16 (D 15.5).
    HoleArray y = withHole(withHole(allHoles(5), 3, 8), 5, 4);
    std::vector<PlayerRecord> players{
        scoredPlayer("Long", "Al", withHole(allHoles(5), 3, 10)),
        scoredPlayer("Short", "Bo", y),
        player("Cleared", "Cy"),
    };
    const CallawayResult r = computeCallaway(players, setting("Course"));
    ASSERT_EQ(r.order.size(), 2u);
    // Records are numbered from 1. The nets are 92 - 15 + 0.029 and 93 - 16 + 0.031, so the
    // fraction alone puts record 2 ahead.
    EXPECT_EQ(r.order[0].record, 2);
    EXPECT_NEAR(r.order[0].total, 77.029, 1e-9);
    EXPECT_EQ(r.order[1].record, 1);

    // Storing goes into a copy, so the untouched third player can be compared with the original
    // byte for byte.
    std::vector<PlayerRecord> stored = players;
    // Record numbers come back in record order, not in ranking order.
    EXPECT_EQ(storeCallaway(r, stored), (std::vector<int>{1, 2}));
    EXPECT_EQ(stored[0].CallawayDeduction, 16);
    EXPECT_EQ(stored[0].DoubleParReduction, 2);
    EXPECT_EQ(callawayNetShown(stored[0]), 77);
    EXPECT_EQ(stored[1].CallawayDeduction, 15);
    EXPECT_EQ(stored[2].encode(), players[2].encode()) << "a player without a score is not touched";
}

TEST(Callaway, TotalOnlyRoundIsLeftOutAndNamed) {
    PlayerRecord totalOnly = player("Total", "Tom");
    // A gross is set without hole scores; scoredPlayer would fill the holes and make this an
    // ordinary round.
    totalOnly.GrossScore = 85;
    totalOnly.CallawayNet = 61;  // from an earlier run
    totalOnly.CallawayDeduction = 24;
    std::vector<PlayerRecord> players{scoredPlayer("Long", "Al", allHoles(5)), totalOnly};
    const CallawayResult r = computeCallaway(players, setting("Course"));
    ASSERT_EQ(r.order.size(), 1u) << "a net of 0 would top the list";
    EXPECT_EQ(r.order[0].record, 1);
    EXPECT_EQ(r.totalOnly, (std::vector<int>{2}));
    // Record 2 is returned although it is not ranked, because its old net of 61 and deduction of
    // 24 have to be overwritten with 0.
    EXPECT_EQ(storeCallaway(r, players), (std::vector<int>{1, 2}));
    EXPECT_EQ(players[1].CallawayNet, 0);
    EXPECT_EQ(players[1].CallawayDeduction, 0);

    const auto lines = totalOnlyLines(r, players);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].text, "  NO CALLAWAY SCORE - TOTAL ONLY, NO HOLE SCORES:");
    EXPECT_TRUE(lines[1].bold);
    EXPECT_EQ(lines[2].text, "     Total Tom");
    const auto rows = totalOnlyRows(r, players);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2][2], " Total Tom");
    EXPECT_EQ(rows[2][4], "85");
}

TEST(HiddenHole, StrokesOnTheHiddenHoles) {
    // Hole 3: a 9 on a par 4 counts 4. Hole 7: under par counts 0. Hole 12: a bogey, 1.
    // 0, 25 and -3 are no holes.
    HoleArray scores = allHoles(4);
    scores[2] = 9;
    scores[6] = 3;
    scores[11] = 5;
    const std::array<std::int16_t, 6> hidden{3, 7, 0, 12, 25, -3};
    // Hole 3 is 5 over par but limited to double par, 8 - 4 = 4; with 0 from hole 7 and 1 from
    // hole 12 the sum is 5.
    EXPECT_EQ(hiddenHoleStrokes(scores, allHoles(4), hidden), 5);
    HoleArray unplayed = scores;
    unplayed[11] = 0;
    EXPECT_EQ(hiddenHoleStrokes(unplayed, allHoles(4), hidden), 4) << "a hole without a score gives 0";

    // The product is rounded to a whole handicap, halves going up: 2.5 gives 3, while 2.8 x 3 =
    // 8.4 gives 8.
    const struct { double multiplier; int strokes, handicap; } cases[] = {
        {2.5, 1, 3}, {2.5, 2, 5}, {3, 5, 15}, {2.8f, 3, 8}, {0, 9, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hiddenHoleHandicap(c.multiplier, c.strokes), c.handicap) << c.multiplier << " x " << c.strokes;
}

TEST(HiddenHole, NetOrderAndShownNet) {
    TournamentSettingsRecord settings = TournamentSettingsRecord::blank();
    settings.HandicapMultiplier = 4;
    settings.HiddenHole = {1, 2, 3, 10, 11, 12};
    // A man with 10 strokes on the hidden holes: handicap 40, net 0.56 above gross - 40.
    HoleArray man = allHoles(6);
    // The twelve other holes make 48 and the hidden ones 5 + 5 + 6 + 6 + 6 + 6 = 34, a gross of
    // 82.
    for (int h : {4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 18}) man[static_cast<std::size_t>(h - 1)] = 4;
    man[0] = 5;
    man[1] = 5;
    PlayerRecord m = scoredPlayer("Man", "Max", man);  // 6 holes: 2 + 2 + 2 + 2 + 1 + 1 = 10 strokes
    m.GrossScore += 0.004;  // the tie-break fraction of score entry
    // A lady (pars 5) with the same strokes on her pars gets nothing added.
    HoleArray lady = allHoles(5);
    for (int h : {1, 2, 3, 10, 11, 12}) lady[static_cast<std::size_t>(h - 1)] = 7;
    PlayerRecord l = scoredPlayer("Lady", "Liz", lady, 1);
    PlayerRecord out = scoredPlayer("Out", "Oz", allHoles(4));
    out.InCompetition = "N";
    out.HiddenHoleHandicap = 9;  // from a run while still in competition
    out.HiddenHoleNet = 63;
    std::vector<PlayerRecord> players{m, l, out};

    const HiddenHoleResult r = computeHiddenHole(players, grossIndexOf(players), settings, setting("Course"));
    ASSERT_EQ(r.figures.size(), 2u) << "a player not in competition gets no result";
    // The order of figures is not taken for granted, so each player is found by record number.
    const HiddenHoleFigures& fm = r.figures[0].record == 1 ? r.figures[0] : r.figures[1];
    const HiddenHoleFigures& fl = r.figures[0].record == 2 ? r.figures[0] : r.figures[1];
    EXPECT_EQ(fm.strokes, 10);
    EXPECT_EQ(fm.HiddenHoleHandicap, 40);
    // This comes to 42.564, against the lady's 102 - 48 = 54, so the man is ranked first below.
    EXPECT_NEAR(fm.HiddenHoleNet, 82.004 - 40 + 0.56, 1e-9);
    EXPECT_EQ(fl.strokes, 12);
    EXPECT_EQ(fl.HiddenHoleHandicap, 48);
    EXPECT_NEAR(fl.HiddenHoleNet, 102 - 48, 1e-9);
    ASSERT_EQ(r.order.size(), 2u);
    EXPECT_EQ(r.order[0].record, 1);
    EXPECT_EQ(r.order[1].record, 2);

    // Record 3 is listed because its old handicap and net are cleared. Once they are 0, the second
    // call leaves it out, while the ranked players are listed again.
    EXPECT_EQ(storeHiddenHole(r, players), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(players[0].HiddenHoleHandicap, 40);
    EXPECT_EQ(hiddenHoleNetShown(players[0]), 42) << "whole gross less handicap, never the ranking fraction";
    EXPECT_EQ(players[2].HiddenHoleHandicap, 0) << "an earlier run's figures are not shown or added";
    EXPECT_EQ(players[2].HiddenHoleNet, 0);
    EXPECT_EQ(storeHiddenHole(r, players), (std::vector<int>{1, 2})) << "nothing more to clear";
}

TEST(HiddenHole, EqualNetsKeepGrossIndexOrder) {
    TournamentSettingsRecord settings = TournamentSettingsRecord::blank();
    settings.HandicapMultiplier = 2;
    // Just hole 1 is hidden; the zeros are empty places and add no strokes.
    settings.HiddenHole = {1, 0, 0, 0, 0, 0};
    std::vector<PlayerRecord> players{
        scoredPlayer("First", "A", withHole(allHoles(4), 2, 5)),
        scoredPlayer("Second", "B", withHole(allHoles(4), 3, 5)),
        // A lady (pars 5): her 6 on hole 1 is 1 stroke, handicap 2, net 74 - 2.
        scoredPlayer("Third", "C", withHole(allHoles(4), 1, 6), 1),
    };
    // Records 1 and 2 both have gross 73 and no hidden strokes. Listing 2 before 1 here shows that
    // ties follow the index and not the record numbers.
    const auto index = indexOf(players, {2, 1, 3});
    const HiddenHoleResult r = computeHiddenHole(players, index, settings, setting("Course"));
    ASSERT_EQ(r.order.size(), 3u);
    EXPECT_EQ(r.order[0].record, 3);
    EXPECT_EQ(r.order[1].record, 2) << "73 and 73: the index's order stays";
    EXPECT_EQ(r.order[2].record, 1);
}

TEST(Callaway, FiguresAreSavedInTheTournamentFile) {
    TempDir dir;
    TournamentData data(dir.path());
    data.openProgramFiles();
    ASSERT_EQ(data.createTournament("CUP.TNT", 1), 0);
    HoleArray a = allHoles(5);
    a[2] = 10;
    ASSERT_EQ(data.appendPlayer(scoredPlayer("Long", "Al", a)), TournamentData::AppendResult::Added);
    ASSERT_EQ(data.appendPlayer(player("Cleared", "Cy")), TournamentData::AppendResult::Added);

    std::vector<PlayerRecord> players = competitionPlayers(data);
    ASSERT_EQ(players.size(), 2u);
    const CallawayResult r = computeCallaway(players, setting("Course"));
    // storeCallaway fills the records in memory and names those to be written; the second player,
    // without a score, is not among them.
    EXPECT_TRUE(saveCompetitionFields(data, players, storeCallaway(r, players)));

    // A second TournamentData reads the same folder, so the figures checked below come from the
    // file and not from memory.
    TournamentData reread(dir.path());
    reread.openProgramFiles();
    ASSERT_EQ(reread.openTournament("CUP.TNT", 1), 0);
    const auto saved = reread.readPlayer(1);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CallawayDeduction, 16);
    EXPECT_EQ(saved->DoubleParReduction, 2);
    EXPECT_NEAR(saved->CallawayNet, 77.031, 1e-9);
    EXPECT_EQ(reread.readPlayer(2)->CallawayNet, 0);
}

// Group totals (team total and best ball) and the Callaway / Hidden Hole group summary: the
// groups' figures, their order, and the report lines.
#include <gtest/gtest.h>

#include "CompetitionBuilders.h"
#include "support/Doubles.h"
#include "tournament/Callaway.h"
#include "tournament/GroupResults.h"

using namespace tournament;
using namespace testing_support;

namespace {

// Group 1: holes 1-3 of 5 5 4 / 4 - 4 / 6 6 -; group 2: a player not in competition and 3 3 3;
// group 3: 4 5 4. Best ball: group 1 has 4 5 4 = 13, group 2 9, group 3 13.
std::vector<PlayerRecord> bestBallField() {
    // His two 1s are lower than Eagle's 3s: if he counted, group 2 would come to 1 + 1 + 3 = 5
    // instead of 9.
    PlayerRecord out = grouped(scoredPlayer("Nobody", "Ned", holes({1, 1})), 2, 5);
    out.InCompetition = "N";
    return {
        grouped(scoredPlayer("Able", "Ann", holes({5, 5, 4})), 1, 1),
        grouped(scoredPlayer("Baker", "Bob", holes({4, 0, 4})), 1, 2),
        grouped(scoredPlayer("Cole", "Cy", holes({6, 6, 0})), 1, 3),
        out,
        grouped(scoredPlayer("Eagle", "Eve", holes({3, 3, 3})), 2, 6),
        grouped(scoredPlayer("Fox", "Fay", holes({4, 5, 4})), 3, 9),
    };
}

}  // namespace

TEST(GroupTotals, BestBallTakesTheLowestPlayedScore) {
    const auto players = bestBallField();
    // The closing 0 stands for all flights.
    const auto groups = groupTotals(players, teeOrderOf(players), GroupForm::BestBall, ScoreBasis::Gross, 0);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].group, 2) << "the player not in competition adds nothing";
    EXPECT_EQ(groups[0].total, 9);
    EXPECT_EQ(groups[1].group, 1);
    EXPECT_EQ(groups[1].total, 13);
    EXPECT_EQ(groups[2].group, 3) << "equal totals keep the order the groups were closed in";
    const GroupScore& g1 = groups[1];
    EXPECT_EQ(g1.holes[0], 4) << "5, 4 and 6";
    EXPECT_EQ(g1.holes[1], 5) << "one member did not play: the lowest of the others";
    // Fifteen holes were played by nobody; adding their marks would put 300 on top of the 13.
    EXPECT_EQ(g1.holes[11], NoBestBall) << "nobody scored hole 12: it stays 20 and adds nothing";
}

TEST(GroupTotals, TeamTotalAndNetHoles) {
    std::vector<PlayerRecord> players;
    for (int i = 0; i < 4; ++i) players.push_back(grouped(scoredPlayer("Team", "T", holes({5})), 1, i + 1));
    auto groups = groupTotals(players, teeOrderOf(players), GroupForm::TeamTotal, ScoreBasis::Gross, 0);
    ASSERT_EQ(groups.size(), 1u);
    // In a team total 20 is a real sum, although it equals the NoBestBall mark, and it has to
    // count.
    EXPECT_EQ(groups[0].holes[0], 20) << "four 5s";
    EXPECT_EQ(groups[0].total, 20);

    // Net: an ace netting 0 is played and wins best ball; a cleared member's old net values count nowhere.
    PlayerRecord ace = grouped(scoredPlayer("Ace", "A", holes({1, 4})), 1, 1);
    // scoredPlayer copies the gross holes into the net ones, so the net values are set afterwards.
    // Whether a hole was played is judged by its gross score: the ace's 1 makes the net 0 a valid
    // result, which beats the other player's 3.
    ace.NetHoleScore = holes({0, 3});
    PlayerRecord other = grouped(scoredPlayer("Other", "O", holes({4, 4})), 1, 2);
    other.NetHoleScore = holes({3, 3});
    PlayerRecord cleared = grouped(player("Cleared", "C"), 1, 3);
    // Without gross scores these 2s must be ignored; otherwise hole 2 would drop to 2 and hole 3
    // would no longer be unplayed.
    cleared.NetHoleScore = holes({2, 2, 2});
    players = {ace, other, cleared};
    groups = groupTotals(players, teeOrderOf(players), GroupForm::BestBall, ScoreBasis::Net, 0);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].holes[0], 0);
    EXPECT_EQ(groups[0].holes[1], 3);
    EXPECT_EQ(groups[0].holes[2], NoBestBall);
    EXPECT_EQ(groups[0].total, 3);
    groups = groupTotals(players, teeOrderOf(players), GroupForm::TeamTotal, ScoreBasis::Net, 0);
    EXPECT_EQ(groups[0].total, 9) << "0 + 3 + 3 + 3, nothing from the cleared member";
}

TEST(GroupTotals, FlightLeavesOutGroupsWithoutItsPlayers) {
    auto players = bestBallField();
    // Index 4 is Eagle, the competing member of group 2.
    players[4].Flight = 2;
    const auto groups = groupTotals(players, teeOrderOf(players), GroupForm::BestBall, ScoreBasis::Gross, 2);
    ASSERT_EQ(groups.size(), 1u) << "group 1 has no flight-2 member, so it is never closed";
    EXPECT_EQ(groups[0].group, 2);
    EXPECT_EQ(groups[0].total, 9);
}

TEST(GroupTotals, PrintedAndDisplayedLines) {
    const auto players = bestBallField();
    const auto groups = groupTotals(players, teeOrderOf(players), GroupForm::BestBall, ScoreBasis::Gross, 0);
    const CompetitionReport r = groupTotalsReport(players, groups, GroupForm::BestBall, competitionRun(ScoreBasis::Gross));

    EXPECT_EQ(r.display.caption, "Gross Sort - Best Ball   Flight All");
    ASSERT_GE(r.display.rows.size(), 4u);
    // A player not in competition is still listed with his own score, although the group sum
    // leaves him out.
    EXPECT_EQ(r.display.rows[0], (CompetitionCells{"", "", "Nobody " + pad("Ned", 12), "N", "2", "0", "2"}));
    EXPECT_EQ(r.display.rows[1], (CompetitionCells{"", "", "Eagle " + pad("Eve", 12), "Y", "9", "0", "9"}));
    // On a gross run the group sum stands in the gross cell, index 4, and the net cell stays
    // empty.
    EXPECT_EQ(r.display.rows[2], (CompetitionCells{"", "", "SUMMARY GROUP  2", " ", "9", "", ""}));
    EXPECT_EQ(r.display.rows[3], CompetitionCells{});
    EXPECT_EQ(r.display.rows.size(), 6u + 3u * 2u) << "six players and a summary and an empty row per group";

    const std::vector<std::string> expected{
        " FAIRLOW QUILLET  BEST BALL   FLIGHT ALL     12-13-2026",
        " NAME                                                               GRS HC NET",
        " ----                                                               --- -- ---",
        pad(" Nobody    N.  1  1", 67) + "   2" + "   " + "   2",
        pad(" Eagle     E.  3  3  3", 67) + "   9" + "   " + "   9",
        pad("   2 SUMMARY   3  3  3", 67) + "   9",
        "",
    };
    // Each printed line puts the gross in columns 67 to 70 and the net in 74 to 77, counted from
    // 0. The handicap between them is blank when it is 0, whereas the display shows "0".
    const auto texts = r.printed.texts();
    // Stops the test if lines are missing, before the loop below reads past the end.
    ASSERT_GE(texts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(texts[i], expected[i]) << "line " << i;
    EXPECT_TRUE(r.printed.lines[0].bold);
    EXPECT_TRUE(r.printed.lines[5].bold) << "the summary";
    EXPECT_FALSE(r.printed.lines[3].bold);
    // Group 1's summary: hole 12 (nobody) is blank, not 20.
    EXPECT_EQ(texts[10], pad("   1 SUMMARY   4  5  4", 67) + "  13");
    EXPECT_EQ(r.printed.rules.breakAt, 53);
    ASSERT_EQ(r.printed.rules.repeatHeading.size(), 2u);
    EXPECT_EQ(r.printed.rules.repeatHeading[0].text,
              "   NAME                                                             GRS HC NET");
}

TEST(GroupTotals, NetSummaryStandsUnderNet) {
    std::vector<PlayerRecord> players{grouped(scoredPlayer("Team", "Tia", holes({5, 4})), 1, 1)};
    // A flight without players gives an empty list, not a group with total 0.
    const auto groups = groupTotals(players, teeOrderOf(players), GroupForm::TeamTotal, ScoreBasis::Net, 3);
    EXPECT_TRUE(groups.empty()) << "no flight-3 player";
    const auto all = groupTotals(players, teeOrderOf(players), GroupForm::TeamTotal, ScoreBasis::Net, 0);
    const auto r = groupTotalsReport(players, all, GroupForm::TeamTotal, competitionRun(ScoreBasis::Net, 0));
    EXPECT_EQ(r.printed.texts()[0], " FAIRLOW QUILLET  STANDARD   FLIGHT ALL     12-13-2026");
    // The padding adds up to 75 columns, so the 9 ends in column 77 under NET; on a gross run it
    // would end in column 70 under GRS.
    EXPECT_EQ(r.printed.texts()[4], pad("   1 SUMMARY   5  4", 67) + " " + "       " + "  9");
    // The display moves the sum in the same way, from cell 4 to cell 6.
    EXPECT_EQ(r.display.rows[1][6], "9");
    EXPECT_EQ(r.display.caption, "Net Sort - Standard   Flight All");
}

namespace {

// Group 1: Callaway 93 of gross 95 (deduction 16, reduction 2, net 77) and 92 (15, net 77).
// Group 2: a total-only round of 85 and a member whose score was cleared after an earlier run.
std::vector<PlayerRecord> callawayField() {
    // Eighteen 5s with a 10 on hole 3 make 95, and the double-par limit of 8 lowers that to 93.
    // The second round has an 8 and a 4 among its 5s and makes 92 with no reduction.
    HoleArray a = allHoles(5);
    a[2] = 10;
    HoleArray b = allHoles(5);
    b[2] = 8;
    b[4] = 4;
    PlayerRecord totalOnly = grouped(player("Total", "Tom"), 2, 5);
    totalOnly.GrossScore = 85;
    PlayerRecord cleared = grouped(player("Cleared", "Cy"), 2, 6);
    // Figures on a player who has no score: neither the 50 nor the 3 may reach the sums of group
    // 2.
    cleared.CallawayNet = 50;
    cleared.DoubleParReduction = 3;
    std::vector<PlayerRecord> players{grouped(scoredPlayer("Long", "Al", a), 1, 1),
                                      grouped(scoredPlayer("Short", "Bo", b), 1, 2), totalOnly, cleared};
    // The field is computed in full before the results are stored back into the same records,
    // which the group summary then reads.
    storeCallaway(computeCallaway(players, setting("Course")), players);
    return players;
}

}  // namespace

TEST(GroupSummary, CallawaySumsAndReduction) {
    const auto players = callawayField();
    const auto net = groupSummary(players, teeOrderOf(players), SummaryCompetition::Callaway, ScoreBasis::Net, 0);
    ASSERT_EQ(net.size(), 2u);
    EXPECT_EQ(net[0], (GroupSummaryEntry{2, 85, 0})) << "the total-only round adds its gross; the cleared member nothing";
    // Both members net 77, and the reduction of 2 comes from the first alone. Group 2 with 85 is
    // lower and stands first.
    EXPECT_EQ(net[1], (GroupSummaryEntry{1, 154, 2}));
    const auto gross = groupSummary(players, teeOrderOf(players), SummaryCompetition::Callaway, ScoreBasis::Gross, 0);
    EXPECT_EQ(gross[0], (GroupSummaryEntry{2, 85, 0}));
    EXPECT_EQ(gross[1], (GroupSummaryEntry{1, 95 + 92, 2})) << "gross strokes, not the double-par limited 93";
}

TEST(GroupSummary, CallawayNetLines) {
    const auto players = callawayField();
    const auto groups = groupSummary(players, teeOrderOf(players), SummaryCompetition::Callaway, ScoreBasis::Net, 0);
    const auto r = groupSummaryReport(players, groups, SummaryCompetition::Callaway, competitionRun(ScoreBasis::Net));
    EXPECT_EQ(r.display.caption, "Net Sort - Callaway   Flight All");

    std::string longHoles;
    // Each hole takes three columns, so the 10 has one blank before it and the 5s have two.
    for (int s : {5, 5, 10, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}) longHoles += s == 10 ? " 10" : "  5";
    const std::vector<std::string> expected{
        " FAIRLOW QUILLET  CALLAWAY   FLIGHT ALL  12-13-2026",
        " NAME                                                               GRS HC NET",
        " ----                                                               --- -- ---",
        pad(" Total     T.", 67) + "  85" + "   " + "  85",
        pad(" Cleared   C.", 67) + "    " + "   " + "    ",
        pad("   2 SUMMARY", 75) + " 85",
        "",
        " Long      A." + longHoles + "  95 16  77",
    };
    const auto texts = r.printed.texts();
    ASSERT_GE(texts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(texts[i], expected[i]) << "line " << i;
    // The reduction is printed because it is not 0; group 2's summary above has none and omits the
    // words. The sum is again padded to column 75, under NET.
    EXPECT_EQ(texts[9], pad("   1 SUMMARY       DOUBLE PAR REDUCTION   2", 75) + "154");
    EXPECT_TRUE(r.printed.lines[9].bold);
    // Gross and net in bold, standing under GRS and NET.
    const auto& longLine = r.printed.lines[7];
    EXPECT_EQ(texts[1].find("GRS"), 68u);
    EXPECT_EQ(texts[1].find("NET"), 75u);
    // Bold covers the three digits of gross and net, columns 68 to 70 and 75 to 77, but neither
    // the blanks before them nor the handicap, which begins in column 72.
    EXPECT_TRUE(longLine.boldAt(68) && longLine.boldAt(70) && longLine.boldAt(75) && longLine.boldAt(77));
    EXPECT_FALSE(longLine.boldAt(67) || longLine.boldAt(72) || longLine.boldAt(74));
    // Rounds without hole scores are named once more after the last group, as the closing lines of
    // the report.
    EXPECT_EQ(texts[texts.size() - 2], "  NO CALLAWAY SCORE - TOTAL ONLY, NO HOLE SCORES:");
    EXPECT_EQ(texts.back(), "     Total Tom");

    EXPECT_EQ(r.display.rows[0], (CompetitionCells{"", "", "Total " + pad("Tom", 12), "Y", "85", "0", "85"}));
    EXPECT_EQ(r.display.rows[1], (CompetitionCells{"", "", "Cleared " + pad("Cy", 12), "Y", "0", "0", "0"}));
    EXPECT_EQ(r.display.rows[2], (CompetitionCells{"", "", "SUMMARY GROUP 2", "", "", "", "85"}));
    // Rows 0 to 3 are group 2's players, summary and empty row, and 4 and 5 are the players of
    // group 1. The display shortens the reduction to "RED:2".
    EXPECT_EQ(r.display.rows[6], (CompetitionCells{"", "", "SUMMARY GROUP 1   RED:2", "", "", "", "154"}));
}

TEST(GroupSummary, HiddenHoleUsesTheShownNet) {
    TournamentSettingsRecord settings = TournamentSettingsRecord::blank();
    settings.HandicapMultiplier = 4;
    settings.HiddenHole = {1, 2, 3, 10, 11, 12};
    HoleArray h = allHoles(4);
    // Counted from 0, these are the six hidden holes set above. Twelve 4s and six 6s make a gross
    // of 84; 2 over par on each hidden hole gives 12 strokes, times 4.
    for (int i : {0, 1, 2, 9, 10, 11}) h[static_cast<std::size_t>(i)] = 6;  // 12 strokes: handicap 48
    std::vector<PlayerRecord> players{grouped(scoredPlayer("Man", "Max", h), 4, 13)};
    storeHiddenHole(computeHiddenHole(players, grossIndexOf(players), settings, setting("Course")), players);
    const auto groups = groupSummary(players, teeOrderOf(players), SummaryCompetition::HiddenHole, ScoreBasis::Net, 0);
    ASSERT_EQ(groups.size(), 1u);
    // The ranking net is 36.672, which would round to 37; the group adds the shown net, whole
    // gross less handicap.
    EXPECT_EQ(groups[0].total, 84 - 48) << "not one more from the 0.672 that only ranks";
    const auto r = groupSummaryReport(players, groups, SummaryCompetition::HiddenHole, competitionRun(ScoreBasis::Gross, 0));
    EXPECT_EQ(r.printed.texts()[0], " FAIRLOW QUILLET  HIDDEN HOLE   FLIGHT ALL  12-13-2026");
    EXPECT_EQ(r.display.rows[0][5], "48");
    EXPECT_EQ(r.display.rows[0][6], "36");
}

// --- The scratch file of group totals ---------------------------------------------------------

TEST(GroupScratch, GroupsAreClosedInTeeOrderThenRankedKeepingTies) {
    const auto players = bestBallField();
    const auto closed = closeGroups(players, teeOrderOf(players), GroupForm::BestBall, ScoreBasis::Gross, 0);
    ASSERT_EQ(closed.size(), 3u);
    // Closing leaves the groups in the order in which they come up by tee order; sorting by total
    // is a separate step.
    EXPECT_EQ((std::vector<int>{closed[0].group, closed[1].group, closed[2].group}), (std::vector<int>{1, 2, 3}));
    auto ranked = closed;
    rankGroups(ranked);
    // Groups 1 and 3 tie on 13 and keep the order they were closed in.
    EXPECT_EQ((std::vector<int>{ranked[0].group, ranked[1].group, ranked[2].group}), (std::vector<int>{2, 1, 3}));
    // groupTotals gives the same result as closeGroups followed by rankGroups, so a change to
    // either step shows here too.
    EXPECT_EQ(ranked, groupTotals(players, teeOrderOf(players), GroupForm::BestBall, ScoreBasis::Gross, 0));
}

TEST(GroupScratch, RecordsAreFortyLittleEndianBytesAndAnOldFileIsEmptiedFirst) {
    TempDir dir;
    const std::string path = dir.file(GroupScratchFileName);
    // What an interrupted run left: two records and a partial one.
    ASSERT_TRUE(core::writeWholeFile(path, std::vector<std::uint8_t>(95, 0x11)));
    // A record is twenty 16-bit numbers: group, total and eighteen holes, 40 bytes in all. The
    // values are picked so that byte order and sign show.
    GroupScore a{300, -2, holes({4, 20, 3})};
    GroupScore b{7, 1234, allHoles(-1)};
    ASSERT_TRUE(writeGroupScratch(path, {a, b}));
    const auto bytes = core::readWholeFile(path);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 80u);
    const std::vector<std::uint8_t> first(bytes->begin(), bytes->begin() + 10);
    // 300 is 0x012C and is stored low byte first; -2 becomes FE FF in two's complement.
    EXPECT_EQ(first, (std::vector<std::uint8_t>{0x2C, 0x01, 0xFE, 0xFF, 4, 0, 20, 0, 3, 0}));
    // Byte 40 begins the second record, with its group at 40 and its total at 42.
    EXPECT_EQ((*bytes)[40], 7);
    EXPECT_EQ((*bytes)[42], 0xD2);  // 1234 = 0x04D2
    EXPECT_EQ((*bytes)[43], 0x04);
    // The last byte is the high half of hole 18, which is -1, so both its bytes are FF.
    EXPECT_EQ((*bytes)[79], 0xFF);
    EXPECT_EQ(readGroupScratch(path), (std::vector<GroupScore>{a, b}));
}

TEST(GroupScratch, AShortFileReadsItsWholeRecordsOnly) {
    TempDir dir;
    const std::string path = dir.file(GroupScratchFileName);
    ASSERT_TRUE(writeGroupScratch(path, {GroupScore{1, 72, allHoles(4)}}));
    auto bytes = *core::readWholeFile(path);
    // One whole record and 17 bytes of a second: the rest must be dropped, not filled up to a
    // group.
    bytes.resize(40 + 17, 0);
    ASSERT_TRUE(core::writeWholeFile(path, bytes));
    EXPECT_EQ(readGroupScratch(path), (std::vector<GroupScore>{{1, 72, allHoles(4)}}));
    // A missing file reads as no groups, the same as an empty one.
    EXPECT_TRUE(readGroupScratch(dir.file("missing.txt")).empty());
}

TEST(GroupScratch, PassingThroughGivesTheGroupsBackAndAlwaysDeletesTheFile) {
    TempDir dir;
    const std::string path = dir.file(GroupScratchFileName);
    const std::vector<GroupScore> groups{{3, 40, allHoles(2)}, {1, 36, allHoles(2)}};
    // Forty zero bytes form one whole record, so appending instead of starting afresh would bring
    // back an extra group 0.
    ASSERT_TRUE(core::writeWholeFile(path, std::vector<std::uint8_t>(40, 0)));  // left by an earlier run
    const auto back = passThroughGroupScratch(path, groups);
    ASSERT_TRUE(back);
    // The totals 40 and 36 come back in the order given; the scratch file does not sort.
    EXPECT_EQ(*back, groups);
    EXPECT_FALSE(core::fileExists(path));

    // A folder that is not there: nothing comes back and no file is left.
    const std::string nowhere = dir.file("gone/") + GroupScratchFileName;
    // Failure comes back as no value at all, which callers can tell from the empty list returned
    // below for no groups.
    EXPECT_FALSE(passThroughGroupScratch(nowhere, groups));
    EXPECT_FALSE(core::fileExists(nowhere));
    // No groups: an empty file, read back as empty, then deleted.
    const auto none = passThroughGroupScratch(path, {});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    EXPECT_FALSE(core::fileExists(path));
}

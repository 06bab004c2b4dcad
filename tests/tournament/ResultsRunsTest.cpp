// A results run over a tournament folder: the competition worked out for the stroke-play lists,
// its fields saved in the tournament file, the Callaway total-only note on both destinations, and
// the group totals' scratch file used and removed.
#include <gtest/gtest.h>

#include <filesystem>

#include "CompetitionBuilders.h"
#include "support/Doubles.h"
#include "tournament/Callaway.h"
#include "tournament/GroupResults.h"
#include "tournament/ResultsRuns.h"

using namespace tournament;
using namespace testing_support;

namespace {

// A fixed date keeps the printed headings the same from run to run; the quota test expects it as
// 12-13-2026.
constexpr core::Date Today{2026, 12, 13};

// tntcrs.txt with one setting (men's pars all 4) and a tournament file of these players.
struct RunFolder {
    // The folder is declared before the data because members are built in declaration order and
    // data takes its path from dir. They are destroyed in reverse, so data goes before the folder
    // it works in.
    TempDir dir;
    TournamentData data{dir.path()};
    // The players are taken by value, as each one is pointed at course setting 1, the only setting
    // written. Both files have to be on disk before they are opened. The checks are EXPECT because
    // the ASSERT macros return from the function, which a constructor does not allow.
    explicit RunFolder(std::vector<PlayerRecord> players) {
        for (auto& p : players) p.CourseSettingNo = 1;
        EXPECT_TRUE(writeRecords(dir.file(CourseSettingsFileName), std::vector<CourseSettingRecord>{setting("HOME")}));
        EXPECT_TRUE(writeRecords(dir.file("CUP.TNT"), players));
        data.openProgramFiles();
        EXPECT_EQ(data.openTournament("CUP.TNT", 1), 0);
    }
    // Reads the file afresh instead of asking data, so a test sees what a run really saved and not
    // what it only holds in memory.
    std::vector<PlayerRecord> onDisk() const { return readRecords<PlayerRecord>(dir.file("CUP.TNT")); }
};

// Both halves of each choice get the same value, so the value shown and the spin's own position
// agree, as they do when no step has just been refused.
ResultsSelection choices(Competition c, Sorting s, Grouping g, bool print = false) {
    ResultsSelection sel;
    sel.competition = {static_cast<int>(c), static_cast<int>(c)};
    sel.sorting = {static_cast<int>(s), static_cast<int>(s)};
    sel.grouping = {static_cast<int>(g), static_cast<int>(g)};
    sel.print = print;
    return sel;
}

using Row = std::vector<std::string>;

}  // namespace

// The nets are 72 for BAKER, 93 - 16 = 77 for ABLE and 90 - 12 = 78 for DRAKE. ABLE ranks ahead of
// DRAKE despite the higher gross, which shows that the list sorts on the Callaway net.
TEST(StrokePlayRuns, CallawayRanksOnItsNetSavesItsFieldsAndNamesTotalOnlyRounds) {
    HoleArray ableHoles = allHoles(5);
    // The gross is 17 * 5 + 10 = 95. Double par on a par 4 is 8, so 2 strokes come off before the
    // deduction is looked up.
    ableHoles[2] = 10;  // limited to 8: A = 93, deduction 16, net 77.031
    PlayerRecord total = player("COLE", "CY");
    // Callaway needs hole scores, so COLE gets no place, deduction or net and is listed below the
    // note.
    total.GrossScore = 85;  // a total without hole scores
    total.NetScore = 85;
    // If this old figure were used, 50 would beat BAKER's 72 and put COLE first.
    total.CallawayNet = 50;  // left by an earlier run
    RunFolder f({scoredPlayer("ABLE", "AN", ableHoles), scoredPlayer("BAKER", "BO", allHoles(4)), total,
                 scoredPlayer("DRAKE", "DI", allHoles(5))});

    const auto out = runStrokePlayResults(f.data, choices(Competition::Callaway, Sorting::Net, Grouping::Individual),
                                          ResultsReport::IndividualResults, Today);
    ASSERT_TRUE(out.produced);
    EXPECT_TRUE(out.problems.empty());
    EXPECT_EQ(out.grid.caption, "Net Sort -  Callaway   Flight All");
    // The grid shows ABLE's full gross of 95, not the limited 93, and the net without its
    // fraction.
    const std::vector<Row> expected{
        {"", "1", " BAKER BO", "Y", "72", "0", "72"},
        {"", "2", " ABLE AN", "Y", "95", "16", "77"},
        {"", "3", " DRAKE DI", "Y", "90", "12", "78"},  // 90: W1 + W2 + 2
        {"", "", "", "", "", "", ""},
        {"", "", TotalOnlyRowNote, "", "", "", ""},
        {"", "", " COLE CY", "Y", "85", "", ""},
    };
    EXPECT_EQ(out.grid.rows, expected);

    // The file keeps the order in which the players were given, not the ranking: 0 is ABLE and 2
    // is COLE.
    const auto disk = f.onDisk();
    ASSERT_EQ(disk.size(), 4u);
    EXPECT_EQ(disk[0].CallawayDeduction, 16);
    EXPECT_EQ(disk[0].DoubleParReduction, 2);
    EXPECT_NEAR(disk[0].CallawayNet, 77.031, 1e-9);
    EXPECT_EQ(disk[2].CallawayNet, 0);  // the earlier run's figure is not left standing

    // On paper the list ends with the same note, whatever the sorting.
    const auto paper = runStrokePlayResults(f.data, choices(Competition::Callaway, Sorting::Gross, Grouping::Individual, true),
                                            ResultsReport::IndividualResults, Today);
    const auto texts = paper.printed.texts();
    ASSERT_GE(texts.size(), 2u);
    // The note and COLE are the last two texts, so they are counted from the end and the length of
    // the ranked part does not matter.
    EXPECT_EQ(texts[texts.size() - 2], std::string("  ") + TotalOnlyNote);
    EXPECT_EQ(texts.back(), "     COLE CY");
    const auto split = runStrokePlayResults(f.data, choices(Competition::Callaway, Sorting::GrossNet, Grouping::Individual),
                                            ResultsReport::GrossNetSplitResults, Today);
    // The gross/net split ends with the same unranked row.
    EXPECT_EQ(split.grid.rows.back(), (Row{"", "", " COLE CY", "Y", "85", "", ""}));
}

// MOSS has 15 * 4 + 3 * 8 = 84. Hidden holes 1, 2 and 3 count 4 over each, and 10 and 11 are pars
// that add nothing, so the sum is 12. Times the multiplier of 3 that gives a handicap of 36, and a
// displayed net of 84 - 36 = 48.
TEST(StrokePlayRuns, HiddenHoleShowsWholeGrossLessHandicapAndRanksOnlyPlayersInCompetition) {
    HoleArray mossHoles = allHoles(4);
    mossHoles[0] = mossHoles[1] = mossHoles[2] = 8;  // 4 over on each, counted 4: S = 12
    PlayerRecord out = scoredPlayer("OUT", "OZ", allHoles(3));
    // A gross of 54 is the lowest of the three, so OUT would stand out in the list if players
    // outside the competition were not skipped.
    out.InCompetition = "N";
    RunFolder f({scoredPlayer("NASH", "NED", allHoles(4)), scoredPlayer("MOSS", "MO", mossHoles), out});
    // RunFolder writes no settings file, so the settings are placed in memory before the run reads
    // them.
    f.data.settings.HiddenHole = {1, 2, 3, 10, 11, 0};
    f.data.settings.HandicapMultiplier = 3;

    const auto run = runStrokePlayResults(f.data, choices(Competition::HiddenHole, Sorting::Net, Grouping::Individual),
                                          ResultsReport::IndividualResults, Today);
    // MOSS: 84 - 36 + 0.504 ranks; shown 48, not 49.
    const std::vector<Row> expected{{"", "1", " MOSS MO", "Y", "84", "36", "48"},
                                    {"", "2", " NASH NED", "Y", "72", "0", "72"}};
    EXPECT_EQ(run.grid.rows, expected);
    // MOSS was given second and is record 1. The saved net keeps the fraction that the list leaves
    // off.
    const auto disk = f.onDisk();
    EXPECT_EQ(disk[1].HiddenHoleHandicap, 36);
    EXPECT_NEAR(disk[1].HiddenHoleNet, 48.504, 1e-9);

    const auto paper = runStrokePlayResults(f.data, choices(Competition::HiddenHole, Sorting::Net, Grouping::Individual, true),
                                            ResultsReport::IndividualResults, Today);
    const auto texts = paper.printed.texts();
    ASSERT_GE(texts.size(), 5u);
    // The fifth text is the first player's line, and its figures begin at column 68. They must
    // match the grid: 84, 36 and 48.
    EXPECT_EQ(texts[4].substr(68), " 84 36  48");
}

// Group 2 has 72 and group 1 has 90, so group 2 comes first. Each group gives its player row, a
// summary row and an empty row.
TEST(CompetitionRuns, GroupTotalsPassThroughAFreshScratchFileThatIsRemovedAfterwards) {
    RunFolder f({grouped(scoredPlayer("ABLE", "AN", allHoles(5)), 1, 1),
                 grouped(scoredPlayer("BAKER", "BO", allHoles(4)), 2, 2)});
    const std::string scratch = f.dir.file(GroupScratchFileName);
    GroupScoreRecord stale;
    // A group total of 1 would sort to the top, so a run that added to the old file instead of
    // starting a new one would list group 99 first.
    stale.GroupNumber = 99;
    stale.GroupTotal = 1;
    ASSERT_TRUE(writeRecords(scratch, std::vector<GroupScoreRecord>{stale}));

    const auto out = runCompetitionResults(f.data, choices(Competition::Standard, Sorting::Gross, Grouping::GroupTotals),
                                           ResultsReport::GroupTotalsResults, Today);
    ASSERT_TRUE(out.produced);
    EXPECT_EQ(out.grid.caption, "Gross Sort - Standard   Flight All");
    std::vector<std::string> names;
    // Column 2 holds the player's name on player rows and the summary text on group rows.
    for (const Row& r : out.grid.rows) names.push_back(r[2]);
    EXPECT_EQ(names, (std::vector<std::string>{"BAKER " + pad("BO", 12), "SUMMARY GROUP  2", "",
                                               "ABLE " + pad("AN", 12), "SUMMARY GROUP  1", ""}));
    EXPECT_FALSE(core::fileExists(scratch));

    // A scratch file that cannot be made: the run says so and shows nothing.
    std::filesystem::create_directories(scratch + "/held");
    // The scratch path is now a folder with another folder inside, so it can neither be opened as
    // a file nor cleared by a plain remove.
    const auto failed = runCompetitionResults(f.data, choices(Competition::BestBall, Sorting::Net, Grouping::GroupTotals),
                                              ResultsReport::GroupTotalsResults, Today);
    EXPECT_FALSE(failed.produced);
    // The whole list is compared, so the failure must be reported once and with nothing beside it.
    EXPECT_EQ(failed.problems, std::vector<std::string>{"The group scores could not be written to jqjqjq.txt."});
}

// The two runs share one folder, and the file is read again after each, so the second check sees
// the Callaway fields written over the file the quota run had already saved.
TEST(CompetitionRuns, QuotaAndCallawayGroupRunsSaveTheirFields) {
    RunFolder f({grouped(scoredPlayer("ABLE", "AN", allHoles(5)), 1, 1),
                 grouped(scoredPlayer("BAKER", "BO", allHoles(4)), 1, 2)});
    auto quota = runCompetitionResults(f.data, choices(Competition::QuotaPoints, Sorting::Gross, Grouping::Individual, true),
                                       ResultsReport::QuotaResults, Today);
    ASSERT_TRUE(quota.produced);
    EXPECT_EQ(quota.printed.texts()[0], "  FAIRLOW QUILLET  QUOTA POINTS  FLIGHT ALL  12-13-2026");
    auto disk = f.onDisk();
    // A bogey earns 1 point and a par 2, so 18 holes give 18 and 36.
    EXPECT_EQ(disk[0].QuotaGross, 18);  // 18 bogeys
    EXPECT_EQ(disk[1].QuotaGross, 36);  // 18 pars

    const auto summary = runCompetitionResults(f.data, choices(Competition::Callaway, Sorting::Net, Grouping::GroupTotals),
                                               ResultsReport::GroupSummaryResults, Today);
    ASSERT_TRUE(summary.produced);
    EXPECT_EQ(summary.grid.caption, "Net Sort - Callaway   Flight All");
    disk = f.onDisk();
    EXPECT_EQ(disk[0].CallawayDeduction, 12);
    // The two players take rows 0 and 1, so the summary is row 2. Its total adds the Callaway
    // nets: 90 - 12 = 78 for ABLE and 72 - 0 = 72 for BAKER make 150.
    EXPECT_EQ(summary.grid.rows[2], (Row{"", "", "SUMMARY GROUP 1", "", "", "", "150"}));
}

// Listing a round robin and adding its points to the running totals are separate things: the
// points are saved by the run, but the total grows only when addToTotals is set.
TEST(SeasonRuns, RoundRobinPointsAreSavedAndAddedOnceAskedAndHiddenHoleNeedsRoundsToCount) {
    PlayerRecord better = grouped(scoredPlayer("ABLE", "AN", allHoles(4)), 1, 1);   // 72
    PlayerRecord worse = grouped(scoredPlayer("BAKER", "BO", allHoles(5)), 1, 2);   // 90
    // The loop goes through pointers so that the two records themselves change, and it must come
    // before RunFolder copies them.
    for (PlayerRecord* p : {&better, &worse}) p->RoundsTotal = 2;
    RunFolder f({better, worse});
    ResultsSelection sel = choices(Competition::RoundRobin, Sorting::Gross, Grouping::GroupTotals, true);
    sel.addToTotals = true;
    // Adding needs the round robin report together with the request; line for line the same
    // selection without the request gives false below.
    ASSERT_TRUE(addsRoundRobinPoints(sel, ResultsReport::RoundRobinResults));

    const auto out = runSeasonResults(f.data, sel, ResultsReport::RoundRobinResults, Today);
    ASSERT_TRUE(out.produced);
    EXPECT_TRUE(out.problems.empty());
    EXPECT_FALSE(out.printed.texts().empty());
    auto disk = f.onDisk();
    // ABLE's 72 beats BAKER's 90 for 1 point to 0. These fields are four bytes wide on disk, hence
    // the comparison as floats.
    EXPECT_FLOAT_EQ(disk[0].RoundRobinPoints, 1);
    EXPECT_FLOAT_EQ(disk[1].RoundRobinPoints, 0);
    EXPECT_FLOAT_EQ(disk[0].RoundRobinTotal, 1);
    // The mark in the record shows that this round's points have gone into the total.
    EXPECT_EQ(disk[0].RoundRobinAdded.str(), "Y");

    sel.addToTotals = false;  // the round listed again, nothing added
    EXPECT_FALSE(addsRoundRobinPoints(sel, ResultsReport::RoundRobinResults));
    ASSERT_TRUE(runSeasonResults(f.data, sel, ResultsReport::RoundRobinResults, Today).produced);
    // Still 1 and not 2: a second listing leaves the total alone.
    EXPECT_FLOAT_EQ(f.onDisk()[0].RoundRobinTotal, 1);

    // LowestScores says how many rounds count, and with 0 there is nothing to add up, so the run
    // produces no list.
    f.data.settings.LowestScores = 0;
    const auto none = runSeasonResults(f.data, choices(Competition::HiddenHole, Sorting::Net, Grouping::MultipleRounds),
                                       ResultsReport::HiddenHoleRoundTotals, Today);
    EXPECT_FALSE(none.produced) << "no rounds to count";
}

// The member scoresheet's figures, grid, sorted views, comment line and edit-mode saving.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "club/Scoresheet.h"
#include "handicap/History.h"
#include "handicap/WhsMember.h"
#include "core/Dates.h"
#include "handicap/Builders.h"
#include "support/Doubles.h"

using namespace club;
using core::MemberRecord;
using handicap::Kind;
using handicap::Rules;

namespace {

using handicap_tests::Round;
using handicap_tests::Today;

// John Smith, member 101, with these rounds.
MemberRecord smithWith(const std::vector<Round>& rounds) {
    MemberRecord m = handicap_tests::memberWith(rounds);
    m.FirstName = "JOHN";
    m.LastName = "SMITH";
    m.MemberNumber = 101;
    return m;
}

// One round a day going back from 12-10-26, differentials from the list.
std::vector<Round> daily(const std::vector<double>& differentials, char flag = ' ') {
    std::vector<Round> out;
    for (std::size_t i = 0; i < differentials.size(); ++i)
        out.push_back({differentials[i], core::dateText(core::dateKey(std::string("12-10-26")) - static_cast<int>(i)), flag,
                       80 + static_cast<int>(i)});
    return out;
}

// The home course: men's set 1 rated 35.5 + 36.0 with slopes 120 and 125.
core::CourseRecord homeCourse(float fr = 35.5f, float fs = 120, float br = 36.0f, float bs = 125) {
    core::CourseRecord c = handicap_tests::courseWith(fr, fs, br, bs);
    c.CourseName = "HOME";
    return c;
}

int slotDated(const MemberRecord& m, const std::string& date) {
    for (int i = 0; i < core::HistorySlots; ++i)
        if (m.ScoreDate[static_cast<std::size_t>(i)].trimmed() == date) return i;
    return -1;
}

int roundsIn(const MemberRecord& m) {
    int n = 0;
    for (int i = 0; i < core::HistorySlots; ++i) n += m.slotUsed(i) ? 1 : 0;
    return n;
}

ScoresheetEdit rowEdit(int slot, RoundBoxes boxes) {
    ScoresheetEdit e;
    e.slot = slot;
    e.boxes = std::move(boxes);
    return e;
}

}  // namespace

// ---- figures -----------------------------------------------------------------------------------

TEST(ScoresheetFigures, MemberPanelAndBothFiguresRows) {
    MemberRecord m;
    m.FirstName = "MARY";
    m.LastName = "O'NEIL";
    m.Sex = 1;
    m.ClassCode = 3;
    m.Leagues = "AB";
    m.EscLimit18 = 3;
    m.AvgScore18 = 95;
    m.AvgPutts18 = 34;
    m.Games18 = 12;
    m.HandicapIndex18 = 21.4f;
    m.CourseHandicap18 = 23;
    m.EscLimit9 = 0;
    m.AvgScore9 = 48;
    m.AvgPutts9 = 0;
    m.Games9 = 0;
    m.HandicapIndex9 = 0.5f;
    m.CourseHandicap9 = -3;

    const ScoresheetFigures f = scoresheetFigures(m, Rules::Rcga);
    EXPECT_EQ(f.memberName, "MARY O'NEIL");
    EXPECT_EQ(f.sexLetter, "L");
    EXPECT_EQ(f.classLetter, "S");
    EXPECT_EQ(f.leagues, "AB ");
    EXPECT_EQ(f.eighteen.esc, "3");
    EXPECT_EQ(f.eighteen.averages, " 95/34");
    EXPECT_EQ(f.eighteen.games, " 12");
    EXPECT_EQ(f.eighteen.index, " 21.4");
    EXPECT_EQ(f.eighteen.courseHandicap, " 23");
    EXPECT_FALSE(f.tournamentIndexShown);
    EXPECT_EQ(f.nine.esc, "");
    EXPECT_EQ(f.nine.averages, " 48/  ");  // no putts entered: blanks, not a zero
    EXPECT_EQ(f.nine.games, "   ");
    EXPECT_EQ(f.nine.index, "   .5");
    EXPECT_EQ(f.nine.courseHandicap, " -3");

    m.Sex = 0;
    m.AvgScore9 = 0;
    m.HandicapIndex18 = 0;
    m.CourseHandicap18 = 0;
    const ScoresheetFigures g = scoresheetFigures(m, Rules::Rcga);
    EXPECT_EQ(g.sexLetter, "M");
    EXPECT_EQ(g.nine.averages, "");
    EXPECT_EQ(g.eighteen.index, "     ");
    EXPECT_EQ(g.eighteen.courseHandicap, "   ");
}

TEST(ScoresheetFigures, TournamentIndexTakesThePlaceOfTheHandicapIndex) {
    MemberRecord m;
    m.HandicapIndex18 = 12.0f;
    m.TournamentIndex = 7.2f;
    const ScoresheetFigures f = scoresheetFigures(m, Rules::Rcga);
    EXPECT_TRUE(f.tournamentIndexShown);
    EXPECT_EQ(f.eighteen.index, "  7.2");
}

TEST(ScoresheetFigures, TournamentPanelsAndRingerboard) {
    MemberRecord m;
    m.TournamentBest = {5.0f, 6.0f, 0, 8.5f, 0, 9.1f};
    m.Ringer[0] = 3;
    m.Ringer[17] = 1;
    m.Ringer[5] = 0;

    const ScoresheetFigures rcga = scoresheetFigures(m, Rules::Rcga);
    EXPECT_EQ(rcga.tournamentPanels, 6);
    EXPECT_EQ(rcga.tournamentBest, (std::array<std::string, 6>{" 5.0", " 6.0", "    ", " 8.5", "    ", " 9.1"}));
    EXPECT_EQ(scoresheetFigures(m, Rules::Usga).tournamentPanels, 2);
    EXPECT_EQ(rcga.ringer[0], "3");
    EXPECT_EQ(rcga.ringer[17], "1");
    EXPECT_EQ(rcga.ringer[5], "");
}

// ---- grid --------------------------------------------------------------------------------------

TEST(ScoresheetGrid, ShowsSlotsZeroToNineteenWithZerosBlank) {
    std::vector<Round> rounds = daily(std::vector<double>(21, 10.0));
    rounds[0] = {-1.5, "12-12-26", 'T', 70, 29, "HOM"};
    rounds[19] = {0.0, "11-20-26", 'N', 40, 0, "OAK"};
    const ScoreGrid grid = historyGrid(smithWith(rounds));
    EXPECT_EQ(grid[0], (GridCells{"12-12-26", "-1.5", "70", "29", "T", "HOM"}));
    EXPECT_EQ(grid[19], (GridCells{"11-20-26", "", "40", "", "N", "OAK"}));
    EXPECT_EQ(grid[1].differential, "10.0");
    EXPECT_EQ(grid[1].flag, "");

    const ScoreGrid empty = historyGrid(MemberRecord{});
    EXPECT_EQ(empty[0], GridCells{});
}

TEST(ScoresheetGrid, ClickedCellSelectsTheSlotOfItsHalf) {
    struct Case {
        int row, column, slot;
    };
    for (const Case c : {Case{0, 0, 0}, Case{0, 6, 0}, Case{0, 7, 10}, Case{4, 3, 4}, Case{9, 5, 9}, Case{9, 12, 19},
                         Case{3, 8, 13}}) {
        EXPECT_EQ(slotOfCell(c.row, c.column), c.slot) << c.row << "," << c.column;
    }
}

TEST(ScoresheetGrid, SortedViewWithoutNineHoleRoundsHasNothingToShow) {
    const MemberRecord m = smithWith(daily({10.0, 12.0, 8.0}));
    EXPECT_FALSE(sortedGrid(m, Kind::Nine).has_value());
    ASSERT_TRUE(sortedGrid(m, Kind::Eighteen).has_value());
}

TEST(ScoresheetGrid, SortedViewTakesTheFirstTwentyRoundsOfTheKindLowestFirst) {
    // 24 18-hole rounds (one with a differential of 0), nine-hole rounds among them.
    std::vector<double> diffs;
    for (int i = 0; i < 24; ++i) diffs.push_back(30.0 - i);  // 30.0, 29.0, ... 7.0
    diffs[3] = 0;
    std::vector<Round> rounds = daily(diffs);
    rounds[1].flag = 'N';
    rounds[1].differential = 1.0;
    rounds[5].flag = 'T';
    const MemberRecord m = smithWith(rounds);

    auto grid = sortedGrid(m, Kind::Eighteen);
    ASSERT_TRUE(grid);
    // Slots 0, 2, 4-21 are the first 20 of the kind with a differential; 22 and 23 are beyond.
    std::vector<std::string> shown;
    for (const auto& cells : *grid) shown.push_back(cells.differential);
    std::vector<std::string> expected;
    for (int d = 9; d <= 30; ++d)
        if (d != 27 && d != 29) expected.push_back(std::to_string(d) + ".0");
    EXPECT_EQ(shown, expected);
    EXPECT_EQ((*grid)[0].date, m.ScoreDate[21].trimmed());
    EXPECT_EQ((*grid)[16].flag, "T");  // 25.0 is the tournament round in slot 5

    auto nine = sortedGrid(m, Kind::Nine);
    ASSERT_TRUE(nine);
    EXPECT_EQ((*nine)[0].differential, "1.0");
    EXPECT_EQ((*nine)[1], GridCells{});
}

// ---- comment line -------------------------------------------------------------------------------

TEST(ScoresheetComment, DifferenceBandsForBothKinds) {
    struct Case {
        double index;
        double differential;
        char flag;
        int comment;
    };
    const Case cases[] = {
        // 18 holes, index 12.0
        {12.0, 10.0, ' ', 1}, {12.0, 8.9, ' ', 0}, {12.0, 10.7, ' ', 1}, {12.0, 10.8, 'T', 0}, {12.0, 9.0, 'A', 1},
        {12.0, 8.8, ' ', 2},  {12.0, 6.0, ' ', 2}, {12.0, 5.9, ' ', 0},  {12.0, 5.8, ' ', 3},  {12.0, -4.0, ' ', 3},
        {12.0, 12.9, ' ', 0}, {12.0, 13.0, ' ', 4}, {12.0, 16.0, ' ', 4}, {12.0, 16.1, ' ', 0}, {12.0, 16.2, ' ', 5},
        {12.0, 12.0, ' ', 0},
        // nine holes, index 6.0
        {6.0, 5.3, 'N', 1}, {6.0, 5.4, 'N', 0}, {6.0, 4.5, 'N', 1}, {6.0, 4.4, 'N', 0}, {6.0, 4.3, 'N', 2},
        {6.0, 3.0, 'N', 2}, {6.0, 2.9, 'N', 0}, {6.0, 2.8, 'N', 3}, {6.0, 6.5, 'N', 0}, {6.0, 6.6, 'N', 4},
        {6.0, 8.0, 'N', 4}, {6.0, 8.1, 'N', 0}, {6.0, 8.2, 'N', 5},
        // no index of the round's kind: no comment
        {0.0, 5.0, ' ', 0}, {0.0, 5.0, 'N', 0},
    };
    for (const Case& c : cases) {
        MemberRecord m = smithWith({{c.differential, "12-12-26", c.flag}});
        (c.flag == 'N' ? m.HandicapIndex9 : m.HandicapIndex18) = static_cast<float>(c.index);
        // The index of the other kind never decides.
        (c.flag == 'N' ? m.HandicapIndex18 : m.HandicapIndex9) = 30.0f;
        EXPECT_EQ(commentNumber(m), c.comment) << c.index << " " << c.differential << " " << c.flag;
    }
}

TEST(ScoresheetComment, LineCarriesTheCommentAndTheFirstName) {
    core::SettingsRecord settings = core::SettingsRecord::blank();
    settings.Comment[0] = "  Well played ";
    settings.Comment[3] = "";
    MemberRecord m = smithWith({{10.0, "12-12-26"}});
    m.HandicapIndex18 = 12.0f;
    EXPECT_EQ(commentLine(m, settings), "       Well played, JOHN        ");

    m.Differential[0] = 8.9f;  // 3.1 below: no comment
    EXPECT_EQ(commentLine(m, settings), "");

    m.Differential[0] = 14.0f;  // comment 4 is blank
    EXPECT_EQ(commentLine(m, settings), "");

    m.Differential[0] = 5.0f;  // comment 3 as a fresh settings file has it: NUL bytes
    EXPECT_EQ(commentLine(m, settings), "");

    settings.Comment[1] = "0 strokes short of great";  // sorts below "1"
    m.Differential[0] = 8.0f;
    EXPECT_EQ(commentLine(m, settings), "");
}

// ---- edit mode ----------------------------------------------------------------------------------

TEST(ScoresheetEdit, FlagBoxTakesOnlyTheThreeKindsOrNothing) {
    for (const char* ok : {"", " ", "A", "T", "N"}) EXPECT_TRUE(flagAccepted(ok)) << ok;
    for (const char* bad : {"X", "AT", "a", "1", "-"}) EXPECT_FALSE(flagAccepted(bad)) << bad;
}

TEST(ScoresheetEdit, FillRatingsFromTheBoxesOrTheHomeStandardSet) {
    const MemberRecord m;
    const core::CourseRecord home = homeCourse();
    ScoresheetEdit e;
    FillRatings r = fillRatings(e, m, home);
    EXPECT_EQ(r.slope, 123);  // round(122.5005)
    EXPECT_DOUBLE_EQ(r.rating, 71.5);

    e.boxes.flag = "N";
    EXPECT_DOUBLE_EQ(fillRatings(e, m, home).rating, 35.75);

    e.rating = "70.1";
    e.slope = "";
    EXPECT_EQ(fillRatings(e, m, home).slope, 123);  // either box 0: the home course
    e.slope = "118";
    r = fillRatings(e, m, home);
    EXPECT_DOUBLE_EQ(r.rating, 70.1);
    EXPECT_EQ(r.slope, 118);

    // Slopes 120 and 124 average exactly 122: no upward push past a whole number.
    EXPECT_EQ(fillRatings(ScoresheetEdit{}, m, homeCourse(35.5f, 120, 36.0f, 124)).slope, 122);
    // A home course with only a front nine is taken twice.
    r = fillRatings(ScoresheetEdit{}, m, homeCourse(35.5f, 120, 0, 0));
    EXPECT_EQ(r.slope, 120);
    EXPECT_DOUBLE_EQ(r.rating, 71.0);
}

TEST(ScoresheetEdit, MissingFigureIsFilledIn) {
    const FillRatings home{71.5, 123};
    // Differential 12.0 and no score: round(12.0 x 123 / 113 + 71.5) = round(84.56...) = 85.
    EXPECT_EQ(editedRound({"12-01-26", "12.0", "", "", "", ""}, home).score, 85);
    // Score and no differential: round to tenths of (13.5 x 113 / 123) = 12.4.
    EXPECT_DOUBLE_EQ(editedRound({"12-01-26", "", "85", "", "", ""}, home).differential, 12.4);
    // Both given: both stand.
    const EditedRound both = editedRound({" 12-01-26 ", " 3.0", "90 ", "31", "T", " OAK"}, home);
    EXPECT_EQ(both.score, 90);
    EXPECT_DOUBLE_EQ(both.differential, 3.0);
    EXPECT_EQ(both.putts, 31);
    EXPECT_EQ(both.flag, 'T');
    EXPECT_EQ(both.date, "12-01-26");
    EXPECT_EQ(both.courseId, "OAK");
    // A differential below 0 is filled in too.
    EXPECT_EQ(editedRound({"12-01-26", "-1.0", "", "", "", ""}, home).score, 70);
    // No slope to divide by: the differential stays 0.
    const EditedRound noSlope = editedRound({"12-01-26", "", "85", "", "", ""}, FillRatings{71.5, 0});
    EXPECT_EQ(noSlope.differential, 0);
    EXPECT_EQ(noSlope.score, 85);
}

TEST(ScoresheetEdit, RoundEnteredWithADifferentialOnlyGetsItsScoreAndTheHandicapIsRecalculated) {
    MemberRecord m = smithWith(daily({10.0, 11.0, 12.0, 13.0}));
    m.Games18 = 4;
    ASSERT_EQ(m.HandicapIndex18, 0);
    // A fifth round in the empty slot 4, older than the others.
    ASSERT_TRUE(applyScoresheetEdit(m, rowEdit(4, {"12-01-26", "12.0", "", "30", "", "HOM"}), homeCourse(), Rules::Rcga, Today));
    const int slot = slotDated(m, "12-01-26");
    ASSERT_EQ(slot, 4);
    EXPECT_EQ(m.Score[4], 85);
    EXPECT_FLOAT_EQ(m.Differential[4], 12.0f);
    EXPECT_EQ(m.Putts[4], 30);
    EXPECT_EQ(m.ScoreFlag[4].str(), " ");
    // Five 18-hole rounds now: an index from the lowest differential, 10.0 x 0.96.
    EXPECT_FLOAT_EQ(m.HandicapIndex18, 9.6f);
    EXPECT_EQ(m.Games18, 4);
}

TEST(ScoresheetEdit, EditedDateIsPutInDateOrder) {
    MemberRecord m = smithWith(daily({10.0, 11.0, 12.0}));
    applyScoresheetEdit(m, rowEdit(2, {"12-11-26", "12.0", "92", "", "", "HOM"}), homeCourse(), Rules::Rcga, Today);
    EXPECT_EQ(slotDated(m, "12-11-26"), 0);
    EXPECT_EQ(m.Score[0], 92);
    EXPECT_EQ(roundsIn(m), 3);
}

TEST(ScoresheetEdit, ClearedRoundIsRemovedAndTheCountOfItsKindLowered) {
    std::vector<Round> rounds = daily({10.0, 11.0, 12.0, 13.0, 14.0, 15.0});
    rounds[4].flag = 'N';
    MemberRecord m = smithWith(rounds);
    m.Games18 = 5;
    m.Games9 = 1;
    m.HandicapIndex18 = 9.6f;
    const std::string third = m.ScoreDate[3].trimmed();

    // "[C]lear": every box empty except the flag.
    ASSERT_TRUE(applyScoresheetEdit(m, rowEdit(2, {"", "", "", "", "", ""}), homeCourse(), Rules::Rcga, Today));
    EXPECT_EQ(roundsIn(m), 5);
    EXPECT_EQ(m.ScoreDate[2].trimmed(), third);  // the later rounds moved up
    EXPECT_FLOAT_EQ(m.Differential[2], 13.0f);
    EXPECT_EQ(m.Score[5], 0);
    EXPECT_EQ(m.Games18, 4);
    EXPECT_EQ(m.Games9, 1);
    EXPECT_EQ(m.HandicapIndex18, 0);  // four 18-hole rounds left: withdrawn

    applyScoresheetEdit(m, rowEdit(3, {"", "", "", "", "N", ""}), homeCourse(), Rules::Rcga, Today);
    EXPECT_EQ(roundsIn(m), 4);
    EXPECT_EQ(m.Games9, 0);
    EXPECT_EQ(m.Games18, 4);
}

TEST(ScoresheetEdit, ClearingTheLastSlotOrAnEmptyRowLeavesTheCountsRight) {
    std::vector<Round> rounds;
    for (int i = 0; i < core::HistorySlots; ++i)
        rounds.push_back({10.0, core::dateText(core::dateKey(std::string("12-10-26")) - i), ' ', 80 + i % 10});
    MemberRecord m = smithWith(rounds);
    m.Games18 = 0;  // after a year-end reset the history stays while the counts start again
    const std::string last = m.ScoreDate[19].trimmed();
    applyScoresheetEdit(m, rowEdit(19, {}), homeCourse(), Rules::Rcga, Today);
    EXPECT_EQ(roundsIn(m), 39);
    EXPECT_EQ(slotDated(m, last), -1);
    EXPECT_EQ(m.Score[39], 0);
    EXPECT_EQ(m.ScoreDate[39].str(), "        ");
    EXPECT_EQ(m.Games18, 0);

    MemberRecord few = smithWith(daily({10.0, 11.0}));
    few.Games18 = 2;
    applyScoresheetEdit(few, rowEdit(15, {}), homeCourse(), Rules::Rcga, Today);
    EXPECT_EQ(roundsIn(few), 2);
    EXPECT_EQ(few.Games18, 2);
}

TEST(ScoresheetEdit, RcgaTournamentListFollowsTheFlag) {
    auto tournamentMember = [] {
        std::vector<Round> rounds = daily({10.0, 4.0, 12.0});
        rounds[1].flag = 'T';
        MemberRecord m = smithWith(rounds);
        m.TournDiff[0] = 7.0f;  // another tournament round, long gone from the history
        m.TournDateKey[0] = core::dateKey(std::string("06-01-26"));
        m.TournDiff[1] = 4.0f;
        m.TournDateKey[1] = core::dateKey(m.ScoreDate[1].str());
        return m;
    };
    const auto rowOne = [](const char* flag, const char* date = "12-09-26", const char* diff = "4.0") {
        return rowEdit(1, {date, diff, "81", "", flag, "HOM"});
    };

    // "T" to " " under RCGA frees the round's list slot and nothing else.
    MemberRecord m = tournamentMember();
    applyScoresheetEdit(m, rowOne(""), homeCourse(), Rules::Rcga, Today);
    EXPECT_EQ(m.TournDateKey[1], 0);
    EXPECT_EQ(m.TournDiff[1], 0);
    EXPECT_EQ(m.TournDateKey[0], core::dateKey(std::string("06-01-26")));

    // Under USGA the list is not touched.
    m = tournamentMember();
    const auto keys = m.TournDateKey;
    applyScoresheetEdit(m, rowOne(""), homeCourse(), Rules::Usga, Today);
    EXPECT_EQ(m.TournDateKey, keys);
    EXPECT_EQ(m.ScoreFlag[1].str(), " ");

    // The recalculation that follows orders the list newest first, so entries are looked up.
    const auto listed = [](const MemberRecord& r) {
        std::vector<std::pair<std::int32_t, float>> out;
        for (std::size_t i = 0; i < core::TournamentListSlots; ++i)
            if (r.TournDateKey[i] > 0) out.emplace_back(r.TournDateKey[i], r.TournDiff[i]);
        return out;
    };
    using Entries = std::vector<std::pair<std::int32_t, float>>;

    // "T" stays "T": the round's slot takes the new differential and date.
    m = tournamentMember();
    applyScoresheetEdit(m, rowOne("T", "12-08-26", "3.5"), homeCourse(), Rules::Rcga, Today);
    EXPECT_EQ(listed(m), (Entries{{core::dateKey(std::string("12-08-26")), 3.5f}, {core::dateKey(std::string("06-01-26")), 7.0f}}));

    // A round becoming "T" joins the list.
    m = tournamentMember();
    applyScoresheetEdit(m, rowEdit(0, {"12-10-26", "10.0", "80", "", "T", "HOM"}), homeCourse(), Rules::Rcga, Today);
    EXPECT_EQ(listed(m), (Entries{{core::dateKey(std::string("12-10-26")), 10.0f},
                                  {core::dateKey(std::string("12-09-26")), 4.0f},
                                  {core::dateKey(std::string("06-01-26")), 7.0f}}));

    // A "T" round the list does not hold leaves the list as it was.
    m = tournamentMember();
    m.TournDiff[1] = 4.1f;
    const auto before = m.TournDateKey;
    applyScoresheetEdit(m, rowOne(""), homeCourse(), Rules::Rcga, Today);
    EXPECT_EQ(m.TournDateKey, before);

    // Clearing a tournament round (its flag stays) frees its slot as the round goes.
    m = tournamentMember();
    applyScoresheetEdit(m, rowEdit(1, {"", "", "", "", "T", ""}), homeCourse(), Rules::Rcga, Today);
    EXPECT_EQ(m.TournDateKey[1], 0);
    EXPECT_EQ(roundsIn(m), 2);
}

TEST(ScoresheetEdit, RingerboardHoleAloneChangesOnlyThatHole) {
    MemberRecord m = smithWith(daily({10.0, 11.0}));
    m.Ringer[4] = 5;
    m.HandicapIndex18 = 9.9f;  // left by an earlier recalculation; no recalculation now
    ScoresheetEdit e;
    e.ringerHole = 5;
    e.ringerValue = "3";
    const MemberRecord before = m;
    ASSERT_TRUE(applyScoresheetEdit(m, e, homeCourse(), Rules::Rcga, Today));
    EXPECT_EQ(m.Ringer[4], 3);
    MemberRecord expected = before;
    expected.Ringer[4] = 3;
    EXPECT_EQ(m.encode(), expected.encode());

    EXPECT_FALSE(applyScoresheetEdit(m, ScoresheetEdit{}, homeCourse(), Rules::Rcga, Today));
}

TEST(ScoresheetEdit, SaveWritesTheRecalculatedRecord) {
    testing_support::TempDir dir;
    core::RecordFile<MemberRecord> members;
    ASSERT_EQ(members.open(dir.file("members.txt")), 0);
    MemberRecord m = smithWith(daily({10.0, 11.0, 12.0, 13.0}));
    members.append(MemberRecord{});
    ASSERT_EQ(members.append(m), 2);

    ScoresheetEdit e = rowEdit(4, {"12-01-26", "12.0", "", "", "", "HOM"});
    e.ringerHole = 1;
    e.ringerValue = "2";
    ASSERT_TRUE(saveScoresheetEdit(members, 2, e, homeCourse(), Rules::Rcga, Today));
    MemberRecord expected = m;
    applyScoresheetEdit(expected, e, homeCourse(), Rules::Rcga, Today);
    EXPECT_EQ(members.read(2)->encode(), expected.encode());
    EXPECT_FLOAT_EQ(members.read(2)->HandicapIndex18, 9.6f);
    EXPECT_EQ(members.read(1)->encode(), MemberRecord{}.encode());

    EXPECT_FALSE(saveScoresheetEdit(members, 3, e, homeCourse(), Rules::Rcga, Today));
    EXPECT_FALSE(saveScoresheetEdit(members, 2, ScoresheetEdit{}, homeCourse(), Rules::Rcga, Today));
}

// A round posted on another computer while the operator edits moves the chosen round down: the
// edit lands on that round, not on whatever took its slot; a round gone meanwhile is not written.
TEST(ScoresheetEdit, TheEditFollowsTheChosenRoundWhenRoundsWerePostedMeanwhile) {
    testing_support::TempDir dir;
    core::RecordFile<MemberRecord> members;
    ASSERT_EQ(members.open(dir.file("members.txt")), 0);
    const MemberRecord shown = smithWith(daily({10.0, 11.0, 12.0, 13.0, 14.0}));
    ASSERT_EQ(members.append(shown), 1);
    const GridCells chosen = gridCells(shown, 2);

    MemberRecord now = shown;
    handicap::HistorySlot newer;
    newer.date = "12-13-26";
    newer.score = 90;
    newer.differential = 16.0f;
    newer.flag = " ";
    for (int i = core::HistorySlots - 1; i > 0; --i) handicap::putHistorySlot(now, i, handicap::historySlot(now, i - 1));
    handicap::putHistorySlot(now, 0, newer);
    ASSERT_TRUE(members.write(1, now));

    ScoresheetEdit e = rowEdit(2, {chosen.date, chosen.differential, "77", "", "", "HOM"});
    e.selectedCells = chosen;
    EXPECT_EQ(slotOfSelectedRound(now, e), 3);
    ASSERT_TRUE(saveScoresheetEdit(members, 1, e, homeCourse(), Rules::Rcga, Today));
    const MemberRecord after = *members.read(1);
    EXPECT_EQ(std::count(after.Score.begin(), after.Score.end(), 77), 1);
    EXPECT_EQ(std::count(after.Score.begin(), after.Score.end(), 90), 1);
    EXPECT_EQ(std::count(after.Score.begin(), after.Score.end(), shown.Score[2]), 0);

    ScoresheetEdit gone = rowEdit(1, {"12-01-26", "9.0", "70", "", "", "HOM"});
    gone.selectedCells = GridCells{"01-01-20", "1.0", "60", "", "", "HOM"};
    EXPECT_EQ(slotOfSelectedRound(after, gone), -1);
    EXPECT_FALSE(saveScoresheetEdit(members, 1, gone, homeCourse(), Rules::Rcga, Today));
    EXPECT_EQ(members.read(1)->encode(), after.encode());
}

// Under the World Handicap System: plus figures with "+", the differentials that make the index,
// the exceptional score, the low index and the cap.
TEST(ScoresheetWhs, MarksTheCountingDifferentialsTheExceptionalScoreAndTheCap) {
    // Seven rounds: the 2 lowest count (0.5 and -1.0); equal differentials mark the newer round.
    MemberRecord m = handicap_tests::memberWith({{3.0, handicap_tests::unitsBefore(1)},
                                                 {-1.0, handicap_tests::unitsBefore(2)},
                                                 {4.0, handicap_tests::unitsBefore(3)},
                                                 {0.5, handicap_tests::unitsBefore(4)},
                                                 {6.0, handicap_tests::unitsBefore(5)},
                                                 {0.5, handicap_tests::unitsBefore(6)},
                                                 {9.0, handicap_tests::unitsBefore(7)}});
    handicap::whs::MemberState s;
    s.lowIndex = -5;
    s.lowDateKey = core::dateKey(handicap_tests::unitsBefore(30));
    s.cap = handicap::whs::Cap::Soft;
    s.exceptional = 1u << 1;
    handicap::whs::putMemberState(m, s);
    handicap::whs::setMemberIndex(m, -3);  // the index as the record holds it: plus 0.3
    m.CourseHandicap18 = -1;

    const WhsSheet sheet = whsSheet(m);
    EXPECT_EQ(sheet.index, "+0.3");
    EXPECT_EQ(sheet.lowIndex, "+0.5");
    EXPECT_EQ(sheet.cap, SoftCapText);
    std::vector<int> counting;
    for (int i = 0; i < ScoresheetCells; ++i)
        if (sheet.counts[static_cast<std::size_t>(i)]) counting.push_back(i);
    EXPECT_EQ(counting, (std::vector<int>{1, 3}));
    EXPECT_TRUE(sheet.exceptional[1]);
    EXPECT_FALSE(sheet.exceptional[0]);

    const ScoresheetFigures f = scoresheetFigures(m, Rules::Whs);
    EXPECT_EQ(f.eighteen.index, " +0.3");
    EXPECT_EQ(f.eighteen.courseHandicap, " +1");
    EXPECT_EQ(f.eighteen.esc, "");
    EXPECT_EQ(f.tournamentPanels, 0);
    // The older rules show the same record as they always did, without a "+".
    EXPECT_EQ(scoresheetFigures(m, Rules::Usga).eighteen.index.find('+'), std::string::npos);
}

// The World Handicap System: its worked examples with their numbers, and histories of 3 to 40
// rounds whose indexes are worked out by hand beside each row.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/RecordFile.h"
#include "handicap/PccBook.h"
#include "handicap/Recalculation.h"
#include "handicap/Whs.h"
#include "handicap/WhsMember.h"
#include "Builders.h"
#include "support/Doubles.h"

using namespace handicap;
using namespace handicap::whs;
using namespace handicap_tests;

namespace {

// Rounds newest first, one a day back from today, with the given differentials.
core::MemberRecord historyOf(const std::vector<double>& newestFirst, char flag = ' ') {
    std::vector<Round> rounds;
    for (std::size_t i = 0; i < newestFirst.size(); ++i)
        rounds.push_back({newestFirst[i], unitsBefore(static_cast<int>(i) + 1), flag, 85});
    return memberWith(rounds);
}

std::optional<Tenths> indexAfterRecalculation(core::MemberRecord m) {
    whs::recalculate(m, homeCourse(), Today, Variant::Club);
    return memberIndex(m);
}

}  // namespace

TEST(WhsRounding, HalvesGoUpTowardsPlusInfinity) {
    EXPECT_EQ(roundHalfUp(1245, 10), 125);   // 12.45 -> 12.5 (in hundredths to tenths)
    EXPECT_EQ(roundHalfUp(-155, 10), -15);   // -1.55 -> -1.5
    EXPECT_EQ(roundHalfUp(-25, 10), -2);     // -2.5 -> -2
    EXPECT_EQ(roundHalfUp(25, 10), 3);       // 2.5 -> 3, where halves to even would give 2
    EXPECT_EQ(tenthsOf(71.1f), 711);         // a stored 71.1 is 71.1, not the float beside it
}

TEST(WhsCourseHandicap, WorkedExamples) {
    // Nine holes: index 8.7 -> nine-hole index 4.4 (4.35 up); 4.4 x 121 / 113 - 0.7 = 4.01 -> 4.
    EXPECT_EQ(nineHoleIndex(87), 44);
    EXPECT_EQ(nineHoleCourseHandicap(87, {353, 121, 36}), 4);
    // 12.0 x 130 / 113 + (71.1 - 72) = 12.905 -> 13; playing at 95 %: 12.26 -> 12.
    EXPECT_EQ(courseHandicap(120, {711, 130, 72}), 13);
    EXPECT_EQ(playingHandicap(120, {711, 130, 72}, 95), 12);
    EXPECT_EQ(playingHandicap(120, {711, 130, 72}, 85), 11);   // 10.97 -> 11
    EXPECT_EQ(playingHandicap(120, {711, 130, 72}, 100), 13);
    // A plus handicap: index +2.5 at slope 113, rating = par: -2.5 plays off plus 2.
    EXPECT_EQ(courseHandicap(-25, {720, 113, 72}), -2);
    // Rating above par adds: 0.0 x ... + (73.4 - 72) = 1.4 -> 1.
    EXPECT_EQ(courseHandicap(0, {734, 125, 72}), 1);
    // A course without pars entered: no rating - par term (12.0 x 130 / 113 = 13.8 -> 14), never 71 more.
    EXPECT_EQ(courseHandicap(120, {711, 130, 0}), 14);
    EXPECT_EQ(nineHoleCourseHandicap(87, {353, 121, 0}), 5);  // 4.4 x 121 / 113 = 4.71
}

TEST(WhsStrokes, ByStrokeIndexAndBackFromEighteenForPlusHandicaps) {
    struct Case {
        int handicap, rank, holes, strokes;
    };
    const Case cases[] = {
        {20, 1, 18, 2}, {20, 2, 18, 2}, {20, 3, 18, 1}, {20, 18, 18, 1},  // 18 + 2 extra
        {5, 5, 18, 1},  {5, 6, 18, 0},  {0, 1, 18, 0},  {36, 18, 18, 2}, {40, 4, 18, 3}, {40, 5, 18, 2},
        {-2, 18, 18, -1}, {-2, 17, 18, -1}, {-2, 16, 18, 0}, {-2, 1, 18, 0},  // plus 2 gives back on 17, 18
        {4, 4, 9, 1},   {4, 5, 9, 0},   {10, 1, 9, 2},  {10, 2, 9, 1},   {-1, 9, 9, -1}, {-1, 8, 9, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(strokesReceived(c.handicap, c.rank, c.holes), c.strokes)
            << "handicap " << c.handicap << " rank " << c.rank << " of " << c.holes;
    // A back nine takes its holes in the order of their 18-hole stroke indexes.
    const std::array<int, 9> back{2, 18, 10, 6, 14, 4, 16, 8, 12};
    EXPECT_EQ(nineRanks(back), (std::vector<int>{1, 9, 5, 3, 7, 2, 8, 4, 6}));
}

TEST(WhsAdjustedScore, NetDoubleBogeyNetParAndTheNoIndexMaximum) {
    // Par 4 holes; the player receives one stroke on the first two holes.
    std::vector<HoleResult> holes(18, HoleResult{4, 0, 5});
    holes[0] = {4, 1, 9};   // limited to 4 + 2 + 1 = 7
    holes[1] = {4, 1, 7};   // exactly the maximum
    holes[2] = {4, 0, 8};   // limited to 6
    // 15 x 5 + 7 + 7 + 6 = 95
    EXPECT_EQ(adjustedGrossScore(holes, true), 95);
    // Without an index every hole is limited at par + 5: nothing here reaches 9 but the first (9).
    EXPECT_EQ(adjustedGrossScore(holes, false), 99);
    // Holes not played count net par: 4 holes left out of 18 (the 14 needed were played).
    for (int h = 14; h < 18; ++h) holes[static_cast<std::size_t>(h)].score = 0;
    holes[14].strokes = 1;  // one of them with a stroke: net par 5
    EXPECT_EQ(adjustedGrossScore(holes, true), 95 - 20 + 17);
    holes[13].score = 0;  // only 13 played: no score for handicap purposes
    EXPECT_EQ(adjustedGrossScore(holes, true), std::nullopt);
    // Nine holes need 7.
    std::vector<HoleResult> nine(9, HoleResult{4, 0, 4});
    nine[7].score = nine[8].score = 0;
    EXPECT_EQ(adjustedGrossScore(nine, true), 36);
    nine[6].score = 0;
    EXPECT_EQ(adjustedGrossScore(nine, true), std::nullopt);
}

TEST(WhsDifferential, EighteenHolesWithPcc) {
    // 94 at rating 73.0, slope 125, PCC 0: 113 / 125 x 21.0 = 18.984 -> 19.0.
    EXPECT_EQ(differential(94, {730, 125, 72}, 0), 190);
    // PCC +2: 113 / 125 x 19.0 = 17.176 -> 17.2; PCC -1: x 22.0 = 19.888 -> 19.9.
    EXPECT_EQ(differential(94, {730, 125, 72}, 2), 172);
    EXPECT_EQ(differential(94, {730, 125, 72}, -1), 199);
    // A PCC outside -1 ... +3 counts as 0.
    EXPECT_EQ(differential(94, {730, 125, 72}, 7), 190);
    // Below the rating: 70 at 72.0 / 113 = -2.0 (a plus differential).
    EXPECT_EQ(differential(70, {720, 113, 72}, 0), -20);
    // An exact half goes up: 113 / 113 x (80 - 71.95) cannot occur, but 113 / 226 x 0.1 = 0.05 does.
    EXPECT_EQ(differential(80, {799, 226, 72}, 0), 1);
    EXPECT_EQ(differential(80, {720, 0, 72}, 0), std::nullopt);
}

TEST(WhsDifferential, NineHolesWithTheExpectedOtherNine) {
    // 0.52 x 14.0 + 1.2 = 8.48.
    EXPECT_EQ(expectedNineHoleDifferentialThousandths(140), 8480);
    // 45 at 35.5 / 120: 113 / 120 x 9.5 = 8.9458 + 8.48 = 17.4258 -> 17.4.
    EXPECT_EQ(nineHoleDifferential(45, {355, 120, 36}, 0, 140), 174);
    // PCC +1 takes half a stroke off the nine: 113 / 120 x 9.0 = 8.475 + 8.48 = 16.955 -> 17.0.
    EXPECT_EQ(nineHoleDifferential(45, {355, 120, 36}, 1, 140), 170);
    // A plus index: 0.52 x -2.0 + 1.2 = 0.16; 36 at 35.0 / 113: 1.0 + 0.16 = 1.16 -> 1.2.
    EXPECT_EQ(nineHoleDifferential(36, {350, 113, 36}, 0, -20), 12);
    // Two nines of a player without an index, added before rounding:
    // 113 / 120 x 9.5 = 8.9458 and 113 / 125 x 11.0 = 9.944 -> 18.8898 -> 18.9.
    EXPECT_EQ(pairedNinesDifferential(45, {355, 120, 36}, 0, 47, {360, 125, 36}, 0), 189);
}

TEST(WhsIndex, TableOfLowestDifferentials) {
    struct Row {
        int scores, lowest, adjustment;
    };
    const Row rows[] = {{0, 0, 0},  {2, 0, 0},  {3, 1, -20}, {4, 1, -10}, {5, 1, 0},  {6, 2, -10}, {7, 2, 0},
                        {8, 2, 0},  {9, 3, 0},  {11, 3, 0},  {12, 4, 0},  {14, 4, 0}, {15, 5, 0},   {16, 5, 0},
                        {17, 6, 0}, {18, 6, 0}, {19, 7, 0},  {20, 8, 0},  {40, 8, 0}};
    for (const Row& r : rows) {
        EXPECT_EQ(indexRule(r.scores).lowestUsed, r.lowest) << r.scores;
        EXPECT_EQ(indexRule(r.scores).adjustment, r.adjustment) << r.scores;
    }
}

// Histories of 3 to 40 rounds through the member recalculation. The "descending" history is
// 30.0 (newest), 29.0, 28.0, ... one less a round, so among n <= 20 rounds the lowest are the
// oldest: the m lowest of n average (31 - n) + (m - 1) / 2.
TEST(WhsIndex, HistoriesFromThreeToFortyRounds) {
    auto descending = [](int n) {
        std::vector<double> d;
        for (int i = 0; i < n; ++i) d.push_back(30.0 - i);
        return d;
    };
    struct Row {
        std::vector<double> history;
        std::optional<Tenths> index;
        const char* why;
    };
    const Row rows[] = {
        {descending(2), std::nullopt, "fewer than 3: no index"},
        {descending(3), 260, "28.0 - 2.0"},
        {descending(4), 260, "27.0 - 1.0"},
        {descending(5), 260, "26.0"},
        {descending(6), 245, "(25 + 26) / 2 - 1.0"},
        {descending(7), 245, "(24 + 25) / 2"},
        {descending(8), 235, "(23 + 24) / 2"},
        {descending(9), 230, "22, 23, 24"},
        {descending(12), 205, "19 ... 22"},
        {descending(15), 180, "16 ... 20"},
        {descending(17), 165, "14 ... 19"},
        {descending(19), 150, "12 ... 18"},
        {descending(20), 145, "11 ... 18"},
        {descending(25), 145, "only the newest 20 count: still 11 ... 18"},
        {descending(40), 145, "40 rounds: the newest 20"},
        {{20.0, 18.3, 22.0, 17.0, 19.0, 17.5}, 163, "(17.0 + 17.5) / 2 - 1.0 = 16.25, half up"},
        {{-1.0, 0.5, 2.0}, -30, "a plus index: -1.0 - 2.0"},
        {{-1.1, -1.4, 3.0, 4.0, 5.0, 6.0, 7.0}, -12, "(-1.1 - 1.4) / 2 = -1.25 goes up to -1.2"},
        {{60.0, 61.0, 62.0, 63.0, 64.0}, 540, "never above 54.0"},
    };
    for (const Row& r : rows) EXPECT_EQ(indexAfterRecalculation(historyOf(r.history)), r.index) << r.why;
}

TEST(WhsIndex, NineHoleRoundsCountWithTheirEighteenHoleDifferentials) {
    // 3 eighteen-hole rounds and 3 nine-hole rounds whose differentials already hold the expected
    // other nine: 6 scores, the 2 lowest averaged less 1.0: (14.2 + 15.0) / 2 - 1 = 13.6.
    core::MemberRecord m = historyOf({18.0, 14.2, 20.0, 15.0, 16.0, 19.0});
    m.ScoreFlag[1] = "N";
    m.ScoreFlag[3] = "N";
    m.ScoreFlag[5] = "N";
    whs::recalculate(m, homeCourse(), Today, Variant::Club);
    EXPECT_EQ(memberIndex(m), 136);
    EXPECT_FLOAT_EQ(m.HandicapIndex9, 6.8f);  // half of 13.6
}

TEST(WhsCaps, WorkedExamples) {
    // Low 6.5, calculated 11.6: 6.5 + 3.0 + (11.6 - 9.5) / 2 = 10.55 -> 10.6.
    EXPECT_EQ(capped(116, 65).index, 106);
    EXPECT_EQ(capped(116, 65).cap, Cap::Soft);
    // Low 10.2, calculated 18.2: 15.2 at most.
    EXPECT_EQ(capped(182, 102).index, 152);
    EXPECT_EQ(capped(182, 102).cap, Cap::Hard);
    // 3.0 above the low index is not capped.
    EXPECT_EQ(capped(95, 65).cap, Cap::None);
}

TEST(WhsCaps, ApplyOnceTwentyScoresExistAndTheLowIndexIsWithinAYear) {
    // 20 rounds whose 8 lowest average 11.6: 8 x 11.6 = 92.8.
    std::vector<double> d{11.0, 11.2, 11.4, 11.6, 11.8, 12.0, 12.2, 11.6};
    d.resize(20, 25.0);
    core::MemberRecord m = historyOf(d);
    MemberState s;
    s.lowIndex = 65;
    s.lowDateKey = core::dateKey(unitsBefore(200));
    putMemberState(m, s);
    EXPECT_EQ(indexAfterRecalculation(m), 106);

    core::MemberRecord hard = m;
    s.lowIndex = 30;  // 11.6 is 8.6 above 3.0: soft 9.8, hard 8.0
    putMemberState(hard, s);
    core::MemberRecord after = hard;
    whs::recalculate(after, homeCourse(), Today, Variant::Club);
    EXPECT_EQ(memberIndex(after), 80);
    EXPECT_EQ(memberState(after).cap, Cap::Hard);

    // A low index issued more than 365 days before the newest score no longer counts; the new
    // index becomes the low index.
    s.lowDateKey = core::dateKey(core::Date{2025, 11, 1});
    putMemberState(m, s);
    whs::recalculate(m, homeCourse(), Today, Variant::Club);
    EXPECT_EQ(memberIndex(m), 116);
    EXPECT_EQ(memberState(m).lowIndex, 116);

    // Fewer than 20 scores: no caps.
    core::MemberRecord young = historyOf({11.0, 11.2, 11.4, 11.6, 11.8, 12.0, 12.2, 11.6, 25.0, 25.0, 25.0});
    s.lowDateKey = core::dateKey(unitsBefore(20));
    putMemberState(young, s);
    EXPECT_EQ(indexAfterRecalculation(young), 112);  // 11 scores: 11.0, 11.2, 11.4 -> 11.2
}

namespace {

// The exceptional-score example: 19 earlier rounds (seven of 14.4/14.5 and twelve of 16.0) and
// an index of 14.8 before the round.
core::MemberRecord exceptionalExample() {
    std::vector<double> d{14.4, 14.4, 14.4, 14.5, 14.5, 14.5, 14.5};
    d.resize(19, 16.0);
    core::MemberRecord m = historyOf(d);
    setMemberIndex(m, 148);
    return m;
}

Played eighteenAt(int score, TeeRating tee, const std::string& date, int pcc = 0) {
    Played p;
    p.eighteen = true;
    p.tee = tee;
    p.adjustedScore = score;
    p.pcc = pcc;
    p.round.date = date;
    p.round.courseId = "HOM";
    return p;
}

}  // namespace

TEST(WhsExceptionalScore, LowersTheRecentTwentyAgainstTheIndexBeforeTheRound) {
    // 78 at 71.2 / 113: differential 6.8, 8.0 below 14.8: every one of the 20 loses 1.0.
    core::MemberRecord m = exceptionalExample();
    const PostingResult r = post(m, eighteenAt(78, {712, 113, 72}, core::dateText(Today)), homeCourse(), Today,
                                 Variant::Club);
    EXPECT_EQ(r.differential, 68);
    EXPECT_EQ(r.reduction, 10);
    EXPECT_EQ(memberIndex(m), 125);  // (6.8 + 14.4 x 3 + 14.5 x 4) / 8 = 13.5, less 1.0
    EXPECT_TRUE(exceptionalSlot(m, 0));
    EXPECT_FALSE(exceptionalSlot(m, 1));
    EXPECT_FLOAT_EQ(m.Differential[0], 5.8f);

    // Without the reduction the same 20 give 13.5.
    core::MemberRecord plain = exceptionalExample();
    setMemberIndex(plain, 100);  // 10.0 before the round: 3.2 below is not exceptional
    const PostingResult p = post(plain, eighteenAt(78, {712, 113, 72}, core::dateText(Today)), homeCourse(), Today,
                                 Variant::Club);
    EXPECT_EQ(p.reduction, 0);
    EXPECT_EQ(memberIndex(plain), 135);

    // 10.0 or more below: 2.0 off each. 75 at 71.2 / 113 = 3.8, 11.0 below 14.8.
    core::MemberRecord far = exceptionalExample();
    EXPECT_EQ(post(far, eighteenAt(75, {712, 113, 72}, core::dateText(Today)), homeCourse(), Today, Variant::Club)
                  .reduction,
              20);
}

TEST(WhsSameDay, BothRoundsAreJudgedAgainstTheMorningIndex) {
    core::MemberRecord m = exceptionalExample();
    const std::string today = core::dateText(Today);
    // The first round of the day lowers the index to 12.5.
    post(m, eighteenAt(78, {712, 113, 72}, today), homeCourse(), Today, Variant::Club);
    ASSERT_EQ(memberIndex(m), 125);
    // A second round the same day with differential 7.3 is 7.5 below the morning's 14.8 (but only
    // 5.2 below the 12.5 now on the record): it is exceptional too.
    const PostingResult second =
        post(m, eighteenAt(79, {717, 113, 72}, today), homeCourse(), Today, Variant::Club);
    EXPECT_EQ(second.differential, 73);
    EXPECT_EQ(second.reduction, 10);
    // The morning of the day stays what it was before the first round.
    EXPECT_EQ(memberState(m).morningIndex, 148);
}

TEST(WhsPosting, NinesOfAPlayerWithoutAnIndexArePairedAndWithAnIndexStandAlone) {
    const std::string today = core::dateText(Today);
    core::MemberRecord fresh;
    Played front;
    front.eighteen = false;
    front.tee = {355, 120, 36};
    front.adjustedScore = 45;
    front.round.date = today;
    EXPECT_EQ(post(fresh, front, homeCourse(), Today, Variant::Club).posted, Posted::Held);
    EXPECT_EQ(fresh.HeldNineScore, 45);
    Played back = front;
    back.tee = {360, 125, 36};
    back.adjustedScore = 47;
    const PostingResult paired = post(fresh, back, homeCourse(), Today, Variant::Club);
    EXPECT_EQ(paired.posted, Posted::Eighteen);
    EXPECT_EQ(paired.differential, 189);
    EXPECT_EQ(fresh.Score[0], 92);
    EXPECT_EQ(fresh.HeldNineScore, 0);
    EXPECT_EQ(fresh.Games18, 1);

    core::MemberRecord indexed = historyOf({20.0, 21.0, 22.0});
    setMemberIndex(indexed, 140);
    const PostingResult nine = post(indexed, front, homeCourse(), Today, Variant::Club);
    EXPECT_EQ(nine.posted, Posted::Nine);
    EXPECT_EQ(nine.differential, 174);
    EXPECT_EQ(indexed.ScoreFlag[0].str(), "N");
    EXPECT_EQ(indexed.Games9, 1);
    // 4 scores: 17.4 - 1.0.
    EXPECT_EQ(memberIndex(indexed), 164);
}

TEST(WhsState, KeptInReservedBytesThatANewRecordLeavesEmpty) {
    core::MemberRecord m;
    EXPECT_EQ(memberState(m), MemberState{});
    MemberState s;
    s.hasIndex = true;
    s.lowIndex = -21;
    s.lowDateKey = core::dateKey(Today);
    s.morningIndex = 148;
    s.morningHasIndex = true;
    s.morningDateKey = core::dateKey(unitsBefore(3));
    s.cap = Cap::Soft;
    s.exceptional = (std::uint64_t{1} << 39) | 5;
    putMemberState(m, s);
    const core::MemberRecord again = core::MemberRecord::decode(m.encode().data());
    EXPECT_EQ(memberState(again), s);
    // Nothing but the reserved spans changed.
    core::MemberRecord blank;
    blank.reserved1139 = m.reserved1139;
    blank.reserved1149 = m.reserved1149;
    blank.reserved1151 = m.reserved1151;
    blank.reserved1155 = m.reserved1155;
    EXPECT_EQ(blank.encode(), m.encode());
}

TEST(WhsDays, LowIndexYearIsCountedInCalendarDays) {
    EXPECT_EQ(dayNumber(2026, 12, 13) - dayNumber(2025, 12, 13), 365);
    EXPECT_EQ(dayNumber(2025, 3, 1) - dayNumber(2024, 2, 28), 367);  // 2024 is a leap year
    EXPECT_EQ(dayOfKey(core::dateKey(Today)), dayNumber(2026, 12, 13));
}

TEST(WhsPcc, EnteredForADayAndCourseKeptInItsOwnFile) {
    testing_support::TempDir dir;
    const std::string folder = dir.path() + "/";
    const std::int32_t day = core::dateKey(Today);
    EXPECT_EQ(pccFor(folder, day, "HOM"), 0);  // no file: 0
    ASSERT_TRUE(setPcc(folder, day, "HOM", 2));
    ASSERT_TRUE(setPcc(folder, day, "OAK", -1));
    EXPECT_FALSE(setPcc(folder, day, "HOM", 4));  // outside -1 ... +3: refused, the 2 stays
    EXPECT_EQ(pccFor(folder, day, "HOM"), 2);
    EXPECT_EQ(pccFor(folder, day, "OAK"), -1);
    EXPECT_EQ(pccFor(folder, day - 1, "HOM"), 0);
    EXPECT_EQ(core::readWholeFile(folder + PccFileName)->size(), 16u);
    ASSERT_TRUE(setPcc(folder, day, "HOM", 0));  // 0 is the default: the entry goes
    EXPECT_EQ(pccFor(folder, day, "HOM"), 0);
    EXPECT_EQ(readPccBook(folder).size(), 1u);
}

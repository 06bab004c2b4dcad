#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>

#include "core/Dates.h"
#include "core/RecordFile.h"
#include "handicap/Recalculation.h"
#include "support/Doubles.h"
#include "Builders.h"

using namespace handicap;
using namespace handicap_tests;

namespace {

// Slope 123 for men and ladies alike: 35.5/121 and 36.0/125.
const core::CourseRecord Home = courseWith(35.5f, 121, 36.0f, 125, 35.5f, 121, 36.0f, 125);

void recalc(core::MemberRecord& m, Kind kind, Rules rules = Rules::Usga, Variant variant = Variant::Club,
            core::Date today = Today) {
    recalculate(m, Home, kind, rules, today, variant);
}

std::vector<Round> concat(std::initializer_list<std::vector<Round>> parts) {
    std::vector<Round> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    // Dates follow the slots, newest first, so date order keeps the slots as built.
    for (std::size_t i = 0; i < out.size(); ++i) out[i].date = unitsBefore(static_cast<int>(i));
    return out;
}

std::vector<Round> rounds(std::initializer_list<double> differentials, char flag = ' ') {
    std::vector<Round> out;
    for (double d : differentials) out.push_back({d, "", flag});
    return out;
}

TEST(BestDifferentials, HowManyAreAveraged) {
    const int m[] = {0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 9, 10};
    for (int n = 0; n <= 20; ++n) EXPECT_EQ(differentialsAveraged(n), m[n]) << n;
}

TEST(HandicapIndex, FiveRoundsAverageTheLowest) {
    core::MemberRecord m = memberWith(concat({rounds({10.4, 12.0, 15.3, 9.9, 11.1})}));
    BestAverage a = bestDifferentialAverage(m, Kind::Eighteen);
    EXPECT_EQ(a.rounds, 5);
    EXPECT_EQ(a.averaged, 1);
    EXPECT_EQ(a.tenTimesAverage, 99.0f);
    EXPECT_EQ(indexFromAverage(a.tenTimesAverage), 9.5f);  // floor(95.04) / 10
    recalc(m, Kind::Eighteen);
    EXPECT_EQ(m.HandicapIndex18, 9.5f);
}

TEST(HandicapIndex, TwentyRoundsWhoseTenLowestAverageTen) {
    // 0.96 is applied in double precision: 100 x 0.96 is 96 exactly, so the index is 9.6.
    auto lowest = rounds({9.5, 10.5, 9.5, 10.5, 9.5, 10.5, 9.5, 10.5, 9.5, 10.5});
    auto others = rounds({20, 20, 20, 20, 20, 20, 20, 20, 20, 20});
    // Older rounds beyond the most recent 20 do not count, however low.
    auto older = rounds({0.1, 0.1, 0.1, 0.1, 0.1});
    core::MemberRecord m = memberWith(concat({others, lowest, older}));
    BestAverage a = bestDifferentialAverage(m, Kind::Eighteen);
    EXPECT_EQ(a.rounds, 20);
    EXPECT_EQ(a.averaged, 10);
    EXPECT_EQ(a.tenTimesAverage, 100.0f);
    recalc(m, Kind::Eighteen);
    EXPECT_EQ(m.HandicapIndex18, 9.6f);
}

TEST(HandicapIndex, FourRoundsWithdrawTheIndex) {
    core::MemberRecord m = memberWith(concat({rounds({1.0, 2.0, 3.0, 4.0})}));
    m.HandicapIndex18 = 12.0f;
    recalc(m, Kind::Eighteen);
    EXPECT_EQ(m.HandicapIndex18, 0.0f);
}

struct CapCase {
    Kind kind;
    int sex;
    double differential;
    float expected;
};

TEST(HandicapIndex, CapsByKindAndSex) {
    const CapCase cases[] = {
        {Kind::Eighteen, 0, 39.6, 36.4f},  // computed 38.0
        {Kind::Eighteen, 1, 39.6, 38.0f},
        {Kind::Eighteen, 1, 44.0, 40.4f},  // computed 42.2
        {Kind::Eighteen, 0, 37.9, 36.3f},
        {Kind::Nine, 0, 20.0, 18.2f},  // computed 19.2
        {Kind::Nine, 1, 20.0, 19.2f},
        {Kind::Nine, 1, 22.0, 20.2f},  // computed 21.1
    };
    for (const auto& c : cases) {
        char flag = c.kind == Kind::Nine ? 'N' : ' ';
        core::MemberRecord m = memberWith(concat({rounds({c.differential, c.differential, c.differential,
                                                          c.differential, c.differential}, flag)}),
                                          c.sex);
        recalc(m, c.kind);
        EXPECT_EQ(c.kind == Kind::Nine ? m.HandicapIndex9 : m.HandicapIndex18, c.expected)
            << c.differential << " sex " << c.sex;
    }
}

TEST(HandicapIndex, KindsAreKeptApartInAMixedHistory) {
    // 12 18-hole rounds at 12.0 and 8 nine-hole rounds at 3.0, interleaved.
    std::vector<Round> mixed;
    for (int i = 0; i < 20; ++i) mixed.push_back(i % 5 < 2 ? Round{3.0, "", 'N', 40} : Round{12.0, "", ' ', 85});
    core::MemberRecord m = memberWith(concat({mixed}));
    m.HandicapIndex9 = 4.4f;
    recalc(m, Kind::Eighteen);
    EXPECT_EQ(m.HandicapIndex18, 11.5f);  // 4 of 12 averaged: floor(115.2) / 10
    EXPECT_EQ(m.HandicapIndex9, 4.4f);    // not the kind posted, and eight nine-hole rounds exist
    EXPECT_EQ(m.AvgScore18, 85);
    recalc(m, Kind::Nine);
    EXPECT_EQ(m.HandicapIndex9, 2.8f);  // 2 of 8 averaged: floor(28.8) / 10
    EXPECT_EQ(m.HandicapIndex18, 11.5f);
    EXPECT_EQ(m.AvgScore9, 40);
    EXPECT_EQ(m.AvgScore18, 85);
}

TEST(HandicapIndex, NinePostedWithFourNineHoleRoundsWithdrawsBothWhereRoundsAreShort) {
    for (int eighteen : {3, 5}) {
        std::vector<Round> r = rounds({4.0, 4.0, 4.0, 4.0}, 'N');
        for (int i = 0; i < eighteen; ++i) r.push_back({12.0, "", ' '});
        core::MemberRecord m = memberWith(concat({r}));
        m.HandicapIndex18 = 12.0f;
        m.HandicapIndex9 = 5.0f;
        recalc(m, Kind::Nine);
        EXPECT_EQ(m.HandicapIndex9, 0.0f) << eighteen;
        EXPECT_EQ(m.HandicapIndex18, eighteen < 5 ? 0.0f : 12.0f) << eighteen;
    }
}

TEST(Recalculation, ARoundInSlot39CountsForTheIndexAndAveragesButNotForCounts) {
    // Slots 0-34 nine-hole rounds, slots 35-39 18-hole rounds: five collected, only four counted.
    std::vector<Round> r;
    for (int i = 0; i < 35; ++i) r.push_back({5.0, "", 'N', 40});
    for (int i = 35; i < 40; ++i) r.push_back({10.0, "", ' ', i == 39 ? 100 : 80});
    core::MemberRecord m = memberWith(concat({r}));
    EXPECT_EQ(bestDifferentialAverage(m, Kind::Eighteen).rounds, 5);
    // A "T" mark in slot 39 is not seen, so the tournament index is left alone.
    m.ScoreFlag[39] = "T";
    m.Differential[39] = 1.0f;
    m.TournamentIndex = 3.0f;
    recalc(m, Kind::Eighteen);
    EXPECT_EQ(m.HandicapIndex18, 0.0f);
    EXPECT_EQ(m.AvgScore18, 84);  // (4 x 80 + 100) / 5
    EXPECT_EQ(m.TournamentIndex, 3.0f);
    EXPECT_EQ(m.Score[39], 100);
    // The same mark in slot 38 is seen: one tournament round gives no tournament index.
    m.ScoreFlag[39] = " ";
    m.ScoreFlag[38] = "T";
    recalc(m, Kind::Eighteen);
    EXPECT_EQ(m.TournamentIndex, 0.0f);
}

TEST(Recalculation, UndatedRoundsLeaveTheHistoryAndTrailingSlotsAreEmptied) {
    core::MemberRecord m = memberWith(concat({rounds({10.0, 10.0, 10.0, 10.0, 10.0, 10.0, 1.0})}));
    // The low round has no readable date, so it is not a round any more.
    m.ScoreDate[6] = "  -  -  ";
    // Dated rounds out of order.
    m.ScoreDate[0] = "01-02-26";
    m.Score[0] = 90;
    recalc(m, Kind::Eighteen);
    EXPECT_EQ(m.HandicapIndex18, 9.6f);
    EXPECT_EQ(m.Score[5], 90);
    EXPECT_EQ(m.ScoreDate[5].str(), "01-02-26");
    for (int i = 6; i < core::HistorySlots; ++i) {
        EXPECT_EQ(m.Score[static_cast<std::size_t>(i)], 0) << i;
        EXPECT_EQ(m.Differential[static_cast<std::size_t>(i)], 0.0f) << i;
        EXPECT_EQ(m.ScoreDate[static_cast<std::size_t>(i)].str(), "        ") << i;
    }
}

TEST(Recalculation, AveragesOfScoresAndEnteredPutts) {
    std::vector<Round> r;
    // 25 18-hole rounds: the newest 20 score 84 and 85 alternately, the older five 120.
    for (int i = 0; i < 25; ++i) r.push_back({10.0, "", ' ', i < 20 ? 84 + i % 2 : 120, i < 4 ? 30 + i : 0});
    // Nine-hole rounds in between are passed over.
    r.insert(r.begin() + 3, Round{5.0, "", 'N', 45, 18});
    core::MemberRecord m = memberWith(concat({r}));
    recalc(m, Kind::Eighteen);
    EXPECT_EQ(m.AvgScore18, 84);  // 84.5 rounds to the even 84
    EXPECT_EQ(m.AvgPutts18, 32);  // 30, 31, 32, 33 -> 31.5 -> 32
    EXPECT_EQ(m.AvgScore9, 0);

    // Without a round of the kind, or without putts, the old averages stay.
    core::MemberRecord n = memberWith(concat({rounds({10.0, 10.0})}));
    n.AvgScore9 = 44;
    n.AvgPutts9 = 17;
    n.AvgPutts18 = 31;
    recalc(n, Kind::Nine);
    EXPECT_EQ(n.AvgScore9, 44);
    EXPECT_EQ(n.AvgPutts9, 17);
    recalc(n, Kind::Eighteen);
    EXPECT_EQ(n.AvgScore18, 80);
    EXPECT_EQ(n.AvgPutts18, 31);
}

struct EscRecalcCase {
    Rules rules;
    Kind kind;
    int rounds;
    double differential;
    std::int16_t courseHandicap;
    std::int16_t esc;
};

TEST(Recalculation, CourseHandicapAndEscFollowTheRules) {
    const EscRecalcCase cases[] = {
        // 20 rounds at 15.0: index 14.4, course handicap round(14.4 x 123 / 113) = 16.
        {Rules::Usga, Kind::Eighteen, 20, 15.0, 16, 7},
        {Rules::Rcga, Kind::Eighteen, 20, 15.0, 16, 2},
        // Five rounds at 0.5: index 0.4, course handicap 0: RCGA gives 1 after five rounds, USGA keeps 5.
        {Rules::Rcga, Kind::Eighteen, 5, 0.5, 0, 1},
        {Rules::Usga, Kind::Eighteen, 5, 0.5, 0, 5},
        // Four rounds: no index, course handicap 0, and RCGA keeps the value too.
        {Rules::Rcga, Kind::Eighteen, 4, 0.5, 0, 5},
        // Plus handicap: index -4.8 gives -5, stored as -3.
        {Rules::Rcga, Kind::Eighteen, 5, -5.0, -3, 0},
        {Rules::Usga, Kind::Eighteen, 5, -5.0, -3, 5},
        // Nine-hole rounds at 8.0: index 7.6, course handicap 8.
        {Rules::Usga, Kind::Nine, 5, 8.0, 8, 7},
        {Rules::Rcga, Kind::Nine, 5, 8.0, 8, 2},
        {Rules::Rcga, Kind::Nine, 5, -5.0, -5, 0},
    };
    for (const auto& c : cases) {
        std::vector<Round> r;
        for (int i = 0; i < c.rounds; ++i) r.push_back({c.differential, "", c.kind == Kind::Nine ? 'N' : ' '});
        core::MemberRecord m = memberWith(concat({r}));
        m.EscLimit18 = 5;
        m.EscLimit9 = 5;
        recalc(m, c.kind, c.rules);
        const bool nine = c.kind == Kind::Nine;
        EXPECT_EQ(nine ? m.CourseHandicap9 : m.CourseHandicap18, c.courseHandicap) << c.differential;
        EXPECT_EQ(nine ? m.EscLimit9 : m.EscLimit18, c.esc) << c.differential;
        EXPECT_EQ(nine ? m.EscLimit18 : m.EscLimit9, 5) << "the other kind's value is left alone";
    }
}

TEST(Recalculation, CourseHandicap18IsFlooredWhateverKindIsPosted) {
    core::MemberRecord m = memberWith(concat({rounds({6.0, 6.0, 6.0, 6.0, 6.0}, 'N')}));
    m.CourseHandicap18 = -9;
    recalc(m, Kind::Nine);
    EXPECT_EQ(m.CourseHandicap18, -3);
    EXPECT_EQ(m.CourseHandicap9, 6);  // 5.7 x 123 / 113
}

// --- USGA tournament index -----------------------------------------------------------------

TEST(UsgaTournamentIndex, TheExampleOfTwoRounds) {
    core::MemberRecord m = memberWith(concat({rounds({2.0, 3.0}, 'T'), rounds({10.0, 10.0, 10.0})}));
    m.HandicapIndex18 = 8.0f;
    for (auto& b : m.TournamentBest) b = 9.9f;
    usgaTournamentIndex(m, Today);
    EXPECT_EQ(m.TournamentBest[0], 2.0f);
    EXPECT_EQ(m.TournamentBest[1], 3.0f);
    EXPECT_EQ(m.TournamentBest[3], 0.0f);
    EXPECT_EQ(m.TournamentBest[4], 9.9f);  // elements 4 and 5 are not the USGA procedure's
    EXPECT_EQ(m.TournamentIndex, 5.5f);    // f 2.5, k 3.0
}

TEST(UsgaTournamentIndex, TheExampleThroughTheWholeRecalculation) {
    // Ten lowest: 2.0, 3.0 and eight 9.8: index floor(83.4 x 0.96) / 10 = 8.0.
    core::MemberRecord m = memberWith(concat({rounds({2.0, 3.0}, 'T'), rounds({9.8, 9.8, 9.8, 9.8, 9.8, 9.8, 9.8, 9.8}),
                                              rounds({15, 15, 15, 15, 15, 15, 15, 15, 15, 15})}));
    recalc(m, Kind::Eighteen, Rules::Usga);
    EXPECT_EQ(m.HandicapIndex18, 8.0f);
    EXPECT_EQ(m.TournamentIndex, 5.5f);
    EXPECT_EQ(m.CourseHandicap18, 6);  // from the tournament index: 5.5 x 123 / 113 = 5.99
    EXPECT_EQ(m.EscLimit18, 2);
}

struct UsgaCase {
    std::vector<double> tournament;  // differentials of the "T" rounds
    float index;
    float expected;
};

TEST(UsgaTournamentIndex, AllowanceByRoundsAndTheTwoLimits) {
    const UsgaCase cases[] = {
        {{2.0, 3.0}, 6.5f, 5.5f},        // index - 1 equals d
        {{2.0, 3.0}, 6.4f, 0.0f},        // index - 1 below d
        {{2.0, 3.0}, 6.0f, 0.0f},        // index - 3 reaches the second best, but index - 1 is below 5.5
        {{2.0, 3.0}, 5.9f, 0.0f},        // index - 3 below the second best
        {{3.0, 2.0, 10.0}, 8.0f, 6.0f},  // j 3: 2.5 + 3.5
        {{2.0, 3.0, 10.0, 11.0}, 9.0f, 6.5f},
        {{2.0, 3.0, 10.0, 11.0, 12.0}, 9.0f, 6.8f},
        {{2.0, 3.0, 10.0, 11.0, 12.0, 13.0}, 9.0f, 7.0f},
        {{2.1, 2.0}, 9.0f, 5.0f},      // f 2.05 + 3.0 = 5.05 -> 5.0 (the half to the even tenth)
        {{0.0, 0.0, 3.0}, 9.0f, 0.0f},  // zero differentials count as empty: no second best
        {{0.0, 2.0, 3.0}, 9.0f, 6.0f},  // three rounds, the zero one empty: 2.5 + 3.5
        {{-1.0, 1.0}, 4.0f, 3.0f},     // plus differentials
    };
    for (const auto& c : cases) {
        std::vector<Round> r;
        for (double d : c.tournament) r.push_back({d, "", 'T'});
        core::MemberRecord m = memberWith(concat({r}));
        m.HandicapIndex18 = c.index;
        usgaTournamentIndex(m, Today);
        EXPECT_EQ(m.TournamentIndex, c.expected) << c.tournament.size() << " rounds, index " << c.index;
    }
    // k for 2 to 40 rounds.
    const std::pair<int, double> k[] = {{2, 3.0},  {3, 3.5},  {4, 4.0},  {5, 4.3},  {6, 4.5},  {9, 4.5},
                                        {10, 5.0}, {19, 5.0}, {20, 5.5}, {29, 5.5}, {30, 6.0}, {39, 6.0},
                                        {40, 6.5}};
    for (auto [j, want] : k) EXPECT_DOUBLE_EQ(usgaTournamentAllowance(j), want) << j;
}

struct ExpiryCase {
    std::vector<int> nineHoleSlots;  // slots holding nine-hole rounds
    int markedSlot;                  // the "T" round
    int age;                         // its age in date-key units
    bool keepsMark;
};

TEST(UsgaTournamentIndex, MarksOlderThanAYearExpireFromTheTwentiethEighteenHoleRound) {
    const ExpiryCase cases[] = {
        {{}, 19, 421, false},            // the 20th 18-hole round, a year and a day old
        {{}, 18, 421, true},             // the 19th keeps its mark
        {{}, 19, 420, true},             // exactly a year old
        {{2, 5, 7, 9, 11}, 24, 421, false},  // nine-hole rounds are not counted: the 20th 18-hole round
        {{2, 5, 7, 9, 11}, 23, 421, true},
        {{}, 30, 800, false},
    };
    for (const auto& c : cases) {
        std::vector<Round> r;
        for (int i = 0; i < 35; ++i) {
            bool nine = std::find(c.nineHoleSlots.begin(), c.nineHoleSlots.end(), i) != c.nineHoleSlots.end();
            r.push_back({10.0, "", nine ? 'N' : ' '});
        }
        core::MemberRecord m = memberWith(concat({r}));
        m.ScoreDate[static_cast<std::size_t>(c.markedSlot)] = unitsBefore(c.age);
        m.ScoreFlag[static_cast<std::size_t>(c.markedSlot)] = "T";
        usgaTournamentIndex(m, Today);
        EXPECT_EQ(m.ScoreFlag[static_cast<std::size_t>(c.markedSlot)].str(), c.keepsMark ? "T" : " ")
            << "slot " << c.markedSlot << " age " << c.age;
    }
}

TEST(UsgaTournamentIndex, ExpiryDependsOnToday) {
    testing_support::FixedClock clock;
    std::vector<Round> r = rounds({10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
    r[0].flag = r[21].flag = 'T';
    r[0].differential = r[21].differential = 1.0;
    core::MemberRecord m = memberWith(concat({r}));
    core::MemberRecord later = m;
    recalculate(m, Home, Kind::Eighteen, Rules::Usga, clock.today());
    EXPECT_EQ(m.ScoreFlag[21].str(), "T");
    EXPECT_EQ(m.TournamentBest[1], 1.0f);
    clock.date = {2027, 12, 13};
    recalculate(later, Home, Kind::Eighteen, Rules::Usga, clock.today());
    EXPECT_EQ(later.ScoreFlag[21].str(), " ");
    EXPECT_EQ(later.TournamentBest[1], 0.0f);
    EXPECT_EQ(later.TournamentIndex, 0.0f);
}

// --- RCGA tournament index -----------------------------------------------------------------

core::MemberRecord withList(std::vector<std::pair<double, int>> entries, float index) {
    // A recent "T" round in the history so the procedure has something to look at.
    core::MemberRecord m = memberWith(concat({rounds({10.0}, 'T'), rounds({10, 10, 10, 10})}));
    std::size_t s = 0;
    for (auto [diff, age] : entries) {
        m.TournDiff[s] = static_cast<float>(diff);
        m.TournDateKey[s] = core::dateKey(Today) - age;
        ++s;
    }
    m.HandicapIndex18 = index;
    return m;
}

TEST(RcgaTournamentIndex, TheExampleOfTwoListEntries) {
    core::MemberRecord m = withList({{5.0, 3}, {6.0, 10}}, 12.0f);
    for (auto& b : m.TournamentBest) b = 9.9f;
    rcgaTournamentIndex(m, Today);
    EXPECT_EQ(m.TournamentBest[0], 5.0f);
    EXPECT_EQ(m.TournamentBest[1], 6.0f);
    EXPECT_EQ(m.TournamentBest[2], 0.0f);
    EXPECT_EQ(m.TournamentBest[5], 0.0f);
    EXPECT_EQ(m.TournamentIndex, 7.2f);  // a 5.5, difference 6.5, two entries: 12.0 - 4.8
}

TEST(RcgaTournamentIndex, TheExampleThroughTheWholeRecalculation) {
    // Ten lowest: 5.0, 6.0 and eight 14.25 average 12.5: index 12.0.
    core::MemberRecord m = memberWith(concat({rounds({5.0, 6.0}, 'T'), rounds({14.25, 14.25, 14.25, 14.25, 14.25, 14.25, 14.25, 14.25}),
                                              rounds({20, 20, 20, 20, 20, 20, 20, 20, 20, 20})}));
    addToTournamentList(m, 6.0, core::dateKey(m.ScoreDate[1].str()));
    addToTournamentList(m, 5.0, core::dateKey(m.ScoreDate[0].str()));
    recalc(m, Kind::Eighteen, Rules::Rcga);
    EXPECT_EQ(m.HandicapIndex18, 12.0f);
    EXPECT_EQ(m.TournamentIndex, 7.2f);
    EXPECT_EQ(m.CourseHandicap18, 8);  // 7.2 x 123 / 113 = 7.84
    // The list is kept newest first.
    EXPECT_EQ(m.TournDiff[0], 5.0f);
    EXPECT_EQ(m.TournDiff[1], 6.0f);
}

struct ReductionCase {
    int differenceTenths;
    int entries;
    std::optional<int> tenths;
};

TEST(RcgaTournamentIndex, ReductionTableRowsAndColumns) {
    const std::optional<int> none;
    const ReductionCase cases[] = {
        {39, 2, none}, {40, 2, 10},  {44, 2, 10},   {45, 2, 18},   {40, 3, none}, {45, 3, 10},  {49, 3, 10},
        {50, 4, 10},   {49, 4, none}, {55, 5, 10},  {55, 9, 10},   {54, 9, none}, {60, 10, 10}, {60, 19, 10},
        {65, 20, 10},  {65, 29, 10}, {70, 30, 10},  {70, 39, 10},  {75, 40, 10},  {75, 41, 10}, {74, 40, none},
        {65, 2, 48},   {87, 25, 50}, {100, 12, 80}, {144, 2, 137}, {144, 40, 126}, {145, 2, 126}, {145, 41, 126},
        {300, 3, 126}, {80, 1, none}, {80, 0, none}, {-20, 5, none},
    };
    for (const auto& c : cases) {
        auto r = rcgaReductionTenths(c.differenceTenths, c.entries);
        EXPECT_EQ(r.has_value(), c.tenths.has_value()) << c.differenceTenths << " / " << c.entries;
        if (r && c.tenths) {
            EXPECT_EQ(*r, *c.tenths) << c.differenceTenths << " / " << c.entries;
        }
    }
}

TEST(RcgaTournamentIndex, DifferenceInWholeTenthsAndTheStoppingRules) {
    struct Case {
        std::vector<double> list;  // every entry recent
        float index;
        float expected;
    };
    const Case cases[] = {
        // 8.2 - 4.2 is 4.0 in tenths, though 8.2f - 4.2 in binary falls just below 4.0: reduction 1.0.
        {{4.2, 4.2}, 8.2f, 7.2f},
        {{7.5, 7.5, 7.5}, 12.0f, 11.0f},      // difference 4.5, three entries: 1.0
        {{7.5, 7.5, 7.5, 7.5}, 12.0f, 0.0f},  // an empty cell
        {{8.5, 8.5}, 12.0f, 0.0f},            // difference 3.5
        {{5.0}, 12.0f, 0.0f},                 // a single entry
        {{5.0, 9.1}, 12.0f, 0.0f},            // index - 3 below the second best
        {{5.0, 9.0}, 12.0f, 9.4f},            // a 7.0, difference 5.0, two entries: 2.6
        {{14.0, 20.0}, 30.0f, 17.4f},         // a 17.0, difference 13.0, two entries: 12.6
        {{1.0, 1.0}, 20.0f, 7.4f},            // difference 19.0, beyond the table: 12.6
        // The average is truncated after adding 0.005: 2.07 gives 2.0 (not 2.1), difference 10.0: 9.2.
        {{2.04, 2.10}, 12.0f, 2.8f},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<double, int>> entries;
        for (double d : c.list) entries.push_back({d, 5});
        core::MemberRecord m = withList(entries, c.index);
        rcgaTournamentIndex(m, Today);
        EXPECT_FLOAT_EQ(m.TournamentIndex, c.expected) << c.list.size() << " entries, index " << c.index;
    }
}

// A history of `eighteen` 18-hole rounds, one a day back from today, differential 10.0.
core::MemberRecord eighteenHoleHistory(int eighteen) {
    std::vector<Round> r;
    for (int i = 0; i < eighteen; ++i) r.push_back({10.0, "", ' '});
    return memberWith(concat({r}));
}

void markOld(core::MemberRecord& m, int slot, int age, double differential) {
    const auto k = static_cast<std::size_t>(slot);
    m.ScoreFlag[k] = "T";
    m.ScoreDate[k] = unitsBefore(age);
    m.Differential[k] = static_cast<float>(differential);
}

TEST(RcgaTournamentIndex, OneExpiredRoundFreesItsOwnListEntry) {
    core::MemberRecord m = eighteenHoleHistory(25);
    // Slots 21-24 are older than a year; the round in slot 22 is the 23rd 18-hole round.
    for (int i = 21; i < 25; ++i) m.ScoreDate[static_cast<std::size_t>(i)] = unitsBefore(430 + i);
    markOld(m, 22, 452, 3.5);
    // Slot 20 is recent enough and the 21st round: it stays.
    markOld(m, 20, 30, 4.0);
    const std::int32_t t = core::dateKey(Today);
    // The list in posting order: its entries are not reordered on this path.
    m.TournDiff[0] = 4.0f;
    m.TournDateKey[0] = t - 30;
    m.TournDiff[1] = 3.5f;
    m.TournDateKey[1] = t - 452;
    m.TournDiff[2] = 3.5f;  // same differential, other date: stays
    m.TournDateKey[2] = t - 500;
    m.TournDiff[3] = 6.0f;
    m.TournDateKey[3] = t - 2;
    m.HandicapIndex18 = 12.0f;
    rcgaTournamentIndex(m, Today);
    EXPECT_EQ(m.ScoreFlag[22].str(), " ");
    EXPECT_EQ(m.ScoreFlag[20].str(), "T");
    EXPECT_EQ(m.TournDateKey[0], t - 30);
    EXPECT_EQ(m.TournDateKey[1], 0);
    EXPECT_EQ(m.TournDateKey[2], t - 500);
    EXPECT_EQ(m.TournDateKey[3], t - 2);
    // Three entries left: 3.5, 4.0 (and 6.0): a 3.7, difference 8.3, three entries: 6.4.
    EXPECT_EQ(m.TournamentBest[0], 3.5f);
    EXPECT_EQ(m.TournamentBest[1], 4.0f);
    EXPECT_EQ(m.TournamentBest[2], 6.0f);
    EXPECT_FLOAT_EQ(m.TournamentIndex, 5.6f);
}

TEST(RcgaTournamentIndex, TheListIsOrderedAndOldEntriesBeyondTheEligibleRoundsGo) {
    for (int eighteen : {21, 20}) {
        core::MemberRecord m = eighteenHoleHistory(eighteen);
        markOld(m, 0, 0, 4.0);  // one eligible round: e = 1
        const std::int32_t t = core::dateKey(Today);
        m.TournDiff[2] = 3.0f;
        m.TournDateKey[2] = t - 500;
        m.TournDiff[5] = 4.0f;
        m.TournDateKey[5] = t;
        m.TournDiff[9] = 2.0f;
        m.TournDateKey[9] = t - 600;
        m.TournDiff[12] = 7.0f;  // a free slot's leftover differential
        m.TournDateKey[12] = 0;
        m.HandicapIndex18 = 9.0f;
        rcgaTournamentIndex(m, Today);
        EXPECT_EQ(m.TournDateKey[0], t) << eighteen;
        EXPECT_EQ(m.TournDiff[0], 4.0f) << eighteen;
        if (eighteen > 20) {
            // More than 20 18-hole rounds: entries from position e = 1 on older than a year are freed.
            for (std::size_t s = 1; s < core::TournamentListSlots; ++s) {
                EXPECT_EQ(m.TournDateKey[s], 0) << s;
                EXPECT_EQ(m.TournDiff[s], 0.0f) << s;
            }
            EXPECT_EQ(m.TournamentBest[0], 4.0f);
            EXPECT_EQ(m.TournamentIndex, 0.0f);
        } else {
            EXPECT_EQ(m.TournDateKey[1], t - 500);
            EXPECT_EQ(m.TournDiff[1], 3.0f);
            EXPECT_EQ(m.TournDateKey[2], t - 600);
            EXPECT_EQ(m.TournDiff[2], 2.0f);
            EXPECT_EQ(m.TournDateKey[3], 0);
            // 2.0 and 3.0: a 2.5, difference 6.5, three entries: 4.3.
            EXPECT_EQ(m.TournamentBest[0], 2.0f);
            EXPECT_EQ(m.TournamentBest[1], 3.0f);
            EXPECT_EQ(m.TournamentBest[2], 4.0f);
            EXPECT_FLOAT_EQ(m.TournamentIndex, 4.7f);
        }
    }
}

TEST(RcgaTournamentIndex, SeveralExpiredRoundsTakeTheOrderingPath) {
    core::MemberRecord m = eighteenHoleHistory(30);
    markOld(m, 0, 0, 4.0);
    markOld(m, 25, 500, 2.0);
    markOld(m, 26, 501, 2.5);
    const std::int32_t t = core::dateKey(Today);
    m.TournDiff[0] = 2.0f;
    m.TournDateKey[0] = t - 500;
    m.TournDiff[1] = 2.5f;
    m.TournDateKey[1] = t - 501;
    m.TournDiff[2] = 4.0f;
    m.TournDateKey[2] = t;
    m.HandicapIndex18 = 9.0f;
    rcgaTournamentIndex(m, Today);
    EXPECT_EQ(m.ScoreFlag[25].str(), " ");
    EXPECT_EQ(m.ScoreFlag[26].str(), " ");
    EXPECT_EQ(m.TournDateKey[0], t);
    EXPECT_EQ(m.TournDateKey[1], 0);
    EXPECT_EQ(m.TournDateKey[2], 0);
    EXPECT_EQ(m.TournamentIndex, 0.0f);  // one entry left
}

TEST(RcgaTournamentIndex, AFullListOfFortyOneEntries) {
    core::MemberRecord m = eighteenHoleHistory(10);
    markOld(m, 0, 0, 10.0);
    for (int s = 0; s < core::TournamentListSlots; ++s) {
        m.TournDiff[static_cast<std::size_t>(s)] = s == 7 ? 10.0f : s == 30 ? 11.0f : 15.0f;
        m.TournDateKey[static_cast<std::size_t>(s)] = core::dateKey(Today) - s;
    }
    // A tournament round posted now overwrites slot 40.
    EXPECT_EQ(addToTournamentList(m, 15.0, core::dateKey(Today)), 40);
    m.HandicapIndex18 = 20.0f;
    rcgaTournamentIndex(m, Today);
    // a 10.5, difference 9.5, 41 entries: 5.4.
    const float best[] = {10.0f, 11.0f, 15.0f, 15.0f, 15.0f, 0.0f};
    for (std::size_t e = 0; e < 6; ++e) EXPECT_EQ(m.TournamentBest[e], best[e]) << e;
    EXPECT_FLOAT_EQ(m.TournamentIndex, 14.6f);
    // Newest first: the entry just posted moves to the front.
    EXPECT_EQ(m.TournDateKey[0], core::dateKey(Today));
    EXPECT_EQ(m.TournDateKey[1], core::dateKey(Today));
}

TEST(RcgaTournamentIndex, RunsOnlyForEighteenHolesWithAMarkedRound) {
    core::MemberRecord m = eighteenHoleHistory(6);
    m.TournDiff[0] = 1.0f;
    m.TournDateKey[0] = core::dateKey(Today);
    m.TournDiff[1] = 1.0f;
    m.TournDateKey[1] = core::dateKey(Today);
    m.TournamentIndex = 4.4f;
    recalc(m, Kind::Eighteen, Rules::Rcga);
    EXPECT_EQ(m.TournamentIndex, 4.4f);
    markOld(m, 0, 0, 10.0);
    recalc(m, Kind::Nine, Rules::Rcga);
    EXPECT_EQ(m.TournamentIndex, 4.4f);
    recalc(m, Kind::Eighteen, Rules::Rcga);
    // Index 9.6, entries 1.0 and 1.0: difference 8.6, two entries: 7.4.
    EXPECT_FLOAT_EQ(m.TournamentIndex, 2.2f);
}

// --- The tournament program's variant ------------------------------------------------------

// A round played exactly to the rating (differential 0.0) is a round like any other in both
// programs: one member never gets two indexes depending on which program recalculated last.
TEST(TournamentVariant, CountsAZeroDifferentialAsTheClubProgramDoes) {
    for (Kind kind : {Kind::Eighteen, Kind::Nine}) {
        const char flag = kind == Kind::Nine ? 'N' : ' ';
        core::MemberRecord m = memberWith(concat({rounds({0.0, 10.0, 10.0, 10.0, 10.0, 10.0}, flag)}));
        core::MemberRecord club = m;
        recalculateForTournament(m, kind, Rules::Usga, Today);
        recalc(club, kind);
        const float& index = kind == Kind::Nine ? m.HandicapIndex9 : m.HandicapIndex18;
        EXPECT_EQ(index, 0.0f) << "the 0.0 is the lowest of six";
        EXPECT_EQ(index, kind == Kind::Nine ? club.HandicapIndex9 : club.HandicapIndex18);
    }
}

TEST(TournamentVariant, CapsTheIndexBeforeTheTournamentIndex) {
    // Ten lowest: 33.0, 34.0 and eight 43.75: index 40.0 before the cap.
    core::MemberRecord m = memberWith(concat({rounds({33.0, 34.0}, 'T'),
                                              rounds({43.75, 43.75, 43.75, 43.75, 43.75, 43.75, 43.75, 43.75}),
                                              rounds({50, 50, 50, 50, 50, 50, 50, 50, 50, 50})}));
    core::MemberRecord club = m;
    recalc(club, Kind::Eighteen, Rules::Usga);
    // The club program works with the index before the cap: 40.0 - 1 is at least 33.5 + 3.0.
    EXPECT_EQ(club.TournamentIndex, 36.5f);
    EXPECT_EQ(club.HandicapIndex18, 36.4f);
    recalculateForTournament(m, Kind::Eighteen, Rules::Usga, Today);
    EXPECT_EQ(m.TournamentIndex, 0.0f);
    EXPECT_EQ(m.HandicapIndex18, 36.4f);
}

TEST(TournamentVariant, LeavesCourseHandicapsEscValuesAndAveragesAlone) {
    core::MemberRecord m = memberWith(concat({rounds({15, 15, 15, 15, 15, 15, 15, 15, 15, 15})}));
    m.CourseHandicap18 = 99;
    m.CourseHandicap9 = -8;
    m.EscLimit18 = 9;
    m.AvgScore18 = 77;
    m.AvgPutts18 = 33;
    recalculateForTournament(m, Kind::Eighteen, Rules::Rcga, Today);
    EXPECT_EQ(m.HandicapIndex18, 14.4f);
    EXPECT_EQ(m.CourseHandicap18, 99);
    EXPECT_EQ(m.CourseHandicap9, -8);
    EXPECT_EQ(m.EscLimit18, 9);
    EXPECT_EQ(m.AvgScore18, 77);
    EXPECT_EQ(m.AvgPutts18, 33);
}

// --- Whole records --------------------------------------------------------------------------

TEST(Recalculation, IsIdempotentForAnUnchangedHistory) {
    std::vector<core::MemberRecord> members;
    members.push_back(memberWith(concat({rounds({2.0, 3.0}, 'T'), rounds({9.8, 9.8, 9.8, 9.8, 9.8, 9.8, 9.8, 9.8}),
                                         rounds({15, 15, 15, 15, 15, 15, 15, 15, 15, 15})})));
    core::MemberRecord expiring = eighteenHoleHistory(30);
    markOld(expiring, 0, 0, 4.0);
    markOld(expiring, 25, 500, 2.0);
    expiring.TournDiff[0] = 2.0f;
    expiring.TournDateKey[0] = core::dateKey(Today) - 500;
    expiring.TournDiff[3] = 4.0f;
    expiring.TournDateKey[3] = core::dateKey(Today);
    members.push_back(expiring);
    std::vector<Round> mixed;
    for (int i = 0; i < 40; ++i) mixed.push_back(i % 3 == 0 ? Round{4.0 + i / 10.0, "", 'N', 40 + i % 5, 15}
                                                            : Round{12.0 - i / 10.0, "", 'T', 85 + i % 7, 31});
    members.push_back(memberWith(concat({mixed}), 1));
    for (auto rules : {Rules::Usga, Rules::Rcga})
        for (auto kind : {Kind::Eighteen, Kind::Nine})
            for (auto variant : {Variant::Club, Variant::Tournament})
                for (const auto& original : members) {
                    core::MemberRecord once = original;
                    recalc(once, kind, rules, variant);
                    core::MemberRecord twice = once;
                    recalc(twice, kind, rules, variant);
                    const bool expires = &original == &members[1];
                    if (!expires) {
                        EXPECT_EQ(once.encode(), twice.encode());
                    }
                    // The run that removed a mark leaves the tournament list in posting order; the
                    // next run puts it in date order, with the same figures, and from then on
                    // nothing changes.
                    EXPECT_EQ(once.TournamentIndex, twice.TournamentIndex);
                    EXPECT_EQ(once.TournamentBest, twice.TournamentBest);
                    EXPECT_EQ(once.HandicapIndex18, twice.HandicapIndex18);
                    core::MemberRecord thrice = twice;
                    recalc(thrice, kind, rules, variant);
                    EXPECT_EQ(twice.encode(), thrice.encode());
                }
}

bool allFloatsFinite(const core::MemberRecord& m) {
    auto ok = [](float f) { return std::isfinite(f); };
    bool good = ok(m.HandicapIndex18) && ok(m.HandicapIndex9) && ok(m.TournamentIndex);
    for (float f : m.Differential) good = good && ok(f);
    for (float f : m.TournamentBest) good = good && ok(f);
    for (float f : m.TournDiff) good = good && ok(f);
    return good;
}

TEST(DamagedRecords, WildFloatsGiveFiniteFiguresWithinTheFields) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (float wild : {nan, inf, -inf, 3.4e38f, -3.4e38f}) {
        core::MemberRecord m = memberWith(concat({rounds({10, 10, 10, 10, 10, 10}, 'T')}));
        for (auto& d : m.Differential) d = wild;
        m.HandicapIndex18 = m.HandicapIndex9 = m.TournamentIndex = wild;
        for (auto& f : m.TournDiff) f = wild;
        for (auto& k : m.TournDateKey) k = core::dateKey(Today);
        for (auto& b : m.TournamentBest) b = wild;
        for (auto rules : {Rules::Usga, Rules::Rcga}) {
            core::MemberRecord r = m;
            recalc(r, Kind::Eighteen, rules);
            EXPECT_TRUE(allFloatsFinite(r)) << wild;
            EXPECT_GE(r.CourseHandicap18, -3);
            EXPECT_LE(r.HandicapIndex18, 36.4f);
        }
    }
    // Differentials as high as a float goes: the index is capped and the course handicap is real.
    core::MemberRecord high = memberWith(concat({rounds({3e38, 3e38, 3e38, 3e38, 3e38})}));
    recalc(high, Kind::Eighteen);
    EXPECT_EQ(high.HandicapIndex18, 36.4f);
    EXPECT_EQ(high.CourseHandicap18, 40);  // 36.4 x 123 / 113 = 39.6
    // And as low: a finite index far below zero, the course handicap held at -3.
    core::MemberRecord low = memberWith(concat({rounds({-3e38, -3e38, -3e38, -3e38, -3e38})}));
    recalc(low, Kind::Eighteen);
    EXPECT_TRUE(std::isfinite(low.HandicapIndex18));
    EXPECT_LT(low.HandicapIndex18, -1e30f);
    EXPECT_EQ(low.CourseHandicap18, -3);
}

TEST(DamagedRecords, RandomBytesRecalculateUnderEveryChoice) {
    std::mt19937 gen(20261213);
    std::uniform_int_distribution<int> byte(0, 255);
    core::MemberRecord::Image image{};
    core::CourseRecord::Image courseImage{};
    for (int round = 0; round < 60; ++round) {
        for (auto& b : image) b = static_cast<std::uint8_t>(byte(gen));
        for (auto& b : courseImage) b = static_cast<std::uint8_t>(byte(gen));
        core::MemberRecord m = core::MemberRecord::decode(image);
        // Some dates that read as dates, among the garbage, so the ordering and expiry paths run.
        for (int i = 0; i < core::HistorySlots; i += 2) {
            m.ScoreDate[static_cast<std::size_t>(i)] = unitsBefore(byte(gen) * 3);
            if (i % 6 == 0) m.ScoreFlag[static_cast<std::size_t>(i)] = "T";
        }
        const core::CourseRecord home = core::CourseRecord::decode(courseImage);
        for (auto rules : {Rules::Usga, Rules::Rcga})
            for (auto kind : {Kind::Eighteen, Kind::Nine})
                for (auto variant : {Variant::Club, Variant::Tournament}) {
                    core::MemberRecord r = m;
                    recalculate(r, home, kind, rules, Today, variant);
                    EXPECT_TRUE(allFloatsFinite(r));
                    if (variant == Variant::Club) {
                        EXPECT_GE(r.CourseHandicap18, -3);
                    }
                    // The record still encodes and decodes to itself.
                    EXPECT_EQ(core::MemberRecord::decode(r.encode()).encode(), r.encode());
                }
    }
}

TEST(DamagedRecords, NegativeScoresAndCountsAndGarbageDates) {
    core::MemberRecord m = memberWith(concat({rounds({10, 10, 10, 10, 10, 10})}));
    m.Score[1] = -40;
    m.Putts[2] = -3;
    m.Games18 = -7;
    m.ScoreDate[3] = "ab-cd-ef";
    m.ScoreDate[4] = "99-99-99";
    m.Sex = -1;
    m.TournDateKey[0] = -2000000000;
    m.TournDateKey[1] = 2000000000;
    m.TournDiff[1] = 1.0f;
    m.ScoreFlag[0] = "T";
    recalc(m, Kind::Eighteen, Rules::Rcga);
    EXPECT_EQ(m.Games18, -7);
    // The undated round is gone, the rest ordered; the 99-99-99 date is rewritten from its key.
    EXPECT_EQ(m.Score[5], 0);
    EXPECT_TRUE(allFloatsFinite(m));
    EXPECT_GE(m.AvgScore18, 0);
}

TEST(RecalculateMember, ReadsRecalculatesAndWritesTheRecordBack) {
    testing_support::TempDir dir;
    core::RecordFile<core::MemberRecord> members;
    ASSERT_EQ(members.open(dir.file("members.txt")), 0);
    core::MemberRecord other;
    other.MemberNumber = 100;
    core::MemberRecord m = memberWith(concat({rounds({10.4, 12.0, 15.3, 9.9, 11.1})}));
    m.MemberNumber = 101;
    members.append(other);
    members.append(m);
    members.append(other);

    EXPECT_TRUE(recalculateMember(members, 2, Home, Kind::Eighteen, Rules::Usga, Today));
    core::MemberRecord expected = m;
    recalc(expected, Kind::Eighteen);
    EXPECT_EQ(members.read(2)->encode(), expected.encode());
    EXPECT_EQ(members.read(2)->HandicapIndex18, 9.5f);
    EXPECT_EQ(members.read(1)->encode(), other.encode());
    EXPECT_EQ(members.read(3)->encode(), other.encode());

    EXPECT_TRUE(recalculateMemberForTournament(members, 2, Kind::Eighteen, Rules::Usga, Today));
    // A record that does not exist is not created.
    EXPECT_FALSE(recalculateMember(members, 4, Home, Kind::Eighteen, Rules::Usga, Today));
    EXPECT_FALSE(recalculateMember(members, 0, Home, Kind::Eighteen, Rules::Usga, Today));
    EXPECT_EQ(members.count(), 3);
}

}  // namespace

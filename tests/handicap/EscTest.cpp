#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "handicap/Esc.h"

using namespace handicap;

namespace {

struct EscCase {
    Rules rules;
    Kind kind;
    int courseHandicap;
    int rounds;
    std::optional<int> expected;  // nullopt: unchanged
};

TEST(EscValue, FollowsTheTablesOfBothRuleSets) {
    const Rules U = Rules::Usga, R = Rules::Rcga;
    const Kind E = Kind::Eighteen, N = Kind::Nine;
    const std::optional<int> same;
    const EscCase cases[] = {
        // USGA, 18 holes
        {U, E, -3, 10, same}, {U, E, 0, 10, same}, {U, E, 1, 0, 2}, {U, E, 9, 0, 2}, {U, E, 10, 0, 7},
        {U, E, 19, 0, 7}, {U, E, 20, 0, 8}, {U, E, 29, 0, 8}, {U, E, 30, 0, 9}, {U, E, 39, 0, 9},
        {U, E, 40, 0, 10}, {U, E, 49, 0, 10}, {U, E, 50, 0, same},
        // USGA, nine holes
        {U, N, 0, 10, same}, {U, N, 1, 0, 2}, {U, N, 4, 0, 2}, {U, N, 5, 0, 7}, {U, N, 9, 0, 7},
        {U, N, 10, 0, 8}, {U, N, 14, 0, 8}, {U, N, 15, 0, 9}, {U, N, 19, 0, 9}, {U, N, 20, 0, 10},
        {U, N, 24, 0, 10}, {U, N, 25, 0, same},
        // RCGA, 18 holes
        {R, E, 60, 0, 4}, {R, E, 33, 0, 4}, {R, E, 32, 0, 3}, {R, E, 19, 0, 3}, {R, E, 18, 0, 2},
        {R, E, 1, 0, 2}, {R, E, 0, 5, 1}, {R, E, 0, 4, same}, {R, E, 0, 0, same}, {R, E, -1, 0, 0},
        {R, E, -3, 40, 0},
        // RCGA, nine holes
        {R, N, 19, 0, 4}, {R, N, 18, 0, 3}, {R, N, 10, 0, 3}, {R, N, 9, 0, 2}, {R, N, 1, 0, 2},
        {R, N, 0, 5, 1}, {R, N, 0, 4, same}, {R, N, -2, 0, 0},
    };
    for (const auto& c : cases) {
        auto v = escValue(c.rules, c.kind, c.courseHandicap, c.rounds);
        EXPECT_EQ(v.has_value(), c.expected.has_value())
            << (c.rules == U ? "USGA " : "RCGA ") << (c.kind == E ? "18 " : "9 ") << c.courseHandicap;
        if (v && c.expected) {
            EXPECT_EQ(*v, *c.expected) << c.courseHandicap;
        }
    }
}

struct StartCase {
    Rules rules;
    EntryMode mode;
    std::int16_t esc18, esc9;
    bool sixRounds;
    std::int16_t want18, want9;
    bool changed;
};

TEST(StartingEsc, MemberAndOperatorEntryRules) {
    const auto U = Rules::Usga, R = Rules::Rcga;
    const auto M = EntryMode::Member, O = EntryMode::Operator;
    const StartCase cases[] = {
        {R, M, 0, 0, false, 4, 4, true},
        {U, M, 0, 0, false, 10, 10, true},
        // The nine-hole value follows the 18-hole one, also an existing 18-hole value.
        {U, M, 7, 0, false, 7, 7, true},
        // Six or more rounds: the history decides, nothing is set.
        {U, M, 0, 0, true, 0, 0, false},
        {R, M, 2, 3, false, 2, 3, false},
        // Operator entry does not look at the history.
        {R, O, 0, 0, true, 4, 4, true},
        {R, O, 2, 0, true, 2, 2, true},
        {U, O, 0, 0, true, 10, 10, true},
        {U, O, 7, 0, false, 7, 10, true},
        {U, O, 8, 9, false, 8, 9, false},
    };
    for (const auto& c : cases) {
        core::MemberRecord m;
        m.EscLimit18 = c.esc18;
        m.EscLimit9 = c.esc9;
        if (c.sixRounds)
            for (int i = 0; i < 6; ++i) m.Score[static_cast<std::size_t>(i)] = 80;
        EXPECT_EQ(applyStartingEsc(m, c.rules, c.mode), c.changed);
        EXPECT_EQ(m.EscLimit18, c.want18);
        EXPECT_EQ(m.EscLimit9, c.want9);
    }
}

struct HoleCase {
    Rules rules;
    int score, par, limit, courseHandicap;
    int excess;
};

TEST(HoleEsc, ChoosesTheFormByRulesAndCourseHandicap) {
    const HoleCase cases[] = {
        // USGA, course handicap 12, ESC 7: a 9 gives 2 whatever the par.
        {Rules::Usga, 9, 3, 7, 12, 2},
        {Rules::Usga, 9, 5, 7, 12, 2},
        {Rules::Usga, 9, 0, 7, 12, 2},
        // RCGA, ESC 2: a 7 on a par 4 gives 1.
        {Rules::Rcga, 7, 4, 2, 20, 1},
        // USGA with course handicap 9 or less counts over par, even for a large limit value.
        {Rules::Usga, 9, 4, 2, 8, 3},
        {Rules::Usga, 9, 4, 2, 9, 3},
        {Rules::Usga, 9, 4, 7, 10, 2},
        // Nothing to count against without a par in the over-par form.
        {Rules::Rcga, 7, 0, 2, 5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(holeEscExcess(c.rules, c.score, c.par, c.limit, c.courseHandicap), c.excess)
            << c.score << " on par " << c.par;
}

TEST(NineEscAdjustment, AddsExcessStrokesOfScoredHoles) {
    const std::array<std::int16_t, 9> pars{4, 4, 3, 5, 4, 4, 3, 4, 5};
    // RCGA, ESC 2: 7 on par 4 (+1), 6 on par 3 (+1), 9 on par 5 (+2), 0 = not played.
    const std::array<std::int16_t, 9> scores{7, 5, 6, 9, 4, 0, 3, 4, 5};
    EXPECT_EQ(nineEscAdjustment(Rules::Rcga, scores, pars, 2, 15), 4);
    // USGA, course handicap 12, ESC 7: only the 9 is over the limit.
    EXPECT_EQ(nineEscAdjustment(Rules::Usga, scores, pars, 7, 12), 2);
    // USGA, course handicap 5, ESC 2 (par plus two): 7 on par 4 (+1), 6 on par 3 (+1), 9 on par 5 (+2).
    EXPECT_EQ(nineEscAdjustment(Rules::Usga, scores, pars, 2, 5), 4);
    // A limit of 0 gives no adjustment.
    EXPECT_EQ(nineEscAdjustment(Rules::Rcga, scores, pars, 0, -2), 0);
    // Holes beyond the pars given have no par.
    EXPECT_EQ(nineEscAdjustment(Rules::Rcga, scores, std::span<const std::int16_t>(pars).first(3), 2, 15), 2);
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "handicap/Differential.h"

using namespace handicap;

namespace {

struct DifferentialCase {
    const char* name;
    double score;
    double rating;
    double slope;
    double expected;
};

class DifferentialOfOneEntry : public ::testing::TestWithParam<DifferentialCase> {};

TEST_P(DifferentialOfOneEntry, IsRoundedToTenths) {
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(differential(c.score, c.rating, c.slope), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DifferentialOfOneEntry,
    ::testing::Values(
        DifferentialCase{"80 on 72.0 slope 113", 80, 72.0, 113, 8.0},
        // The nine's rating as the course file holds it, a float.
        DifferentialCase{"45 on a nine rated 35.4 slope 121", 45, double(35.4f), 121, 9.0},
        DifferentialCase{"below the rating", 68, 72.0, 113, -4.0},
        DifferentialCase{"exact half tenth goes to even (0.25)", 72, 71.75, 113, 0.2},
        DifferentialCase{"exact half tenth goes to even (0.75)", 72, 71.25, 113, 0.8},
        DifferentialCase{"slope 0 gives 0", 95, 70.0, 0, 0.0},
        DifferentialCase{"slope not a number gives 0", 95, 70.0, std::numeric_limits<double>::quiet_NaN(), 0.0},
        DifferentialCase{"rating not a number gives 0", 95, std::numeric_limits<double>::quiet_NaN(), 113, 0.0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(EighteenHoles, RatingsAddAndSlopesAverage) {
    // The membership example's home course: 35.5/121 front, 36.0/125 back.
    NineRating r = eighteenHoles({35.5, 121}, {36.0, 125});
    EXPECT_DOUBLE_EQ(r.rating, 71.5);
    EXPECT_DOUBLE_EQ(r.slope, 123);
    // An average ending in .5 rounds to the even slope.
    EXPECT_DOUBLE_EQ(eighteenHoles({35, 121}, {36, 124}).slope, 122);
    EXPECT_DOUBLE_EQ(eighteenHoles({35, 121}, {36, 126}).slope, 124);
}

TEST(EighteenHoles, ACourseWithoutBackRatingIsItsFrontNinePlayedTwice) {
    NineRating r = eighteenHoles({35.4, 121}, {0, 0});
    EXPECT_DOUBLE_EQ(r.rating, 70.8);
    EXPECT_DOUBLE_EQ(r.slope, 121);
    // 88 on it: (88 - 70.8) x 113 / 121 = 16.06 -> 16.1
    EXPECT_DOUBLE_EQ(differential(88, r), 16.1);
    // Each half of the rule stands alone.
    EXPECT_DOUBLE_EQ(eighteenHoles({35.4, 121}, {0.5, 130}).rating, 70.8);
    EXPECT_DOUBLE_EQ(eighteenHoles({35.4, 121}, {36.0, 0}).slope, 121);
    EXPECT_DOUBLE_EQ(eighteenHoles({35.4, 121}, {36.0, 0}).rating, 71.4);
}

TEST(CombinedDifferential, AddsTheHeldNineToTheSecondNine) {
    // Front 42 held on 35.5/121 (kept as rating 36), back 44 on 36.0/125.
    // Held: (42 - 36) x 113 / 121 = 5.603 -> 5.6; second: (44 - 36) x 113 / 125 = 7.232 -> 7.2.
    EXPECT_DOUBLE_EQ(combinedDifferential(42, 36, 121, 44, NineRating{36.0, 125}), 12.8);
    EXPECT_FLOAT_EQ(storedDifferential(combinedDifferential(42, 36, 121, 44, 36.0, 125)), 12.8f);
    // A held nine without a slope contributes 0 and the second nine still counts.
    EXPECT_DOUBLE_EQ(combinedDifferential(42, 36, 0, 44, 36.0, 125), 7.2);
    EXPECT_DOUBLE_EQ(combinedDifferential(42, 36, 121, 44, 36.0, 0), 5.6);
}

TEST(StoredDifferential, IsTheTenthsValueAsAFloat) {
    EXPECT_EQ(storedDifferential(8.965), 9.0f);
    EXPECT_EQ(storedDifferential(10.4), 10.4f);
    EXPECT_EQ(storedDifferential(-0.25), -0.2f);
    EXPECT_EQ(storedDifferential(std::numeric_limits<double>::infinity()), 0.0f);
    EXPECT_TRUE(std::isfinite(storedDifferential(1e300)));
}

}  // namespace

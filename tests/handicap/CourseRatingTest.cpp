/*
 * Checks how ratings, slopes and course handicaps are read from a course record. A sex of 0
 * selects the men's figures and the other values tried select the ladies'; a stored element index
 * then picks the standard set. Damaged input has a fixed fallback instead of an error. The course
 * handicap tests build on this: the home slope comes from the standard set, and index times slope
 * over 113 is rounded to a whole number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/RecordFile.h"
#include "handicap/CourseHandicap.h"
#include "handicap/StandardRatings.h"
#include "support/Doubles.h"
#include "Builders.h"

using namespace handicap;
using handicap_tests::courseWith;

namespace {

TEST(StandardRatings, ReadTheStandardSetOfTheMembersSex) {
    core::CourseRecord c;
    // Men's standard set 3 starts at element 12: front 34.8/118, no back nine in that set.
    c.MenStdSet = 12;
    // A set takes six consecutive elements: rating and slope for the front nine, the back nine and
    // the other pair. Set 3 therefore starts at (3 - 1) x 6 = 12.
    c.MenRating[12] = 34.8f;
    c.MenRating[13] = 118;
    c.MenRating[14] = 0;
    c.MenRating[15] = 0;
    c.MenRating[16] = 33.0f;
    c.MenRating[17] = 110;
    // Ladies' standard set 2.
    c.LadyStdSet = 6;
    c.LadyRating[6] = 36.1f;
    c.LadyRating[7] = 124;
    c.LadyRating[8] = 36.9f;
    c.LadyRating[9] = 127;

    RatingSet men = standardRatings(c, 0);
    EXPECT_EQ(men.firstElement, 12);
    // The record holds floats and NineRating compares doubles exactly, so the expected value must
    // be the widened 34.8f; a plain 34.8 would differ.
    EXPECT_EQ(men.front, (NineRating{double(34.8f), 118}));
    EXPECT_EQ(men.back, (NineRating{0, 0}));
    EXPECT_EQ(men.other, (NineRating{33.0, 110}));

    for (int sex : {1, 2, -1}) {
        RatingSet lady = standardRatings(c, sex);
        EXPECT_EQ(lady.firstElement, 6) << sex;
        EXPECT_EQ(lady.front, (NineRating{double(36.1f), 124}));
        EXPECT_EQ(lady.back, (NineRating{double(36.9f), 127}));
    }
    core::MemberRecord m;
    m.Sex = 1;
    EXPECT_EQ(standardRatings(c, m), standardRatings(c, 1));
}

TEST(StandardRatings, DamagedFiguresAndSetIndexesReadAsNotEntered) {
    core::CourseRecord c = courseWith(35.0f, 120, 36.0f, 122);
    // A marker at the start of set 2: an index of 7 rounded down to 6 would show up as a rating of
    // 99.
    c.MenRating[6] = 99;
    // 7 is not the start of a set, -6 is negative, and 30 is a multiple of six but too high. They
    // fall back to element 0.
    for (std::int16_t bad : {std::int16_t(7), std::int16_t(-6), std::int16_t(30), std::int16_t(32767)}) {
        c.MenStdSet = bad;
        EXPECT_EQ(standardSetElement(c, 0), 0) << bad;
        EXPECT_EQ(standardRatings(c, 0).front, (NineRating{35.0, 120})) << bad;
    }
    c.MenStdSet = 0;
    c.MenRating[2] = std::numeric_limits<float>::quiet_NaN();
    c.MenRating[3] = -125;
    c.MenRating[4] = std::numeric_limits<float>::infinity();
    RatingSet s = standardRatings(c, 0);
    EXPECT_EQ(s.back, (NineRating{0, 0}));
    EXPECT_EQ(s.other.rating, 0);
    // Any set can be asked for by number; an impossible number reads set 1.
    EXPECT_EQ(ratingSet(c, 0, 1).front.rating, 99);
    // The set number counts from zero, so 1 above means the set at element 6.
    EXPECT_EQ(ratingSet(c, 0, 9).firstElement, 0);
}

TEST(StandardRatings, HomeCourseIsRecordOneOrAnEmptyCourse) {
    testing_support::TempDir dir;
    core::RecordFile<core::CourseRecord> courses;
    ASSERT_EQ(courses.open(dir.file("courses.txt")), 0);
    // With no record in the file, the result is a default course with zero slopes.
    EXPECT_EQ(homeCourse(courses).MenRating[1], 0.0f);
    courses.append(courseWith(35.5f, 121, 36.0f, 125));
    courses.append(courseWith(30.0f, 100, 30.0f, 100));
    EXPECT_EQ(homeCourse(courses).MenRating[1], 121.0f);
}

struct HandicapCase {
    double index;
    double slope;
    int expected;
};

TEST(CourseHandicap, RoundsHalvesToEven) {
    // At slope 113 the index is unchanged, which leaves exact halves: 4.5 goes to 4 and 5.5 to 6.
    // 10.0 x 123 / 113 = 10.88 gives 11.
    for (auto c : {HandicapCase{4.5, 113, 4}, HandicapCase{5.5, 113, 6}, HandicapCase{10.0, 123, 11},
                   HandicapCase{-2.5, 113, -2}, HandicapCase{0, 140, 0}, HandicapCase{36.4, 155, 50}})
        EXPECT_EQ(courseHandicap(c.index, c.slope), c.expected) << c.index << " at " << c.slope;
    // Values beyond the field are held at its limits; a non-number gives 0.
    EXPECT_EQ(courseHandicap(3e38, 155), 32767);
    // The limits are those of a signed 16-bit field.
    EXPECT_EQ(courseHandicap(-3e38, 155), -32768);
    EXPECT_EQ(courseHandicap(std::numeric_limits<double>::quiet_NaN(), 113), 0);
}

TEST(CourseHandicap, HomeSlopeAveragesTheStandardSet) {
    core::CourseRecord c = courseWith(35.5f, 121, 36.0f, 125, 37.0f, 128, 37.5f, 133);
    EXPECT_DOUBLE_EQ(homeSlope(c, 0), 123);
    EXPECT_DOUBLE_EQ(homeSlope(c, 1), 130);  // 130.5 -> 130
    // A home course without slopes takes 113.
    EXPECT_DOUBLE_EQ(homeSlope(core::CourseRecord{}, 0), 113);
    // A nine-hole home course takes its front slope rather than half of it.
    EXPECT_DOUBLE_EQ(homeSlope(courseWith(35.4f, 121, 0, 0), 0), 121);
}

TEST(CourseHandicap, EighteenFromTheTournamentIndexWhenThereIsOneAndNeverBelowMinusThree) {
    core::CourseRecord home = courseWith(35.5f, 121, 36.0f, 125);  // slope 123
    core::MemberRecord m;
    m.HandicapIndex18 = 10.0f;
    m.HandicapIndex9 = 5.0f;
    EXPECT_EQ(courseHandicap18(m, home), 11);
    EXPECT_EQ(courseHandicap9(m, home), 5);  // 5.44 at the same 18-hole slope
    m.TournamentIndex = 7.2f;
    EXPECT_EQ(courseHandicap18(m, home), 8);  // 7.84
    // 0 means no tournament index. Without this reset the 7.2 would still be used in place of the
    // 18-hole index.
    m.TournamentIndex = 0;
    m.HandicapIndex18 = -5.0f;
    m.HandicapIndex9 = -5.0f;
    // An empty course has slope 113, so -5.0 stays -5. The floor of -3 applies to 18 holes but not
    // to nine.
    EXPECT_EQ(courseHandicap18(m, core::CourseRecord{}), -3);
    EXPECT_EQ(courseHandicap9(m, core::CourseRecord{}), -5);
}

}  // namespace

#pragma once
// The course and slope ratings of a rating set, as readers of the course file take them.
#include <cstdint>

#include "core/CourseRecord.h"
#include "core/MemberRecord.h"

namespace handicap {

// Ratings of one nine. A figure that was not entered (or cannot be read as a positive number) is 0.
struct NineRating {
    double rating = 0;
    double slope = 0;
    bool operator==(const NineRating&) const = default;
};

struct RatingSet {
    NineRating front;
    NineRating back;
    NineRating other;
    int firstElement = 0;  // index of the set's first element in MenRating / LadyRating: 0, 6, ..., 24
    bool operator==(const RatingSet&) const = default;
};

// Sex 0 reads the men's figures, any other value the ladies'.
bool readsLadies(int sex);

// Index of the standard set's first element (0, 6, 12, 18 or 24). Anything else that a damaged
// record may hold is read as set 1, as a zero is.
int standardSetElement(const core::CourseRecord& course, int sex);

// Rating set k (0-4), elements 6k to 6k+5 of the men's or ladies' ratings. Figures of 0 or below,
// or not numbers at all, come back as 0, so callers test each for greater than 0 as they must.
RatingSet ratingSet(const core::CourseRecord& course, int sex, int set);

// The standard rating set for a member's sex (LadyStdSet/LadyRating when Sex is non-zero).
RatingSet standardRatings(const core::CourseRecord& course, int sex);
inline RatingSet standardRatings(const core::CourseRecord& course, const core::MemberRecord& member) {
    return standardRatings(course, member.Sex);
}

// The home course is course record 1; a missing record reads as a course without ratings.
template <typename CourseFile>
core::CourseRecord homeCourse(const CourseFile& courses) {
    if (auto c = courses.read(1)) return *c;
    return core::CourseRecord{};
}

}  // namespace handicap

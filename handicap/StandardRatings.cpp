/*
 * Cuts a course record's flat rating arrays into sets of six elements, a rating and a slope for
 * each of three nines. standardRatings turns the stored element index into a set number, 12
 * becoming 2, and ratingSet reads that set.
 */
#include "handicap/StandardRatings.h"

#include <cmath>

namespace handicap {

namespace {

double figure(float v) {
    double d = v;
    return std::isfinite(d) && d > 0 ? d : 0.0;
}

}  // namespace

bool readsLadies(int sex) { return sex != 0; }

int standardSetElement(const core::CourseRecord& course, int sex) {
    int s = readsLadies(sex) ? course.LadyStdSet : course.MenStdSet;
    // Only a multiple of 6 starts a set: from 13 a slope would be read as a rating.
    return (s >= 0 && s <= 24 && s % 6 == 0) ? s : 0;
}

RatingSet ratingSet(const core::CourseRecord& course, int sex, int set) {
    if (set < 0 || set >= core::RatingSets) set = 0;
    const auto& r = readsLadies(sex) ? course.LadyRating : course.MenRating;
    const auto s = static_cast<std::size_t>(6 * set);
    RatingSet out;
    out.front = {figure(r[s]), figure(r[s + 1])};
    out.back = {figure(r[s + 2]), figure(r[s + 3])};
    out.other = {figure(r[s + 4]), figure(r[s + 5])};
    out.firstElement = 6 * set;
    return out;
}

RatingSet standardRatings(const core::CourseRecord& course, int sex) {
    return ratingSet(course, sex, standardSetElement(course, sex) / 6);
}

}  // namespace handicap

#pragma once
// Course handicaps at the home course.
#include <cstdint>

#include "core/CourseRecord.h"
#include "core/MemberRecord.h"

namespace handicap {

inline constexpr int LowestCourseHandicap18 = -3;

// The 18-hole slope of the home course's standard set for a sex: the front and back slopes
// averaged and rounded; the front slope alone when the back nine has none (a nine-hole course);
// 113 when the set has no slope at all.
double homeSlope(const core::CourseRecord& home, int sex);

// round(index x slope / 113), kept within the 16-bit field.
std::int16_t courseHandicap(double index, double slope);

// CourseHandicap18 from TournamentIndex when that is non-zero, else from HandicapIndex18; never below -3.
std::int16_t courseHandicap18(const core::MemberRecord& member, const core::CourseRecord& home);
// CourseHandicap9 from HandicapIndex9 at the same 18-hole slope; no floor.
std::int16_t courseHandicap9(const core::MemberRecord& member, const core::CourseRecord& home);

}  // namespace handicap

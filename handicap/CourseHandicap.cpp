#include "handicap/CourseHandicap.h"

#include <algorithm>

#include "core/Rounding.h"
#include "handicap/StandardRatings.h"

namespace handicap {

double homeSlope(const core::CourseRecord& home, int sex) {
    RatingSet set = standardRatings(home, sex);
    // Averaging with a missing back slope would halve the slope of a nine-hole course, and with it
    // every course handicap there; the differential of such a course uses the front slope too.
    double sl = set.back.slope < 1 ? set.front.slope : core::roundHalfEven((set.front.slope + set.back.slope) / 2);
    return sl == 0 ? 113.0 : sl;
}

std::int16_t courseHandicap(double index, double slope) {
    return core::toInt16(core::roundHalfEven(index * slope / 113));
}

std::int16_t courseHandicap18(const core::MemberRecord& member, const core::CourseRecord& home) {
    double index = member.TournamentIndex != 0 ? member.TournamentIndex : member.HandicapIndex18;
    std::int16_t ch = courseHandicap(index, homeSlope(home, member.Sex));
    return std::max<std::int16_t>(ch, LowestCourseHandicap18);
}

std::int16_t courseHandicap9(const core::MemberRecord& member, const core::CourseRecord& home) {
    return courseHandicap(member.HandicapIndex9, homeSlope(home, member.Sex));
}

}  // namespace handicap

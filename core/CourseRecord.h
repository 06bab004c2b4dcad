/*
 * Describes one course as a fixed-size record, whose fields() hands each member in turn to
 * whatever io object is passed in.
 */
#pragma once
// courses.txt: one 480-byte record per golf course.
#include <array>
#include <cstdint>

#include "core/Bytes.h"

namespace core {

inline constexpr int RatingSets = 5;

struct CourseRecord : RecordCodec<CourseRecord, 480> {
    std::array<FixedText<20>, RatingSets> RatingName{};
    FixedText<3> CourseId;
    std::array<float, 30> MenRating{};
    std::array<float, 30> LadyRating{};
    std::array<std::int16_t, 27> MenPar{};
    std::array<std::int16_t, 27> LadyPar{};
    FixedText<24> CourseName;
    FixedText<1> PurgeMark;
    std::int16_t MenStdSet = 0;
    std::int16_t LadyStdSet = 0;

    // The sizes must add up to 480: 100 + 3 + 120 + 120 + 54 + 54 + 24 + 1 + 2 + 2.
    template <typename IO, typename R>
    static void fields(IO& io, R& r) {
        io(r.RatingName); io(r.CourseId); io(r.MenRating); io(r.LadyRating); io(r.MenPar); io(r.LadyPar);
        io(r.CourseName); io(r.PurgeMark); io(r.MenStdSet); io(r.LadyStdSet);
    }
};

}  // namespace core

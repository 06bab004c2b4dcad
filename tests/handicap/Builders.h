#pragma once
// Small builders for member and course records in the handicap and club tests.
#include <string>
#include <vector>

#include "core/CourseRecord.h"
#include "core/Dates.h"
#include "core/MemberRecord.h"

namespace handicap_tests {

inline constexpr core::Date Today{2026, 12, 13};

struct Round {
    double differential = 0;
    std::string date;  // "mm-dd-yy"
    char flag = ' ';
    int score = 80;
    int putts = 0;
    std::string courseId = "HOM";
};

inline core::MemberRecord memberWith(const std::vector<Round>& rounds, int sex = 0) {
    core::MemberRecord m;
    m.Sex = static_cast<std::int16_t>(sex);
    for (std::size_t i = 0; i < rounds.size() && i < core::HistorySlots; ++i) {
        m.Differential[i] = static_cast<float>(rounds[i].differential);
        m.ScoreDate[i] = rounds[i].date;
        m.ScoreFlag[i].bytes[0] = rounds[i].flag;
        m.Score[i] = static_cast<std::int16_t>(rounds[i].score);
        m.Putts[i] = static_cast<std::int16_t>(rounds[i].putts);
        m.ScoreCourseId[i] = rounds[i].courseId;
    }
    return m;
}

// "mm-dd-yy" of the date whose key is `units` below today's (420 units a year, 32 a month). Texts
// made this way read back to the same key, which is all the ordering and expiry rules look at.
inline std::string unitsBefore(int units) {
    return core::dateText(core::dateKey(Today) - units);
}

// n rounds of one kind, one a day going back from today, all with the same differential.
inline std::vector<Round> sameRounds(int n, double differential, char flag = ' ', int firstDay = 0) {
    std::vector<Round> out;
    for (int i = 0; i < n; ++i) out.push_back({differential, unitsBefore(firstDay + i), flag});
    return out;
}

// A course whose set 1 holds the given men's and ladies' figures (front rating, front slope,
// back rating, back slope).
inline core::CourseRecord courseWith(float fr, float fs, float br, float bs, float lfr = 0, float lfs = 0,
                                     float lbr = 0, float lbs = 0) {
    core::CourseRecord c;
    c.CourseName = "HOME COURSE";
    c.CourseId = "HOM";
    c.MenRating[0] = fr;
    c.MenRating[1] = fs;
    c.MenRating[2] = br;
    c.MenRating[3] = bs;
    c.LadyRating[0] = lfr;
    c.LadyRating[1] = lfs;
    c.LadyRating[2] = lbr;
    c.LadyRating[3] = lbs;
    return c;
}

// The home course of the examples: men's set 1 "WHITE", rated 35.5/121 on the front nine and
// 36.0/125 on the back.
inline core::CourseRecord homeCourse(float backRating = 36.0f, float backSlope = 125) {
    core::CourseRecord c = courseWith(35.5f, 121, backRating, backSlope);
    c.RatingName[0] = "WHITE";
    return c;
}

}  // namespace handicap_tests

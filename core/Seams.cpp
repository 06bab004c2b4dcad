/*
 * Turns the current time, read anew on each call, into local calendar values: a date, or minutes
 * since midnight (0 to 1439).
 */
#include "core/Seams.h"

#include <ctime>

namespace core {

Date SystemClock::today() const {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

int SystemClock::minutesNow() const {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_hour * 60 + tm.tm_min;
}

}  // namespace core

/*
 * Calendar arithmetic on one integer date key, year x 420 + month x 32 + day, which weekdayOf and
 * longDate split again by division. monthLayout supplies the first weekday and length that the
 * weekday, button and typed-day functions build on. Nothing here keeps state, so calls need no
 * order. A month outside 1 to 12 gives an empty layout, title or date text instead of indexing the
 * tables.
 */
#include "club/TeeTimeCalendar.h"

#include <cstdio>

#include "core/Format.h"
#include "core/Rounding.h"

namespace club {

namespace {
constexpr std::array<const char*, 12> MonthNames = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                                    "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
constexpr std::array<int, 12> MonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<const char*, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> ShortMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool validMonth(int month) { return month >= 1 && month <= 12; }
}  // namespace

ReservationMode reservationModeFor(CallerMark caller) {
    switch (caller) {
    case CallerMark::Maintenance: return ReservationMode::OperatorEdit;
    case CallerMark::StartSheet: return ReservationMode::StartSheet;
    default: return ReservationMode::Member;
    }
}

bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// December 2026: the years 1899 to 2025 give 127 + 31 for leap years = 158, January to November
// give 334, and 492 mod 7 = 2, a Tuesday. Starting from 0 works because January 1, 1899 was a
// Sunday.
MonthLayout monthLayout(int year, int month) {
    if (!validMonth(month)) return {};
    long s = 0;
    // 365 days are 52 weeks and one day, so a common year moves January 1 by one weekday, a leap
    // year by two.
    for (int y = 1899; y < year; ++y) s += leapYear(y) ? 2 : 1;
    for (int m = 1; m < month; ++m) s += MonthLengths[static_cast<std::size_t>(m - 1)];
    if (leapYear(year) && month > 2) s += 1;
    int length = MonthLengths[static_cast<std::size_t>(month - 1)];
    if (month == 2 && leapYear(year)) length = 29;
    return {static_cast<int>(((s % 7) + 7) % 7), length};
}

int weekdayOf(std::int32_t dateKey) {
    const int year = dateKey / 420;
    const int month = (dateKey - year * 420) / 32;
    const int day = dateKey - year * 420 - month * 32;
    // The added 35, a multiple of 7, keeps the sum from going negative for a key with day 0.
    return (monthLayout(year, month).firstWeekday + day - 1 + 7 * 5) % 7;
}

std::string monthTitle(int year, int month) {
    if (!validMonth(month)) return {};
    const std::string title = std::string(MonthNames[static_cast<std::size_t>(month - 1)]) + ", " + std::to_string(year);
    // "DECEMBER, 2026" has 14 characters, so 11.5 rounds to the even 12 spaces.
    const int pad = static_cast<int>(core::roundHalfEven((37.0 - static_cast<double>(title.size())) / 2.0));
    return std::string(pad > 0 ? static_cast<std::size_t>(pad) : 0, ' ') + title;
}

std::array<int, CalendarButtons> dayButtons(int year, int month) {
    std::array<int, CalendarButtons> captions{};
    const MonthLayout layout = monthLayout(year, month);
    for (int d = 1; d <= layout.length; ++d) {
        // Day 31 of a month starting on Saturday lands on button 6 + 31 - 1 = 36, the last one.
        const int button = layout.firstWeekday + d - 1;
        if (button < CalendarButtons) captions[static_cast<std::size_t>(button)] = d;
    }
    return captions;
}

ShownMonth nextMonth(ShownMonth m) { return m.month >= 12 ? ShownMonth{m.year + 1, 1} : ShownMonth{m.year, m.month + 1}; }
ShownMonth previousMonth(ShownMonth m) {
    return m.month <= 1 ? ShownMonth{m.year - 1, 12} : ShownMonth{m.year, m.month - 1};
}

std::optional<int> buttonForTyped(const std::string& digits, int year, int month) {
    if (digits.empty() || digits.size() > 2) return std::nullopt;
    const long day = core::leadingValue(digits);
    const auto captions = dayButtons(year, month);
    // Empty buttons hold 0, so a typed 0 must not match them.
    for (int b = 0; b < CalendarButtons; ++b)
        if (captions[static_cast<std::size_t>(b)] != 0 && captions[static_cast<std::size_t>(b)] == day) return b;
    return std::nullopt;
}

// Keys from today - 1 upward that miss the window exceed the lead times; older ones have no
// records. With MaxLeadDays 7 on November 28, the last key accepted is December 3: 11 x 32 + 28 +
// 7 = 12 x 32 + 3.
DayChoice chooseDay(std::int32_t key, std::int32_t todayKey, const core::SettingsRecord& settings) {
    if (todayKey - 2 < key && key >= todayKey + settings.MinLeadDays && key <= todayKey + settings.MaxLeadDays)
        return DayChoice::Accepted;
    return todayKey - 2 < key ? DayChoice::ExceedsLeadTimes : DayChoice::NoRecords;
}

std::string longDate(std::int32_t dateKey) {
    const int year = dateKey / 420;
    const int month = (dateKey - year * 420) / 32;
    const int day = dateKey - year * 420 - month * 32;
    if (!validMonth(month)) return {};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s, %s %02d, %04d", DayNames[static_cast<std::size_t>(weekdayOf(dateKey))],
                  ShortMonths[static_cast<std::size_t>(month - 1)], day, year);
    return buf;
}

std::string calendarCaption(const core::Date& today) {
    return " Tee-Time Calendar          " + longDate(core::dateKey(today));
}

}  // namespace club

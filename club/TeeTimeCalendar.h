#pragma once
// The tee-time calendar's rules: how a month is laid out on its 37 day buttons, moving by month
// and year, typed day numbers, and the booking window that decides which days may be chosen.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "club/ClubContext.h"
#include "core/Dates.h"
#include "core/SettingsRecord.h"

namespace club {

inline constexpr int CalendarButtons = 37;

// Who the calendar and the reservation sheet serve: a member who identified at the access screen,
// the operator editing entries, or the start sheet (drawn, not booked).
enum class ReservationMode { Member = 0, OperatorEdit = 1, StartSheet = 3 };
ReservationMode reservationModeFor(CallerMark caller);

bool leapYear(int year);

struct MonthLayout {
    int firstWeekday = 0;  // 0 = Sunday
    int length = 0;
};

// Weekdays counted on from 1899 by whole years, then months: the club's calendar since 1899.
MonthLayout monthLayout(int year, int month);

// 0 = Sunday ... 6 = Saturday, of a date key's day.
int weekdayOf(std::int32_t dateKey);

// "DECEMBER, 2026" with round((37 - its length) / 2) spaces before it.
std::string monthTitle(int year, int month);
inline constexpr const char* WeekdayHeader = "   SUN  MON  TUE  WED  THU  FRI  SAT   ";

// Caption number of each day button, 0 for an empty (disabled) button.
std::array<int, CalendarButtons> dayButtons(int year, int month);

struct ShownMonth {
    int year = 0;
    int month = 0;
    bool operator==(const ShownMonth&) const = default;
};
ShownMonth nextMonth(ShownMonth m);
ShownMonth previousMonth(ShownMonth m);
inline ShownMonth nextYear(ShownMonth m) { return {m.year + 1, m.month}; }
inline ShownMonth previousYear(ShownMonth m) { return {m.year - 1, m.month}; }

// The button whose caption is the typed number, none when no button shows it.
std::optional<int> buttonForTyped(const std::string& digits, int year, int month);

enum class DayChoice { Accepted, ExceedsLeadTimes, NoRecords };
inline constexpr const char* ExceedsLeadTimesMessage = "Exceeds Allowed Lead Times";
inline constexpr const char* NoRecordsMessage = "No Records Available";

// Accepted when today - 2 < key, key >= today + MinLeadDays and key <= today + MaxLeadDays, by date
// key: the window moves by key, so near a month's end it takes in the unused day numbers 29-31.
DayChoice chooseDay(std::int32_t key, std::int32_t todayKey, const core::SettingsRecord& settings);

// The calendar's caption for today.
std::string calendarCaption(const core::Date& today);
// "dddd, mmm dd, yyyy" (e.g. "Sunday, Dec 13, 2026").
std::string longDate(std::int32_t dateKey);

}  // namespace club

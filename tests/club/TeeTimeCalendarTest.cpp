// The calendar's month layout, its moves, typed days and the booking window.
#include <gtest/gtest.h>

#include "club/TeeTimeCalendar.h"

using namespace club;
using core::Date;
using core::dateKey;

// Checks the calendar's date arithmetic without opening a window: the layout of a month on its day
// buttons, moves across the year's end, typed days, and which days may be booked. Buttons count
// from 0 and weekdays from 0 for Sunday, so a month's first weekday is also the index of its first
// button. Each test builds its own values and shares nothing with the others.
TEST(TeeTimeCalendar, MonthLayoutFollowsTheLeapYearRules) {
    struct Case {
        int year, month, firstWeekday, length;
    } cases[] = {
        {2000, 2, 2, 29},   // Tuesday, leap by 400
        {1900, 2, 4, 28},   // not leap by 100
        {1900, 1, 1, 31},   // 1 January 1900 was a Monday
        {2024, 2, 4, 29},
        {2024, 3, 5, 31},   // the leap day moves March on
        {2026, 12, 2, 31},
        {2026, 8, 6, 31},   // starts on Saturday
        {2027, 1, 5, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        auto l = monthLayout(c.year, c.month);
        EXPECT_EQ(l.firstWeekday, c.firstWeekday);
        EXPECT_EQ(l.length, c.length);
    }
    EXPECT_EQ(weekdayOf(dateKey(Date{2026, 12, 13})), 0);  // Sunday
    EXPECT_EQ(weekdayOf(dateKey(Date{2026, 12, 19})), 6);
}

TEST(TeeTimeCalendar, SaturdayFirstThirtyOneDayMonthUsesButtonsSixToThirtySix) {
    auto buttons = dayButtons(2026, 8);
    for (int b = 0; b < 6; ++b) EXPECT_EQ(buttons[b], 0) << b;
    // Day 1 sits on button 6, so button b shows day b - 5 and the 31st needs button 36, in a sixth
    // row.
    for (int b = 6; b <= 36; ++b) EXPECT_EQ(buttons[b], b - 5) << b;
    auto feb = dayButtons(2026, 2);  // Sunday first, 28 days: exactly four rows
    EXPECT_EQ(feb[0], 1);
    EXPECT_EQ(feb[27], 28);
    EXPECT_EQ(feb[28], 0);
}

TEST(TeeTimeCalendar, TitleAndMoves) {
    // The title is centred in 37 places: DECEMBER, 2026 has 14 characters, which leaves 23 to
    // halve.
    EXPECT_EQ(monthTitle(2026, 12), std::string(12, ' ') + "DECEMBER, 2026");  // round(23 / 2) = 12 (half to even)
    EXPECT_EQ(monthTitle(2026, 5), std::string(14, ' ') + "MAY, 2026");           // round(28 / 2)
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(nextMonth({2026, 12}), (ShownMonth{2027, 1}));
    EXPECT_EQ(previousMonth({2027, 1}), (ShownMonth{2026, 12}));
    EXPECT_EQ(nextMonth({2026, 5}), (ShownMonth{2026, 6}));
    EXPECT_EQ(nextYear({2026, 5}), (ShownMonth{2027, 5}));
    EXPECT_EQ(previousYear({2026, 5}), (ShownMonth{2025, 5}));
    EXPECT_EQ(longDate(dateKey(Date{2026, 12, 13})), "Sunday, Dec 13, 2026");
    EXPECT_EQ(calendarCaption(Date{2026, 12, 13}), " Tee-Time Calendar          Sunday, Dec 13, 2026");
}

TEST(TeeTimeCalendar, TypedDigitsChooseTheButtonShowingThatDay) {
    // December 2026 begins on a Tuesday, so day 1 is on button 2 and day 15 on button 16.
    EXPECT_EQ(buttonForTyped("15", 2026, 12), 2 + 14);
    EXPECT_EQ(buttonForTyped("1", 2026, 12), 2);
    EXPECT_EQ(buttonForTyped("45", 2026, 11), std::nullopt);   // 30-day month
    EXPECT_EQ(buttonForTyped("31", 2026, 11), std::nullopt);
    EXPECT_EQ(buttonForTyped("0", 2026, 11), std::nullopt);
    EXPECT_EQ(buttonForTyped("", 2026, 11), std::nullopt);
    // Three digits are refused as a whole, not cut to 11 or 15, which November has.
    EXPECT_EQ(buttonForTyped("115", 2026, 11), std::nullopt);
}

TEST(TeeTimeCalendar, LeadWindowMovesByDateKey) {
    core::SettingsRecord s = core::SettingsRecord::blank();
    s.MinLeadDays = 0;
    s.MaxLeadDays = 7;
    struct Case {
        Date today, chosen;
        DayChoice expected;
    } cases[] = {
        {{2026, 6, 10}, {2026, 6, 10}, DayChoice::Accepted},
        {{2026, 6, 10}, {2026, 6, 17}, DayChoice::Accepted},
        {{2026, 6, 10}, {2026, 6, 18}, DayChoice::ExceedsLeadTimes},
        {{2026, 6, 10}, {2026, 6, 9}, DayChoice::ExceedsLeadTimes},   // yesterday
        {{2026, 6, 10}, {2026, 6, 8}, DayChoice::NoRecords},          // the day before yesterday
        {{2026, 6, 10}, {2026, 5, 20}, DayChoice::NoRecords},
        // The 28th of a 31-day month: 29, 30, 31 and the day 0 of the next month take four places.
        {{2026, 1, 28}, {2026, 1, 31}, DayChoice::Accepted},
        {{2026, 1, 28}, {2026, 2, 3}, DayChoice::Accepted},
        {{2026, 1, 28}, {2026, 2, 4}, DayChoice::ExceedsLeadTimes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(core::dateText(c.today) + " -> " + core::dateText(c.chosen));
        // In the last case 4 February is 7 calendar days after 28 January, but the extra day 0
        // puts the keys 8 apart, over the limit of 7.
        EXPECT_EQ(chooseDay(dateKey(c.chosen), dateKey(c.today), s), c.expected);
    }
    s.MinLeadDays = 2;
    // One day ahead is below the minimum of 2 and gets the same answer as a day beyond the
    // maximum.
    EXPECT_EQ(chooseDay(dateKey(Date{2026, 6, 11}), dateKey(Date{2026, 6, 10}), s), DayChoice::ExceedsLeadTimes);
    EXPECT_EQ(chooseDay(dateKey(Date{2026, 6, 12}), dateKey(Date{2026, 6, 10}), s), DayChoice::Accepted);
}

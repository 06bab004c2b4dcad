// Dates, times, number layouts, keystroke filter and classes, with the rules' own examples.
#include <gtest/gtest.h>

#include "core/Dates.h"
#include "core/Format.h"
#include "core/KeyFilter.h"
#include "core/Rounding.h"

using namespace core;

namespace {
// Year, month, day. Short entries are completed from this date, so it must stay fixed for the
// expected texts to hold: "5" becomes 12-05-26.
const Date kToday{2026, 12, 13};
}

// The number of digits picks the reading: one or two are a day of the current month, four are
// month and day of the current year, six are a full date. Three or five digits fit none of these
// and are refused, as is 1332 for its month 13. A refused entry and an empty one both give eight
// blanks, so only the beep tells them apart.
TEST(DateEntry, TypedShortcutsOnThirteenthDecember2026) {
    struct Case { const char* typed; const char* text; bool beep; };
    const Case cases[] = {
        {"D", "12-13-26", false},     {"5", "12-05-26", false},       {"13", "12-13-26", false},
        {"0704", "07-04-26", false},  {"070499", "07-04-99", false},  {"1332", "        ", true},
        {"123", "        ", true},    {"12345", "        ", true},    {"12-13-26", "12-13-26", false},
        {"00", "        ", true},     {"", "        ", false},        {"13-01-26", "        ", true},
    };
    for (const auto& c : cases) {
        DateEntry e = dateFromTyped(c.typed, kToday);
        EXPECT_EQ(e.text, c.text) << c.typed;
        EXPECT_EQ(e.beep, c.beep) << c.typed;
    }
}

TEST(DateKey, KeysAndBack) {
    // The key is year * 420 + month * 32 + day: 1999 * 420 + 7 * 32 + 4 = 839808. The largest
    // month and day add 12 * 32 + 31 = 415, less than 420, so keys sort by date across years. Year
    // 99 counts as 1999 and 00 as 2000.
    EXPECT_EQ(dateKey("07-04-99"), 839808);
    EXPECT_EQ(dateKey("07-04-90"), 836028);
    EXPECT_EQ(dateKey("01-01-00"), 840033);
    // A blank date, as a refused entry leaves it, has key 0 and so sorts before every real date.
    EXPECT_EQ(dateKey("        "), 0);
    EXPECT_EQ(dateKey(""), 0);
    EXPECT_EQ(dateText(839808), "07-04-99");
    EXPECT_EQ(dateText(dateKey("12-13-26")), "12-13-26");
    EXPECT_LT(dateKey("12-31-99"), dateKey("01-01-00"));
    EXPECT_EQ(dateKey(kToday), 2026 * 420 + 12 * 32 + 13);
}

// Results are minutes after midnight. Hours 1 to 5 are taken as afternoon, so 0559 is 359 + 720 =
// 1079, while 0600 stays at 360. Of two digits, 11 is a whole hour but 45 is ten to five, 4:50
// plus twelve hours.
TEST(TeeClock, TypedTimesAndTexts) {
    struct Case { const char* typed; int minutes; };
    const Case cases[] = {{"5", 1020}, {"11", 660}, {"1", 780}, {"430", 990}, {"0", 0}, {"", 0},
                          {"0600", 360}, {"0559", 1079}, {"45", 290 + 720}, {"6:15", 375}};
    for (const auto& c : cases) EXPECT_EQ(timeFromTyped(c.typed), c.minutes) << c.typed;
    EXPECT_EQ(timeText(390), "06:30 AM");
    // Noon has its own mark, and the trailing blank keeps the text at eight characters like the
    // others.
    EXPECT_EQ(timeText(720), "12:00 N ");
    EXPECT_EQ(timeText(722), "12:02 PM");
    EXPECT_EQ(timeText(945), "03:45 PM");
    EXPECT_EQ(timeTextPlain(945), "03:45");
}

TEST(NumberLayout, WidthsAndZero) {
    EXPECT_EQ(formatOneDecimal(0.5, 4), "  .5");
    EXPECT_EQ(formatOneDecimal(12.3, 5), " 12.3");
    EXPECT_EQ(formatOneDecimal(-1.2, 5), " -1.2");
    EXPECT_EQ(formatOneDecimal(0, 4), "    ");
    EXPECT_EQ(formatWhole(83, 4), "  83");
    EXPECT_EQ(formatWhole(0, 3), "   ");
    EXPECT_EQ(formatTwoDecimals(3.14159, 6), "  3.14");
    EXPECT_EQ(formatTwoDecimals(0.25, 4), " .25");
    EXPECT_EQ(formatWhole(123456, 3), "123456");  // too long: the full number
}

// The figures round as the printed layouts always have: the stored binary value decides, an
// exact half goes to the even digit, and no zero stands before the point, signed or not.
TEST(NumberLayout, DecimalsRoundAsStoredAndDropTheLeadingZero) {
    // The blank field is for a value of zero itself, not for one that rounds to it: -0.04 still
    // shows as -.0.
    struct Case {
        double value;
        int width;
        const char* oneDecimal;
        const char* twoDecimals;
    } const cases[] = {
        {0.25, 5, "   .2", "  .25"},         // exact half: even digit
        {0.35, 5, "   .3", "  .35"},         // stored just below .35
        {0.05, 4, "  .1", " .05"},           // stored just above .05
        {-0.04, 5, "  -.0", " -.04"},
        {-0.3, 3, "-.3", "-.30"},            // too long for two decimals: the whole figure
        {10.3f, 5, " 10.3", "10.30"},        // a stored index (single precision)
        {54.0, 4, "54.0", "54.00"},
        {1e6, 2, "1000000.0", "1000000.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatOneDecimal(c.value, c.width), c.oneDecimal) << c.value;
        EXPECT_EQ(formatTwoDecimals(c.value, c.width), c.twoDecimals) << c.value;
    }
}

TEST(Rounding, HalvesGoToEven) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(-2.6), -3);
    EXPECT_EQ(roundHalfEven(2.4999), 2);
    // 10.451 is 104.51 tenths, past the half, so it goes up to 105 tenths.
    EXPECT_DOUBLE_EQ(roundTenths(10.45 + 0.001), 10.5);
    // Too large a value stops at the 16-bit limit instead of wrapping, and not-a-number becomes 0.
    EXPECT_EQ(toInt16(1e9), 32767);
    EXPECT_EQ(toFloat32(std::nan("")), 0.0f);
}

TEST(KeyFilterModes, WhatPassesWhatBeeps) {
    // An out of 0 means the key is swallowed. Enter comes back as Tab, and Backspace passes even
    // where only digits are allowed.
    struct Case { int key; KeyMode mode; int out; bool beep; };
    const Case cases[] = {
        {'a', KeyMode::Upper, 'A', false},        {'5', KeyMode::Upper, '5', false},
        {'7', KeyMode::Digits, '7', false},       {'x', KeyMode::Digits, 0, true},
        {'.', KeyMode::Digits, 0, true},          {KeyBackspace, KeyMode::Digits, KeyBackspace, false},
        {'-', KeyMode::SignedDecimal, '-', false}, {'.', KeyMode::SignedDecimal, '.', false},
        {'e', KeyMode::SignedDecimal, 0, true},   {'q', KeyMode::Letters, 'Q', false},
        {'3', KeyMode::Letters, 0, true},         {KeyEnter, KeyMode::Upper, KeyTab, false},
        {KeyEnter, KeyMode::Digits, KeyTab, false}, {KeyEnter, KeyMode::Letters, KeyTab, false},
    };
    for (const auto& c : cases) {
        FilteredKey f = filterKey(c.key, c.mode);
        EXPECT_EQ(f.key, c.out) << c.key << " mode " << static_cast<int>(c.mode);
        EXPECT_EQ(f.beep, c.beep) << c.key;
    }
}

// Subtracting 0x20 is not enough: it would turn 0xFF into 0xDF, which is ß, and 0xF7 into the
// multiplication sign. The letters at 0x9A to 0x9E lie only 0x10 above their capitals.
TEST(KeyFilterModes, UpperCaseFollowsWindows1252) {
    struct Case { int key; int upper; };
    const Case cases[] = {
        {0xE9, 0xC9},  // é É
        {0xFC, 0xDC},  // ü Ü
        {0xE0, 0xC0},  // à À
        {0xFE, 0xDE},  // þ Þ
        {0xFF, 0x9F},  // ÿ Ÿ
        {0x9A, 0x8A},  // š Š
        {0x9C, 0x8C},  // œ Œ
        {0x9E, 0x8E},  // ž Ž
        {0xF7, 0xF7},  // ÷ has no capital
        {0xDF, 0xDF},  // ß has none in Windows-1252
        {0xC9, 0xC9},  // capitals stay
        {0xB5, 0xB5},  // µ
    };
    for (const auto& c : cases) {
        EXPECT_EQ(filterKey(c.key, KeyMode::Upper).key, c.upper) << c.key;
        EXPECT_EQ(filterKey(c.key, KeyMode::Letters).key, c.upper) << c.key;
    }
}

// A refused character is left out and the rest still passes, with one beep flag for the whole
// text. Tabs and line ends are dropped without a beep, unlike a typed Enter, which turns into Tab.
TEST(KeyFilterModes, PastedTextPassesCharacterByCharacter) {
    struct Case { const char* text; KeyMode mode; const char* out; bool beep; };
    const Case cases[] = {
        {"12a34", KeyMode::Digits, "1234", true},
        {"12.5", KeyMode::Digits, "125", true},
        {"4321\n", KeyMode::Digits, "4321", false},
        {"smith2", KeyMode::Letters, "SMITH", true},
        {"\xe9mile", KeyMode::Upper, "\xc9MILE", false},
        {"-1.5x", KeyMode::SignedDecimal, "-1.5", true},
        {"a\tb\r\n", KeyMode::Upper, "AB", false},
        {"", KeyMode::Upper, "", false},
    };
    for (const auto& c : cases) {
        FilteredText f = filterText(c.text, c.mode);
        EXPECT_EQ(f.text, std::string(c.out)) << c.text;
        EXPECT_EQ(f.beep, c.beep) << c.text;
    }
}

// Codes and months count from 0 here, so December is 11, whereas a Date holds it as 12. A code
// outside the table on either side gives an empty text.
TEST(ClassesAndMonths, NamesByCode) {
    EXPECT_EQ(classLetter(0), "M");
    EXPECT_EQ(className(4), "CLASS A");
    EXPECT_EQ(classListName(1), "Lad");
    EXPECT_EQ(classLetter(6), "");
    EXPECT_EQ(className(-1), "");
    EXPECT_EQ(monthAbbrev(0), "JAN");
    EXPECT_EQ(monthAbbrev(11), "DEC");
    EXPECT_EQ(monthAbbrev(12), "");
}

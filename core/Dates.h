#pragma once
// Date text "mm-dd-yy", the date key that orders dates, and the 12-hour tee-time clock.
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

struct Date {
    int year = 0;   // four digits
    int month = 0;  // 1-12
    int day = 0;    // 1-31
    bool operator==(const Date&) const = default;
};

// year x 420 + month x 32 + day; a blank date gives 0.
std::int32_t dateKey(std::string_view dateText);
std::int32_t dateKey(const Date& d);
// "mm-dd-yy" from a key.
std::string dateText(std::int32_t key);
std::string dateText(const Date& d);
// Year of a two-digit year by the century rule: below 90 is 20yy, else 19yy; no century without a month.
int fullYear(int yy, int month);

// The outcome of leaving a date box: the text the box shows and whether to beep.
struct DateEntry {
    std::string text;
    bool beep = false;
};
DateEntry dateFromTyped(std::string_view typed, const Date& today);

// Minutes after midnight from what was typed on the 12-hour clock (0 = no time).
std::int16_t timeFromTyped(std::string_view typed);
// "hh:mm AM", "hh:mm PM" or "hh:mm N " (noon).
std::string timeText(int minutes);
// "hh:mm" on the 12-hour clock.
std::string timeTextPlain(int minutes);

inline constexpr const char* TimeHint = "12 hour clock(6AM to 559PM). Enter numbers only (eg. 345 = 3:45PM)";

// Value of the leading digits of a text, as the record readers take numbers from text.
long leadingValue(std::string_view s);

}  // namespace core

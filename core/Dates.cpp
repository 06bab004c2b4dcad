/*
 * Turns typed or stored text into dates and clock minutes, and back into fixed-width text. Dates
 * pass through an integer key that sorts by year, month and day; times are minutes after midnight.
 * The parsing rests on leadingValue, which yields 0 instead of failing.
 */
#include "core/Dates.h"

#include <cctype>
#include <cstdio>

#include "core/Bytes.h"

namespace core {

// Stops at the first non-digit, so "07-" gives 7 and text without digits gives 0. The bound on v
// ends reading after nine significant digits, which keeps the result within a 32-bit long.
long leadingValue(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    long v = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && v < 100000000) v = v * 10 + (s[i++] - '0');
    return negative ? -v : v;
}

int fullYear(int yy, int month) {
    if (month <= 0) return yy;
    return yy < 90 ? 2000 + yy : 1900 + yy;
}

std::int32_t dateKey(std::string_view text) {
    // Trimming only decides whether the text is blank; the positions below count from the
    // untrimmed text.
    std::string t = trimSpaces(text);
    if (t.empty()) return 0;
    auto part = [&](std::size_t pos, std::size_t len) {
        return pos < text.size() ? static_cast<int>(leadingValue(text.substr(pos, len))) : 0;
    };
    int month = part(0, 2);
    int day = part(3, 2);
    // The year is the last two characters, so 03-15-24 and 03-15-2024 both give 2024 * 420 + 3 *
    // 32 + 15 = 850191.
    int yy = text.size() >= 2 ? static_cast<int>(leadingValue(text.substr(text.size() - 2))) : 0;
    return fullYear(yy, month) * 420 + month * 32 + day;
}

std::int32_t dateKey(const Date& d) { return d.year * 420 + d.month * 32 + d.day; }

std::string dateText(std::int32_t key) {
    std::int32_t year = key / 420;
    // Month and day add up to at most 12 * 32 + 31 = 415, below 420, so division separates them:
    // 850191 leaves 111 after the year, hence month 3 and day 15.
    std::int32_t month = (key - year * 420) / 32;
    std::int32_t day = key - year * 420 - month * 32;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%02d", static_cast<int>(month), static_cast<int>(day),
                  static_cast<int>(((year % 100) + 100) % 100));
    return buf;
}

std::string dateText(const Date& d) { return dateText(dateKey(d)); }

DateEntry dateFromTyped(std::string_view typed, const Date& today) {
    std::string t = trimSpaces(typed);
    DateEntry out{t, false};
    char buf[32];
    auto allDigits = [&] {
        for (char c : t)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        return true;
    };
    if (t == "D" || t == "d") {
        out.text = dateText(today);
    } else if ((t.size() == 1 || t.size() == 2) && allDigits()) {
        std::snprintf(buf, sizeof buf, "%02d-%02d-%02d", today.month, static_cast<int>(leadingValue(t)), today.year % 100);
        out.text = buf;
    } else if (t.size() == 4 && allDigits()) {
        out.text = t.substr(0, 2) + "-" + t.substr(2, 2) + "-" + dateText(today).substr(6, 2);
    } else if (t.size() == 6 && allDigits()) {
        out.text = t.substr(0, 2) + "-" + t.substr(2, 2) + "-" + t.substr(4, 2);
    } else if (!t.empty() && t.size() != 8) {
        // Three, five, seven or more characters: left as typed, with a beep.
        out.beep = true;
    }
    // The check that every date box makes on leaving.
    const std::string& s = out.text;
    // Text built by the branches above must pass here too: a typed 45 becomes day 45 and is then
    // blanked with a beep.
    bool ok = s.size() >= 8 && (s[2] == '-' || s[5] == '-');
    if (ok) {
        long day = leadingValue(s.substr(3, 2));
        long month = leadingValue(s.substr(0, 2));
        ok = day >= 1 && day <= 31 && month >= 1 && month <= 12;
    }
    if (!ok && !t.empty()) {
        out.text = "        ";
        out.beep = true;
    } else if (t.empty()) {
        out.text = "        ";
    }
    return out;
}

std::int16_t timeFromTyped(std::string_view typed) {
    std::string digits;
    for (char c : typed)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    if (digits.empty() || leadingValue(digits) == 0) return 0;
    if (digits.size() == 1) {
        digits = "0" + digits + "00";
    } else if (digits.size() == 2) {
        // Two digits above 12 are read as an hour and tens of minutes: 45 becomes 0450, while 11
        // becomes 1100.
        digits = leadingValue(digits) > 12 ? "0" + digits + "0" : digits + "00";
    } else if (digits.size() == 3) {
        digits = "0" + digits;
    } else {
        digits = digits.substr(0, 4);
    }
    int minutes = static_cast<int>(leadingValue(digits.substr(0, 2)) * 60 + leadingValue(digits.substr(2, 2)));
    // Times before 6:00 count as afternoon: 345 gives 225 minutes, then 945, which is 15:45.
    if (minutes < 360) minutes += 720;
    return static_cast<std::int16_t>(minutes);
}

std::string timeText(int minutes) {
    int h = minutes / 60, m = minutes % 60;
    // Chosen before 12 is subtracted below, otherwise 18:00 would read as 6 AM.
    const char* suffix = (h >= 6 && h <= 11) ? " AM" : " PM";
    if (h > 12) h -= 12;
    if (h == 12 && m < 2) suffix = " N ";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d%s", h, m, suffix);
    return buf;
}

std::string timeTextPlain(int minutes) {
    int h = minutes / 60, m = minutes % 60;
    if (h > 12) h -= 12;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", h, m);
    return buf;
}

}  // namespace core

/*
 * Lays numbers out right-aligned in a given width, with blanks in place of zero, and looks up
 * short names by code. The two decimal formats share one helper, while whole numbers are rounded
 * first and then padded. A figure too long for its width is printed in full, so columns shift but
 * digits are not lost.
 */
#include "core/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/Rounding.h"

namespace core {

std::string padLeft(const std::string& s, int width) {
    // The comparison is made as int before the unsigned subtraction, so a zero or negative width
    // returns the text unchanged instead of wrapping to a huge count.
    return static_cast<int>(s.size()) >= width ? s : std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}

std::string padRight(const std::string& s, int width) {
    return static_cast<int>(s.size()) >= width ? s : s + std::string(static_cast<std::size_t>(width) - s.size(), ' ');
}

namespace {
// Decimal layouts print no zero before the point. to_chars gives printf's digits without its
// locale and stream machinery (long lists format thousands of figures).
std::string decimals(double value, int places, int width) {
    // Zero is tested before rounding, so 0.001 at two places still prints ".00" rather than
    // blanks.
    if (value == 0 || !std::isfinite(value)) return std::string(static_cast<std::size_t>(width < 0 ? 0 : width), ' ');
    // The largest double has 309 digits before the point, so sign, point and decimals fit as well.
    char buf[400];
    const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, places).ptr;
    std::string_view s(buf, static_cast<std::size_t>(end - buf));
    std::string out;
    out.reserve(static_cast<std::size_t>(std::max<std::ptrdiff_t>(width, end - buf)));
    if (s.starts_with("0.")) s.remove_prefix(1);
    else if (s.starts_with("-0.")) {
        out += '-';
        s.remove_prefix(2);
    }
    const std::size_t length = out.size() + s.size();
    // Only a minus sign can be in out here, so the blanks go ahead of it: -0.25 in width 6 gives "
    // -.25".
    if (static_cast<int>(length) < width) out.insert(0, static_cast<std::size_t>(width) - length, ' ');
    out += s;
    return out;
}
}  // namespace

std::string formatWhole(double value, int width) {
    if (!std::isfinite(value)) value = 0;
    double r = roundHalfEven(value);
    // Tested after rounding, unlike the decimal layouts, so a value that rounds to zero prints as
    // blanks.
    if (r == 0) return std::string(static_cast<std::size_t>(width < 0 ? 0 : width), ' ');
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", r);
    return padLeft(buf, width);
}

std::string formatOneDecimal(double value, int width) { return decimals(value, 1, width); }
std::string formatTwoDecimals(double value, int width) { return decimals(value, 2, width); }

namespace {
// Indexed by class code. A missing entry would be a null pointer, from which pick cannot build a
// string.
constexpr std::array<const char*, ClassCount> kLetters{"M", "L", "J", "S", "A", "B"};
constexpr std::array<const char*, ClassCount> kNames{"MEN", "LADIES", "JUNIORS", "SENIORS", "CLASS A", "CLASS B"};
constexpr std::array<const char*, ClassCount> kListNames{"Men", "Lad", "Jun", "Sen", "A", "B"};
constexpr std::array<const char*, 12> kMonths{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                               "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

template <std::size_t N>
std::string pick(const std::array<const char*, N>& table, int i) {
    return i >= 0 && i < static_cast<int>(N) ? table[static_cast<std::size_t>(i)] : "";
}
}  // namespace

std::string classLetter(int c) { return pick(kLetters, c); }
std::string className(int c) { return pick(kNames, c); }
std::string classListName(int c) { return pick(kListNames, c); }
std::string monthAbbrev(int i) { return pick(kMonths, i); }

}  // namespace core

/*
 * The number formatters share one width check, which returns either core's formatted text or
 * whatever the field held before.
 */
#include "report/Fields.h"

#include "core/Format.h"

namespace report {

namespace {
std::string placed(const std::string& formatted, int width, const std::string& before) {
    if (static_cast<int>(formatted.size()) <= width) return formatted;
    // With width 5, a six-character text fails the check, so the caller gets `before`, or five
    // blanks if that is empty. A negative width counts as 0, because cast to size_t it would
    // become an enormous length.
    return before.empty() ? std::string(static_cast<std::size_t>(width < 0 ? 0 : width), ' ') : before;
}
}  // namespace

std::string whole(double value, int width, const std::string& before) {
    return placed(core::formatWhole(value, width), width, before);
}
std::string oneDecimal(double value, int width, const std::string& before) {
    return placed(core::formatOneDecimal(value, width), width, before);
}
std::string twoDecimals(double value, int width, const std::string& before) {
    return placed(core::formatTwoDecimals(value, width), width, before);
}

std::string fit(const std::string& text, int width) {
    // This guard must come before the casts below, which would turn a negative width into a huge
    // size.
    if (width <= 0) return {};
    std::string s = text.substr(0, static_cast<std::size_t>(width));
    s.resize(static_cast<std::size_t>(width), ' ');
    return s;
}

std::string trimRight(const std::string& text) {
    const auto end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string trimLeft(const std::string& text) {
    const auto start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

}  // namespace report

/*
 * Strips only the space character from both ends, returning an owned copy.
 */
#include "core/Bytes.h"

namespace core {

std::string trimSpaces(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ') ++b;
    while (e > b && s[e - 1] == ' ') --e;
    return std::string(s.substr(b, e - b));
}

}  // namespace core

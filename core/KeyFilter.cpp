/*
 * Turns one key code into itself, a capital, Tab or nothing, by the mode of the box, and keeps no
 * state; pasted text runs byte by byte through the same rules.
 */
#include "core/KeyFilter.h"

namespace core {

namespace {
bool isDigit(int k) { return k >= '0' && k <= '9'; }
}  // namespace

int upperCase1252(int k) {
    if (k >= 'a' && k <= 'z') return k - 'a' + 'A';
    // à-þ map 0x20 down, except the division sign, which has no capital.
    if (k >= 0xE0 && k <= 0xFE && k != 0xF7) return k - 0x20;
    switch (k) {
    case 0x9A: return 0x8A;  // š Š
    case 0x9C: return 0x8C;  // œ Œ
    case 0x9E: return 0x8E;  // ž Ž
    case 0xFF: return 0x9F;  // ÿ Ÿ
    default: return k;
    }
}

FilteredKey filterKey(int key, KeyMode mode) {
    // Tested before the mode, so Enter moves on even from a digits box, where code 13 would
    // otherwise be dropped with a beep.
    if (key == KeyEnter) return {KeyTab, false};
    switch (mode) {
    case KeyMode::Upper:
        return {upperCase1252(key), false};
    case KeyMode::Digits:
        if (isDigit(key) || key == KeyBackspace || key == KeyTab) return {key, false};
        return {0, true};
    case KeyMode::SignedDecimal:
        if (isDigit(key) || key == KeyBackspace || key == '.' || key == '-') return {key, false};
        return {0, true};
    case KeyMode::Letters:
        if (isDigit(key)) return {0, true};
        return {upperCase1252(key), false};
    }
    return {key, false};
}

FilteredText filterText(std::string_view text, KeyMode mode) {
    FilteredText out;
    for (char c : text) {
        // Goes through unsigned char because a signed char would make 0xE9 (é) negative, and the
        // next test would drop it as a control character.
        const int code = static_cast<unsigned char>(c);
        if (code < 0x20 || code == 0x7F) continue;
        const FilteredKey f = filterKey(code, mode);
        if (f.beep) out.beep = true;
        if (f.key != 0) out.text += static_cast<char>(f.key);
    }
    return out;
}

}  // namespace core

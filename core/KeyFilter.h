#pragma once
// The keystroke filter every text box uses; pure rules, the screen kit applies them to key events
// and to text pasted or dropped into a box. Keys are Windows-1252 codes, as the records hold them.
#include <string>
#include <string_view>

namespace core {

enum class KeyMode { Upper = 0, Digits = 1, SignedDecimal = 2, Letters = 3 };

inline constexpr int KeyBackspace = 8;
inline constexpr int KeyTab = 9;
inline constexpr int KeyEnter = 13;

struct FilteredKey {
    int key = 0;  // 0 drops the key
    bool beep = false;
};

// Enter that passes becomes Tab, so Enter moves to the next field.
FilteredKey filterKey(int key, KeyMode mode);

// Upper case as Windows-1252 defines it: a-z, the accented letters and the five letters of
// 0x9A-0xFF whose capitals live at 0x8A-0x9F. Other codes come back unchanged.
int upperCase1252(int key);

struct FilteredText {
    std::string text;
    bool beep = false;  // some character was dropped with a beep
};

// Text pasted or dropped into a box, character by character through filterKey. Control characters
// (line breaks, tabs) type nothing into a one-line box and are dropped without a beep.
FilteredText filterText(std::string_view text, KeyMode mode);

}  // namespace core

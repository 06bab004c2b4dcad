#pragma once
// The keystroke filter every text box uses; pure rules, the screen kit applies them to key events.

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

}  // namespace core

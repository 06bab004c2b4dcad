#include "core/KeyFilter.h"

namespace core {

namespace {
bool isDigit(int k) { return k >= '0' && k <= '9'; }
int upper(int k) { return (k >= 'a' && k <= 'z') ? k - 'a' + 'A' : k; }
}  // namespace

FilteredKey filterKey(int key, KeyMode mode) {
    if (key == KeyEnter) return {KeyTab, false};
    switch (mode) {
    case KeyMode::Upper:
        return {upper(key), false};
    case KeyMode::Digits:
        if (isDigit(key) || key == KeyBackspace || key == KeyTab) return {key, false};
        return {0, true};
    case KeyMode::SignedDecimal:
        if (isDigit(key) || key == KeyBackspace || key == '.' || key == '-') return {key, false};
        return {0, true};
    case KeyMode::Letters:
        if (isDigit(key)) return {0, true};
        return {upper(key), false};
    }
    return {key, false};
}

}  // namespace core

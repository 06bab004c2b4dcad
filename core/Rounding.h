#pragma once
#include <cmath>

namespace core {

// Nearest whole number, exact halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline double roundHalfEven(double x) {
    if (!std::isfinite(x)) return x;
    double f = std::floor(x);
    double diff = x - f;
    if (diff > 0.5) return f + 1;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

inline double roundTenths(double x) { return roundHalfEven(10 * x) / 10; }

// Converts to a 16-bit field value, clamped so a wild input never wraps around.
inline short toInt16(double x) {
    if (!std::isfinite(x)) return 0;
    if (x > 32767) return 32767;
    if (x < -32768) return -32768;
    return static_cast<short>(x);
}

// Converts to a float field value, keeping out NaN and values beyond the float range.
inline float toFloat32(double x) {
    if (!std::isfinite(x)) return 0.0f;
    if (x > 3.0e38) return 3.0e38f;
    if (x < -3.0e38) return -3.0e38f;
    return static_cast<float>(x);
}

}  // namespace core

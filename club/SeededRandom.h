#pragma once
#include <random>

#include "core/Seams.h"

namespace club {

// The real random seam: a generator seeded from the clock.
class SeededRandom : public core::Random {
public:
    SeededRandom() : engine_(std::random_device{}()) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937 engine_;
};

}  // namespace club

#pragma once

#include "engine/base/geometry.h"

#include <cstdint>

namespace cinnabar {

/// A sequence of random numbers that is the same on every machine for the same seed.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    /// Uniform between the two bounds.
    float Range(float low, float high);
    /// Uniform among the whole numbers from `low` to `high`, both included.
    int Between(int low, int high);
    /// Uniform among 0 to `count` - 1; 0 when `count` is not positive.
    int Below(int count) { return count > 0 ? Between(0, count - 1) : 0; }
    bool Chance(float probability) { return Range(0, 1) < probability; }
    Vec2 Direction() { return DirectionOf(Range(0, 360)); }
    std::uint64_t Bits();

private:
    std::uint64_t state;
};

/// The simulation's one source. Drawing must never touch it, or runs with and without a picture would part.
RandomSource& Random();

}  // namespace cinnabar

/*
 * Draws numbers from one 64-bit state that each call of `Bits` moves on by a fixed step, so a
 * result depends on the seed and on how many draws came before it.
 */
#include "engine/base/random.h"

namespace cinnabar {

std::uint64_t RandomSource::Bits() {
    // SplitMix64: neighbouring seeds give unrelated sequences.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomSource::Range(float low, float high) {
    constexpr int MANTISSA_BITS = 24;
    // A float holds 24 bits exactly, so the share runs from 0 to just below 1 and is never rounded
    // up to 1.
    return Lerp(low, high, static_cast<float>(Bits() >> (64 - MANTISSA_BITS)) / (1 << MANTISSA_BITS));
}

int RandomSource::Between(int low, int high) {
    if (high <= low) return low;
    // Counted in 64 bits, because the span of two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % count));
}

RandomSource& Random() {
    static RandomSource source;
    return source;
}

}  // namespace cinnabar

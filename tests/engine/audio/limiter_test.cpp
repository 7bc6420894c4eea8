#include "engine/audio/limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace cinnabar {
namespace {

constexpr int RATE = 44100;

/// Interleaved stereo: a tone of 440 Hz at `loud` for its first `loudSeconds`, then at `quiet`.
std::vector<float> Tone(float loud, float loudSeconds, float quiet, float seconds) {
    std::vector<float> samples;
    for (int i = 0; i < seconds * RATE; ++i) {
        const float level = i < loudSeconds * RATE ? loud : quiet;
        const float sample = level * std::sin(2 * std::numbers::pi_v<float> * 440 * i / RATE);
        samples.insert(samples.end(), {sample, sample});
    }
    return samples;
}

/// What comes out, moved back by the limiter's delay so that it lines up with what went in.
std::vector<float> Limit(const std::vector<float>& mix) {
    Limiter limiter(RATE);
    std::vector<float> limited = mix;
    limited.resize(mix.size() + 2 * limiter.Delay());
    limiter.Process(limited);
    limited.erase(limited.begin(), limited.begin() + 2 * limiter.Delay());
    return limited;
}

float Peak(const std::vector<float>& samples, float fromSeconds, float toSeconds) {
    float peak = 0;
    for (auto i = static_cast<std::size_t>(fromSeconds * RATE) * 2; i < toSeconds * RATE * 2; ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

TEST(Limiter, LeavesAMixUnderItsThresholdAsItIs) {
    const std::vector<float> mix = Tone(0.5f, 1, 0.75f, 2);
    EXPECT_EQ(Limit(mix), mix);
}

// Three loud sounds that start together sum to twice full scale: clipped, they would be squared off.
TEST(Limiter, TurnsASumPastFullScaleDownWithoutSquaringItOff) {
    const std::vector<float> mix = Tone(2, 0.5f, 0.5f, 2);
    const std::vector<float> limited = Limit(mix);

    // From its very start, for the limiter hears it coming.
    EXPECT_NEAR(Peak(limited, 0, 0.5f), Limiter::THRESHOLD, 0.02f);
    // Turned down as a whole, the tone keeps its shape: every sample is the same share of what came in.
    for (std::size_t i = 0.01 * RATE * 2; i < 0.5 * RATE * 2; ++i)
        ASSERT_NEAR(limited[i], mix[i] * Limiter::THRESHOLD / 2, 0.005f) << i;
    // Once the loud part has passed, the quiet one comes back to its own level.
    EXPECT_NEAR(Peak(limited, 1.5f, 2), 0.5f, 0.005f);
}

}  // namespace
}  // namespace cinnabar

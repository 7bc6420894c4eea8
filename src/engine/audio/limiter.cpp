#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace cinnabar {
namespace {

/// Long enough for the gain to come down before a loud sound gets through, short enough not to be heard
/// as lateness.
constexpr float LOOKAHEAD_SECONDS = 0.0015f;
/// The gain comes down within the look-ahead. It stays down for longer than the lowest tone's half wave,
/// so it does not ripple along the waves, then comes back up in a fifth of a second, so the music does not
/// pump between the blows of a flurry.
constexpr float ATTACK_SECONDS = LOOKAHEAD_SECONDS / 5, HOLD_SECONDS = 0.02f, RELEASE_SECONDS = 0.2f;
/// Above this share a sample is bent smoothly towards full scale, which it never reaches. Only a sound
/// that leaps up faster than the gain can come down meets it.
constexpr float KNEE = 0.9f;

float Bend(float sample) {
    const float size = std::abs(sample);
    if (size <= KNEE) return sample;
    return std::copysign(KNEE + (1 - KNEE) * std::tanh((size - KNEE) / (1 - KNEE)), sample);
}

float Coefficient(float seconds, int sampleRate) {
    return 1 - std::exp(-1 / (seconds * static_cast<float>(sampleRate)));
}

}  // namespace

Limiter::Limiter(int sampleRate)
    : attack(Coefficient(ATTACK_SECONDS, sampleRate)),
      release(Coefficient(RELEASE_SECONDS, sampleRate)),
      hold(std::lround((HOLD_SECONDS + LOOKAHEAD_SECONDS) * static_cast<float>(sampleRate))),
      delayed(2 * std::max(1L, std::lround(LOOKAHEAD_SECONDS * static_cast<float>(sampleRate)))) {}

void Limiter::Process(std::span<float> samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
        const float needed = peak > THRESHOLD ? THRESHOLD / peak : 1;
        if (needed <= wanted) {
            wanted = needed;
            held = 0;
        } else if (++held > hold) {
            wanted += (needed - wanted) * release;
        }
        gain = wanted < gain ? gain + (wanted - gain) * attack : wanted;

        for (std::size_t side = 0; side < 2; ++side) {
            std::swap(samples[i + side], delayed[next + side]);
            samples[i + side] = Bend(samples[i + side] * gain);
        }
        next = (next + 2) % delayed.size();
    }
}

}  // namespace cinnabar

#pragma once

#include <span>
#include <vector>

namespace cinnabar {

/// The last step of the mix. A hit, a blast and the music that fall together can sum past full scale; it
/// turns the whole mix down for as long as they last, so they are heard together instead of clipped, and
/// leaves a mix that stays under its threshold as it is, only later by its look-ahead.
class Limiter {
public:
    /// Where the turning down begins, as a share of full scale.
    static constexpr float THRESHOLD = 0.8f;

    explicit Limiter(int sampleRate);
    /// Interleaved stereo, in place. What comes out stays within full scale.
    void Process(std::span<float> samples);
    /// The frames by which the mix comes out later: the limiter hears a loud sound coming before it lets
    /// it through.
    int Delay() const { return static_cast<int>(delayed.size() / 2); }
    /// What the last frame was multiplied by: 1 while the mix stays under the threshold.
    float Gain() const { return gain; }

private:
    /// Shares of the way to the wanted gain that the gain goes in one frame.
    float attack, release;
    /// Frames for which the wanted gain stays down after a peak, before it rises.
    int hold;
    std::vector<float> delayed;
    std::size_t next = 0;
    /// The gain that the loudest frame in the look-ahead needs, and the gain given.
    float wanted = 1, gain = 1;
    int held = 0;
};

}  // namespace cinnabar

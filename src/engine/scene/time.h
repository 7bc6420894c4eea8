#pragma once

#include <cstdint>

/// The clocks. Every frame is 1/60 s of real time; game time passes `Scale()` times as fast.
namespace cinnabar::Time {

inline constexpr int FRAMES_PER_SECOND = 60;
inline constexpr float FRAME = 1.f / FRAMES_PER_SECOND;

/// Seconds of game time since the start.
float Now();
/// Seconds of game time that this frame and its physics step last; 0 while paused.
float Delta();
/// Seconds since the start whatever the scale, counted in frames.
float RealNow();
std::int64_t Frame();
float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

/// A moment of game time that is still hit to the frame after hours of play.
class Deadline {
public:
    Deadline() = default;
    explicit Deadline(float secondsFromNow);
    bool Passed() const;

private:
    double moment = 0;
};

/// For the world's frame loop.
void Reset();
void Advance();

}  // namespace cinnabar::Time

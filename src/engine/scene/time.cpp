/*
 * Keeps a frame count and a game clock, which Advance moves together once per frame; the other
 * functions read them or set the scale for the next Advance.
 */
#include "engine/scene/time.h"

namespace cinnabar::Time {
namespace {

/// Keeps the rounding of a float such as 0.4 from costing a whole frame.
constexpr double TOLERANCE = 1e-4;

struct Clock {
    std::int64_t frame = 0;
    double now = 0;
    float delta = FRAME;
    float scale = 1;
} state;

}  // namespace

float Now() {
    return static_cast<float>(state.now);
}

float Delta() {
    return state.delta;
}

float RealNow() {
    return static_cast<float>(state.frame) / FRAMES_PER_SECOND;
}

std::int64_t Frame() {
    return state.frame;
}

float Scale() {
    return state.scale;
}

void SetScale(float scale) {
    state.scale = scale > 0 ? scale : 0;
}

// A wait of 0.4 s is 24 frames. As a float, 0.4 is slightly more, so without the tolerance frame
// 24 could miss it and frame 25 would be the hit.
Deadline::Deadline(float secondsFromNow) : moment(state.now + secondsFromNow - TOLERANCE) {}

bool Deadline::Passed() const {
    return state.now >= moment;
}

void Reset() {
    state = {};
}

void Advance() {
    ++state.frame;
    state.delta = state.scale * FRAME;
    state.now += double{state.scale} / FRAMES_PER_SECOND;
}

}  // namespace cinnabar::Time

#include "combat/recognizer/gesture.h"

#include <limits>

namespace cinnabar {
namespace {

/// The distance at which nothing is left of a likeness.
constexpr float UNLIKE = 50;
/// Curvature and direction weigh 1 each.
constexpr float POSITION_WEIGHT = 4;

float Likeness(float distance) {
    return Clamp01(1 - distance / UNLIKE);
}

}  // namespace

Score Score::MaxDistance() {
    constexpr float FARTHEST = std::numeric_limits<float>::max();
    return {FARTHEST, FARTHEST, FARTHEST};
}

float Score::Similarity() const {
    const float sum =
        POSITION_WEIGHT * Likeness(positionDistance) + Likeness(curvatureDistance) + Likeness(angleDistance);
    return sum / (POSITION_WEIGHT + 2);
}

const RecognitionResult& RecognitionResult::Empty() {
    static const RecognitionResult empty;
    return empty;
}

}  // namespace cinnabar

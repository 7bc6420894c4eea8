#pragma once

#include "engine/base/geometry.h"

#include <compare>
#include <memory>
#include <string>
#include <vector>

namespace cinnabar {

template <class T>
class Type;

/// One stroke.
struct GestureLine {
    static void Describe(Type<GestureLine>& type);

    std::vector<Vec2> points;
    /// A loop, whose end joins its start. As a pattern it may be drawn from anywhere along it.
    bool closedLine = false;
};

/// A drawing.
struct GestureData {
    static void Describe(Type<GestureData>& type);
    /// There must be one.
    GestureLine& LastLine() { return lines.back(); }

    std::vector<GestureLine> lines;
};

/// A shape to be recognised. Other threads read it, so it must not change once it is in use.
struct GesturePattern {
    static void Describe(Type<GesturePattern>& type);

    std::string id;
    GestureData gesture;
    /// Whether the strokes must be drawn in this order, and each in this direction.
    bool useLinesOrder = false;
    bool useLinesDirections = false;
    /// A flat outline, which plays no part in matching.
    std::vector<Vec2> points;
};

/// How far a drawing is from a pattern, summed over the points of a stroke. The more alike is the greater.
struct Score {
    static Score MaxDistance();
    /// From 0 to 1, where 1 is the same shape.
    float Similarity() const;
    auto operator<=>(const Score& other) const { return Similarity() <=> other.Similarity(); }

    float positionDistance = 0;
    float curvatureDistance = 0;
    float angleDistance = 0;
};

struct RecognitionResult {
    /// Stands for "nothing was recognised", and is told from other results by its address.
    static const RecognitionResult& Empty();
    bool Reaches(float scoreToAccept) const { return gesture && score.Similarity() >= scoreToAccept; }

    /// The closest pattern, however poor the match; null when none could be compared.
    std::shared_ptr<const GesturePattern> gesture;
    Score score;
    /// Seconds on the wall clock, in whole milliseconds. The simulation must not depend on it.
    float recognitionTime = 0;
};

}  // namespace cinnabar

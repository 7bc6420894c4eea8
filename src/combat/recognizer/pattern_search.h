#pragma once

#include "combat/recognizer/gesture.h"

namespace cinnabar {

/// A list of patterns to hold drawings against. It keeps them alive and touches no object, so any thread may
/// use it.
struct PatternSearch {
    /// Finds the closest pattern with as many strokes as the drawing; of equals, the first. Without
    /// `normalizeScale`, the drawing and the patterns must already lie in the same unit square.
    RecognitionResult Recognize(const GestureData& data, bool normalizeScale) const;

    std::vector<std::shared_ptr<const GesturePattern>> patterns;
    /// The patterns are split among this many threads, counting the caller's. With none, nothing is found.
    int numberOfThreads = 1;
};

}  // namespace cinnabar

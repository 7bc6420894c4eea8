#pragma once

#include "combat/recognizer/pattern_search.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace cinnabar {

class Registry;

/// The patterns that drawings are matched against at present.
class Recognizer : public Component {
public:
    static void Describe(Type<Recognizer>& type);

    /// What a worker thread is given to search, so that `patterns` may change in the meantime.
    PatternSearch Snapshot() const;

    std::vector<Asset<GesturePattern>> patterns;
    int numberOfThreads = 1;
};

void RegisterRecognizer(Registry& registry);

}  // namespace cinnabar

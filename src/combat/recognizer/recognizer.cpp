/*
 * Describes the gesture types and the recognizer to the engine, and copies the recognizer's
 * current patterns into a PatternSearch. The copy has its own list and thread count, so later
 * changes to the component's list do not reach a search under way.
 */
#include "combat/recognizer/recognizer.h"

#include "engine/scene/registry.h"

namespace cinnabar {

// The gestures are described here, so that the matching itself needs nothing but vectors.
void GestureLine::Describe(Type<GestureLine>& type) {
    type.Field("points", &GestureLine::points).Field("closedLine", &GestureLine::closedLine);
}

void GestureData::Describe(Type<GestureData>& type) {
    type.Field("lines", &GestureData::lines);
}

void GesturePattern::Describe(Type<GesturePattern>& type) {
    type.Field("id", &GesturePattern::id)
        .Field("gesture", &GesturePattern::gesture)
        .Field("useLinesOrder", &GesturePattern::useLinesOrder)
        .Field("useLinesDirections", &GesturePattern::useLinesDirections)
        .Field("points", &GesturePattern::points);
}

void Recognizer::Describe(Type<Recognizer>& type) {
    type.Field("patterns", &Recognizer::patterns).Field("numberOfThreads", &Recognizer::numberOfThreads);
}

PatternSearch Recognizer::Snapshot() const {
    PatternSearch search{{patterns.begin(), patterns.end()}, numberOfThreads};
    // Entries without an asset are dropped here because the search dereferences each pattern
    // without checking.
    std::erase(search.patterns, nullptr);
    return search;
}

void RegisterRecognizer(Registry& registry) {
    registry.AddAsset<GesturePattern>("GesturePattern").Add<Recognizer>("Recognizer");
}

}  // namespace cinnabar

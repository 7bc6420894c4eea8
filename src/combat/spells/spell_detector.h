#pragma once

#include "combat/recognizer/gesture.h"
#include "engine/scene/asset.h"
#include "engine/ui/event_system.h"

#include <optional>

namespace cinnabar {

class Recognizer;
struct Template;

/// What a new stroke does when there are already as many as are kept.
enum class RemoveStrategy { RemoveOld, ClearAll };
constexpr auto NamesOf(RemoveStrategy) {
    return std::array{"RemoveOld", "ClearAll"};
}

/// The drawing area: records each drag as a stroke, shows it, and has it matched on a worker thread.
class SpellDetector : public Component, public DragHandler {
public:
    static void Describe(Type<SpellDetector>& type);
    void OnLoaded() override;
    void Start() override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    /// Enough to tell a tap from a stroke; the mouse's usual threshold would swallow a small drawing.
    float DragThreshold(float) const override { return 10; }

    /// Forgets the strokes. An attempt that is still matching reports nothing: its strokes are gone from the
    /// screen, and its answer would cover the one just given.
    void ClearLines();

    Ref<Recognizer> recognizer;
    /// After every attempt, with `RecognitionResult::Empty()` for a failed one.
    Signal<RecognitionResult> OnRecognize;

private:
    void UpdateLines();
    Routine Recognize();
    /// The strokes as shares of the area's own rectangle.
    GestureData InArea(GestureData strokes) const;

    /// Every line renderer in it follows the stroke, so that a line can have layers.
    Asset<Template> lineRenderer;
    float scoreToAccept = 0.8f;
    int minLines = 1;
    int maxLines = 2;
    RemoveStrategy removeStrategy = RemoveStrategy::RemoveOld;
    /// An accepted match keeps the strokes that matched, and only those.
    bool clearNotRecognizedLines = false;
    bool fixedArea = false;

    /// The stroke camera's object, which is only active while there is something to film.
    Ref<GameObject> tempHoldingPlace;
    std::vector<Ref<GameObject>> lineRenderers;
    GestureData data;
    /// The one that holds the brush; others on the area are ignored.
    std::optional<int> finger;
};

}  // namespace cinnabar

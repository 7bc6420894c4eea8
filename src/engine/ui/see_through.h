#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace cinnabar {

class Canvas;

/// Fades its object and all below it while something that its canvas keeps in sight lies behind what it
/// draws, and brings it back once that has gone. It still catches pointers while it is faint.
class SeeThrough : public Component {
public:
    static void Describe(Type<SeeThrough>& type);
    void OnEnable() override;
    void LateUpdate() override;
    /// The share of its own opacity that it is drawn at.
    float Opacity() const { return opacity; }

private:
    /// Whether anything kept in sight lies behind it, or within `margin` of it.
    bool IsInTheWay();
    /// What its groups and theirs above leave of its opacity.
    float RestingOpacity() const;

    /// The opacity it is drawn at while it fades; a part that is fainter than that at rest stays as it is.
    float faded = 0.3f;
    /// From one end of the fade to the other and back, in real time, so that it also fades while the game is
    /// paused. It gives way at once and comes back slowly, so that it does not flicker.
    float fadeSeconds = 0.1f, returnSeconds = 0.3f;
    /// In canvas units around what it draws: it begins to fade just before it would cover anything.
    float margin = 32;
    float opacity = 1;
    Ref<Canvas> canvas;
    /// Around what it draws, on the screen; looked for again every few frames, as it seldom moves and costs
    /// more to find than what lies behind it.
    std::optional<Rect> footprint;
    int framesToLookAgain = 0;
};

}  // namespace cinnabar

#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace cinnabar {

class SpriteRenderer;

/// Shows the first sprite at or below its object in one colour for a moment.
class SimpleFlash : public Component {
public:
    static void Describe(Type<SimpleFlash>& type);
    void Awake() override;
    void OnDisable() override;

    /// A flash that is still running goes on for the full time again.
    void Flash();

private:
    Routine Shine();

    Color flashColor = Color::White();
    float duration = 0.1f;

    Ref<SpriteRenderer> sprite;
    RoutineHandle running;
};

}  // namespace cinnabar

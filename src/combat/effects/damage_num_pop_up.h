#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace cinnabar {

class TextRenderer;

/// A pooled number that rises from a hit and fades.
class DamageNumPopUp : public Component {
public:
    static void Describe(Type<DamageNumPopUp>& type);
    void OnEnable() override;
    void OnDisable() override;

    void SetNumber(float damage, bool isCrit);
    /// Starts the rise, drifting by `dir`.
    void SetDirection(Vec2 dir);

private:
    Routine Expire();

    float duration = 1;
    Ease positionEaseType = Ease::OutQuad;
    Ease fontEaseType = Ease::InQuad;
    Ref<TextRenderer> tmp;
};

}  // namespace cinnabar

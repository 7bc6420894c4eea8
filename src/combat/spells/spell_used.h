#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace cinnabar {

/// The popup of a recognised talisman: it swells, fades and is gone.
class SpellUsed : public Component {
public:
    static void Describe(Type<SpellUsed>& type);
    void Start() override;

private:
    float scaleSize = 2;
    float animDuration = 0.5f;
    Ease animEase = Ease::OutQuad;
};

}  // namespace cinnabar

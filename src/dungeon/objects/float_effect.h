#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace cinnabar {

/// Bobs its object up and down while it is enabled.
class FloatEffect : public Component {
public:
    static void Describe(Type<FloatEffect>& type);
    void OnEnable() override;
    void OnDisable() override;

private:
    float animDuration = 1;
    Ease animEase = Ease::InOutSine;
};

}  // namespace cinnabar

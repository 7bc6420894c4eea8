#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace cinnabar {

class SpriteRenderer;

/// The pictures of a charge, from the weakest on.
struct WeaponHoldingHint {
    static void Describe(Type<WeaponHoldingHint>& type);

    std::vector<Asset<Sprite>> holdingStages;
};

/// Shows over the player how far a hold weapon is charged.
class WeaponHoldingHintOnPlayer : public Component {
public:
    static void Describe(Type<WeaponHoldingHintOnPlayer>& type);
    void Start() override;

    void UpdateMaxHoldingTime(float seconds) { currentHoldingTime = seconds; }

private:
    void BeginCharge();
    void ReturnToZero();
    Routine ShowStages();

    Asset<WeaponHoldingHint> hint;
    Ref<SpriteRenderer> sr;
    float currentHoldingTime = 1;
};

}  // namespace cinnabar

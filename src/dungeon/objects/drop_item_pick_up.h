#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

#include <optional>

namespace cinnabar {

struct AnimatorController;

/// A drop item on the ground, whose parent carries the body. It pops up, and can be walked into once its
/// animation has called `CanPick`.
class DropItemPickUp : public Component {
public:
    static void Describe(Type<DropItemPickUp>& type);
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    void CanPick();
    void SendPickUpMessage();
    /// It was accepted, and vanishes.
    void EnableAnimator();
    void DestroySelf() { Destroy(Owner().Parent()); }

    int id = 0;
    bool canPick = false;

private:
    Asset<AnimatorController> defaultAnimator;
};

/// Turns the pick-up beside it into an orb that flies to the SP bar and is taken there.
class SPFlowToSPBar : public Component {
public:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Routine PickUp();

    Vec2 velocity{};
    /// On the screen; none while the bar is not shown.
    std::optional<Vec2> target;
};

}  // namespace cinnabar

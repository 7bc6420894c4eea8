#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace cinnabar {

struct Template;

/// A chest, which stands on its origin. The name of its object says what it holds. Its interaction hint, off
/// until it has appeared, offers it like any other thing in reach.
class ChestCtrl : public Component {
public:
    static void Describe(Type<ChestCtrl>& type);

    /// It has appeared, and can be used.
    void AnimationEnd();
    /// False, with nothing done, for a spirit chest that the player cannot pay.
    bool RewardSpawn();
};

/// Turns into the chest that its `LevelFields` number: from 1 in the order of the fields below, or a random
/// one for 0 or none.
class RewardSpawner : public Component {
public:
    static void Describe(Type<RewardSpawner>& type);
    void Start() override;
    /// 0 for a chest of the luck's choosing, else one of the six kinds.
    static bool IsChestCode(int code);

private:
    Asset<Template> RandomChest() const;

    Asset<Template> woodChest, ironChest, stoneChest, goldChest, spiritChest, gold2Chest;
};

}  // namespace cinnabar

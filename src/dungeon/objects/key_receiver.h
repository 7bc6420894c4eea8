#pragma once

#include "engine/scene/component.h"

#include <array>

namespace cinnabar {

/// Listens to the interaction button while it is enabled, and does what its target says.
class KeyReceiver : public Component {
public:
    enum class Target {
        SceneTransfer,
        SecretRoomTransfer,
        PickUp,
        ShopItem,
        Chest,
        LockedDoor,
        Inventory,
        NPC,
        Ad,
        None
    };
    friend constexpr auto NamesOf(Target) {
        return std::array{"SceneTransfer", "SecretRoomTransfer", "PickUp", "ShopItem", "Chest",
                          "LockedDoor",    "Inventory",          "NPC",    "Ad",       "None"};
    }

    static void Describe(Type<KeyReceiver>& type);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Target Kind() const { return target; }
    void RespondToInteraction();

private:
    void TransferScene();
    void PickUp();
    void OpenChest();
    void UnlockDoor();

    Target target = Target::None;
    /// Where an exit leads; empty means the next level.
    std::string sceneName;
    /// What goes when a weapon or talisman is taken; by default the parent.
    Ref<GameObject> targetGO;
};

}  // namespace cinnabar

#pragma once

#include "engine/scene/system.h"

namespace cinnabar {

/// The console's commands. One that cannot be carried out throws before it changes anything.
class Commands : public System {
public:
    Commands();

    static void ChangeAbility(int mulity);
    static void SwitchCamera(bool state);
    static void DebugPlayerState();
    static void CheckCameraTarget();
    static void CheckSystemInfo();
    static void AddMoney(int increase);
    static void InfinitySP();
    static void GoToLevel(int level);
    static void SaveSkin();
    static void ChangeWeaponTo(int target, bool createPrefab);
    static void DropWeapon();
    static void AddItem(int target);
    static void AddDropItem(int target);
    static void AddInventory(int dropItemID, int amount);
    static void AddSpell(int id);
    /// Binds it to its slot only: the loadout does not show it, and it cannot be drawn.
    static void EquipSpell(int id);
};

}  // namespace cinnabar

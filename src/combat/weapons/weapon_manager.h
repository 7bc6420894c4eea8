#pragma once

#include "core/framework/mono_singleton.h"
#include "engine/scene/asset.h"

namespace cinnabar {

class Pool;
struct Weapons;

/// Owns the one weapon that the player holds, and lays weapons on the ground. The player's stats carry
/// exactly the effects of `currentWeapon`.
class WeaponManager : public MonoSingleton<WeaponManager> {
public:
    /// Two items that together scale the weapon up more than each alone.
    static constexpr int GIANT_BRACER = 20005, GOLDEN_CIRCLET = 20007;

    /// The better the quality, the rarer. A roll that no obtainable weapon fits is null, with a warning.
    static const Weapons* GetRandomWeapon();
    /// From 0 for white to 3 for purple; any other number is orange.
    static const Weapons* GetRandomWeapon(int tags);
    /// The quality that a roll of 0 to 100 stands for.
    static std::string_view QualityOfRoll(int roll);

    // Each of these lays a pick-up down on the next frame.
    void InstantiateWeapon(Vec2 targetPos, int id, Ref<GameObject> parent = {});
    void InstantiateRandomWeapon(Vec2 targetPos, Ref<GameObject> parent = {});
    /// Green in the first level, blue in the second, purple anywhere else.
    void InstantiateRandomWeaponByDungeon(Vec2 targetPos, Ref<GameObject> parent = {});
    /// A weapon, despite the name.
    void InstantiateRandomSpellWithQuality(Vec2 targetPos, Ref<GameObject> parent, std::string_view quality);

    /// Null while unarmed.
    const Weapons* currentWeapon = nullptr;
    int currentAtk = 0;
    /// These two may arrive a frame after `currentWeapon`.
    Ref<GameObject> currentWeaponPrefab;
    Asset<Pool> currentPooler;
    /// Kept from weapon to weapon, until the player is gone.
    float WeaponScale = 1;

private:
    void StartUp() override;
    void ChangeWeapon(int id, Ref<GameObject> pickUp);
    void BuyWeaponFromShop(int id, bool dropOld);
    void ResetWeapon();
    void ReStartWeaponBehavior();
    void EnlargeWeapon(float amount);

    void PlayerEquipWeapon(GameObject& weapon);
    /// Also takes back the weapon's effects, and whatever is still being loaded for it.
    void PlayerRemoveWeapon(bool isCreatePrefab);
    void ProcessWeaponEffects() const;
    void RemoveWeaponEffects() const;
    void PlacePickUp(const Weapons* weapon, Vec2 position, Ref<GameObject> parent);
    /// Hands the asset over on the next frame, unless the weapon has changed by then.
    template <class T, class Callback>
    void LoadForThisWeapon(std::string key, Callback done);

    int changes = 0;
};

}  // namespace cinnabar

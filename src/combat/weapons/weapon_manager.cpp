/*
 * Swaps the player's weapon and lays weapons on the ground as pick-ups. Events lead to
 * `ChangeWeapon`, `BuyWeaponFromShop` or `ResetWeapon`, and each of these first takes the old
 * weapon off with `PlayerRemoveWeapon`. A new row then goes into `currentWeapon` before its object
 * is equipped and its effects are applied, since both steps read it. Loads that finish later are
 * matched against `changes`, so that those of a weapon already given up are dropped.
 */
#include "combat/weapons/weapon_manager.h"

#include "combat/weapons/weapon_ctrl.h"
#include "core/framework/events.h"
#include "core/framework/extensions.h"
#include "core/framework/scene_handler.h"
#include "core/player/player_manager.h"
#include "dungeon/items/ui_item_ctrl.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/objects/interaction_hint.h"
#include "engine/base/log.h"
#include "engine/behaviour/behavior_tree.h"
#include "engine/character/character_actor.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"

#include <algorithm>

namespace cinnabar {
namespace {

/// The highest roll that gives each quality.
constexpr std::array HIGHEST_ROLLS{50, 75, 90, 98, 100};
constexpr float PAIRED_SCALE = 2;

// Callers look the row up before they change anything, so an unknown id leaves the present weapon
// in place.
const Weapons* RowOf(int id) {
    const Weapons* row = FindRow<Weapons>(id);
    if (!row) Log::Warning("there is no weapon {}", id);
    return row;
}

const Weapons* RandomOfQuality(std::string_view quality) {
    const auto rows = DungeonManager::Instance()->database.Where<Weapons>(
        [&](const Weapons& row) { return row.canGet && row.quality.find(quality) != std::string::npos; });
    if (!rows.empty()) return PickRandom(rows);
    Log::Warning("there is no {} weapon to be had", quality);
    return nullptr;
}

}  // namespace

std::string_view WeaponManager::QualityOfRoll(int roll) {
    // Finds the first limit that is not below the roll: 50 gives the first quality, 51 the second,
    // 98 the fourth, and 99 and 100 the last.
    return QUALITIES.at(std::ranges::lower_bound(HIGHEST_ROLLS, roll) - HIGHEST_ROLLS.begin());
}

const Weapons* WeaponManager::GetRandomWeapon() {
    return RandomOfQuality(QualityOfRoll(Random().Between(0, HIGHEST_ROLLS.back())));
}

const Weapons* WeaponManager::GetRandomWeapon(int tags) {
    return RandomOfQuality(tags >= 0 && tags < std::ssize(QUALITIES) ? QUALITIES[tags] : QUALITIES.back());
}

void WeaponManager::InstantiateWeapon(Vec2 targetPos, int id, Ref<GameObject> parent) {
    PlacePickUp(RowOf(id), targetPos, parent);
}

void WeaponManager::InstantiateRandomWeapon(Vec2 targetPos, Ref<GameObject> parent) {
    PlacePickUp(GetRandomWeapon(), targetPos, parent);
}

void WeaponManager::InstantiateRandomWeaponByDungeon(Vec2 targetPos, Ref<GameObject> parent) {
    const std::string& scene = Scenes::Get().Active();
    PlacePickUp(GetRandomWeapon(scene == scenes::LEVEL_1   ? 1
                                : scene == scenes::LEVEL_2 ? 2
                                                           : 3),
                targetPos, parent);
}

void WeaponManager::InstantiateRandomSpellWithQuality(Vec2 targetPos, Ref<GameObject> parent,
                                                      std::string_view quality) {
    PlacePickUp(RandomOfQuality(quality), targetPos, parent);
}

void WeaponManager::PlacePickUp(const Weapons* weapon, Vec2 position, Ref<GameObject> parent) {
    // A draw that found no weapon arrives here as null and lays nothing down.
    if (!weapon) return;
    // The row is captured by value as a pointer, because `PlayerRemoveWeapon` clears
    // `currentWeapon` before this runs.
    InstantiateAsync("WeaponTemplate", {position, 0.f, parent}, *this, [weapon](GameObject& pickUp) {
        pickUp.Child(0)->Require<InteractionHint>()->id = weapon->ID;
        pickUp.Child(0)->Require<SpriteRenderer>()->sprite = Assets::Get<Sprite>(weapon->icon);
    });
}

void WeaponManager::StartUp() {
    events::PlayerRemoved.Listen(this, &WeaponManager::ResetWeapon);
    events::ResetWeapon.Listen(this, &WeaponManager::ResetWeapon);
    events::BuyWeaponFromShop.Listen(this, &WeaponManager::BuyWeaponFromShop);
    events::NewSceneLoaded.Listen(this, &WeaponManager::ReStartWeaponBehavior);
    events::EnlargeWeapon.Listen(this, &WeaponManager::EnlargeWeapon);
    events::ChangeWeapon.Listen(this, &WeaponManager::ChangeWeapon);
}

template <class T, class Callback>
void WeaponManager::LoadForThisWeapon(std::string key, Callback done) {
    Assets::Load<T>(std::move(key), *this, [this, done, wanted = changes](const Asset<T>& asset) {
        // A request made at count 4 is dropped if the count has reached 5 on arrival. Without
        // this, a weapon bought and quickly replaced could still be put in the player's hand.
        if (changes == wanted) done(asset);
    });
}

void WeaponManager::ChangeWeapon(int id, Ref<GameObject> pickUp) {
    const Weapons* row = RowOf(id);
    if (!row) return;
    // Drops the old weapon as a pick-up, and must come before `currentWeapon` is overwritten, as
    // it takes back the effects of that row.
    PlayerRemoveWeapon(true);
    Destroy(pickUp);
    currentWeapon = row;
    PlayerEquipWeapon(*Instantiate(std::to_string(id)));
    ProcessWeaponEffects();
    events::CheckToActivateChallengeRoom.Emit();
}

void WeaponManager::BuyWeaponFromShop(int id, bool dropOld) {
    const Weapons* row = RowOf(id);
    if (!row) return;
    PlayerRemoveWeapon(dropOld);
    currentWeapon = row;
    LoadForThisWeapon<Template>(std::to_string(id),
                                [this](const auto& source) { PlayerEquipWeapon(*Instantiate(source)); });
    // Applied without waiting for the object. `PlayerRemoveWeapon` goes by `currentWeapon` too, so
    // the effects are taken back even if the object has not arrived by then.
    ProcessWeaponEffects();
}

void WeaponManager::ResetWeapon() {
    PlayerRemoveWeapon(false);
    // Other changes of weapon keep the scale, so this is where the enlargements end.
    WeaponScale = 1;
    events::PlayerShowHands.Emit();
}

void WeaponManager::ReStartWeaponBehavior() {
    if (currentWeaponPrefab) currentWeaponPrefab->Require<BehaviorTree>()->Restart();
}

// Amounts add up: 1 and 0.25 give 1.25. Once both items are held, the result is 2 whatever the sum
// was. The scale is stored even while unarmed, and `PlayerEquipWeapon` applies it later.
void WeaponManager::EnlargeWeapon(float amount) {
    WeaponScale += amount;
    const UIItemCtrl& items = *UIItemCtrl::Instance();
    if (items.SearchForItem(GIANT_BRACER) && items.SearchForItem(GOLDEN_CIRCLET)) WeaponScale = PAIRED_SCALE;
    if (currentWeaponPrefab) currentWeaponPrefab->SetLocalScale(Vec2(WeaponScale));
}

// Needs `currentWeapon` to be set already, for the place and the pool.
void WeaponManager::PlayerEquipWeapon(GameObject& weapon) {
    currentWeaponPrefab = weapon;
    GameObject& player = PlayerManager::Instance()->playerActor->Owner();
    weapon.SetParent(player);
    // A weapon with an animator sits at the player's own position, others at the "WeaponPoint"
    // child.
    weapon.SetPosition(currentWeapon->hasAnimator ? player.Position()
                                                  : player.Require("WeaponPoint")->Position());
    weapon.SetLocalScale(Vec2(WeaponScale));

    const auto control = weapon.Require<WeaponCtrl>();
    // Has to follow `SetParent`, because a hold weapon looks for "../HoldingHint", which is then a
    // child of the player.
    control->StartListenToPlayerInput();
    currentAtk = control->atk;
    LoadForThisWeapon<Pool>(currentWeapon->pooler, [this](const auto& pool) {
        currentPooler = pool;
        pool->Start();
    });
    events::UpdateUIPlayerInfo.Emit();
    events::ReloadUIWeaponSpriteRenderer.Emit();
    events::PlayerHideHands.Emit();
}

// Does nothing while unarmed, so the effects of one weapon are not taken back twice.
void WeaponManager::PlayerRemoveWeapon(bool isCreatePrefab) {
    if (!currentWeapon) return;
    // Makes loads that are still under way for the old weapon stale.
    ++changes;
    RemoveWeaponEffects();
    const Ref<GameObject> prefab = currentWeaponPrefab;
    // Cleared before the object is destroyed, so that code reading this field meanwhile finds no
    // weapon. A thrown copy still in the air then goes straight back to its pool.
    currentWeaponPrefab = nullptr;
    Destroy(prefab);
    const Asset<Pool> pool = currentPooler;
    currentPooler = nullptr;
    if (pool) pool->Stop();
    // Comes before `currentWeapon` is cleared, as the pick-up is made from that row.
    if (isCreatePrefab) PlacePickUp(currentWeapon, PlayerManager::Instance()->PlayerPosition(), nullptr);
    currentWeapon = nullptr;
    currentAtk = 0;
}

// Must stay the mirror image of `RemoveWeaponEffects`: a value of 5 is added here and -5 there. An
// effect handled in just one of them would stay on the player after the weapon is gone.
void WeaponManager::ProcessWeaponEffects() const {
    for (const auto& [name, value] : currentWeapon->effectsOnPlayer)
        PlayerManager::Instance()->ChangeOnProperties(name, value);
    for (const auto& [key, value] : currentWeapon->effectsOnSpell)
        events::WeaponEffectOnSpell.Emit(key, value);
}

void WeaponManager::RemoveWeaponEffects() const {
    for (const auto& [name, value] : currentWeapon->effectsOnPlayer)
        PlayerManager::Instance()->ChangeOnProperties(name, -value);
    // The value goes out already negated, so a listener adds it to undo the effect.
    for (const auto& [key, value] : currentWeapon->effectsOnSpell)
        events::RemoveWeaponEffectOnSpell.Emit(key, -value);
}

}  // namespace cinnabar

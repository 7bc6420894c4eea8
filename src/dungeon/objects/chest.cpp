/*
 * Places chests in a room and pays out what they hold. RewardSpawner replaces itself with a chest
 * chosen by code or by luck; once that chest has appeared, AnimationEnd turns on its
 * InteractionHint. Opening goes through RewardSpawn, which picks a ChestKind from the object's
 * name, checks the price of the spirit kind, announces the opening and lets the kind's function
 * drop its goods at the mouth.
 */
#include "dungeon/objects/chest.h"

#include "combat/spells/spell_handler.h"
#include "combat/weapons/weapon_manager.h"
#include "core/framework/extensions.h"
#include "core/framework/sound_manager.h"
#include "core/player/player_manager.h"
#include "core/ui/ui_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/objects/interaction_hint.h"
#include "engine/animation/animator.h"
#include "engine/level/level_fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"

#include <algorithm>

namespace cinnabar {
namespace {

constexpr Vec2 TO_MOUTH{0, 1.2f};
/// Between things that would otherwise hide one another.
constexpr Vec2 ASIDE{2.5f, 0};
constexpr float SPIRIT_CHEST_COST = 10;
/// Of a roll from 0 to 100: the highest that gives wood, and the highest that need not give a spirit chest.
constexpr float HIGHEST_WOOD = 60, WOOD_LOST_PER_LUCK = 10, HIGHEST_MIXED = 99;
/// Wood, iron, stone, gold, spirit and the second gold, coded 1 to 6 by a room's author.
constexpr int CHEST_KINDS = 6;

void YieldWood(Vec2 mouth) {
    for (int i = 0; i < 2; ++i) DungeonManager::Instance()->InstantiateRandomDropItem(mouth);
}

void YieldStone(Vec2 mouth) {
    SpellHandler::Instance()->InstantiateRandomSpell(mouth, {});
}

void YieldIron(Vec2 mouth) {
    WeaponManager::Instance()->InstantiateRandomWeaponByDungeon(mouth);
}

void YieldItemAndWeapon(Vec2 mouth, int itemLevel, std::string_view weaponQuality) {
    DungeonManager::Instance()->InstantiateRandomItemWith(mouth - ASIDE, {}, itemLevel);
    WeaponManager::Instance()->InstantiateRandomSpellWithQuality(mouth, {}, weaponQuality);
}

void YieldGold1(Vec2 mouth) {
    YieldItemAndWeapon(mouth, Random().Chance(0.7f) ? 1 : 2, "blue");
}

void YieldGold2(Vec2 mouth) {
    YieldItemAndWeapon(mouth, Random().Chance(0.5f) ? 1 : Random().Between(2, 3), "purple");
}

// Takes the price without checking it: RewardSpawn has to refuse a player with too little SP
// before it gets here.
void YieldSpirit(Vec2 mouth) {
    WeaponManager::Instance()->InstantiateRandomWeapon(mouth);
    for (const Vec2& place : {mouth - ASIDE, mouth + ASIDE}) {
        if (Random().Chance(0.5f)) {
            YieldStone(place);
        } else {
            DungeonManager::Instance()->InstantiateRandomDropItem(mouth);
        }
    }
    PlayerManager::Instance()->ChangeOnProperties("currentSP", -SPIRIT_CHEST_COST);
}

// Pairs a part of a chest's name with its payout. The order in KINDS matters, since the first
// match wins; it is not the order of the codes 1 to 6.
struct ChestKind {
    std::string_view nameContains;
    void (*yield)(Vec2 mouth);
};

/// The last one fits every name.
constexpr ChestKind KINDS[]{{"Wood", YieldWood},   {"Stone", YieldStone}, {"Iron", YieldIron},
                            {"Gold1", YieldGold1}, {"Gold2", YieldGold2}, {"", YieldSpirit}};

}  // namespace

void ChestCtrl::Describe(Type<ChestCtrl>& type) {
    type.Method("AnimationEnd", &ChestCtrl::AnimationEnd);
}

void ChestCtrl::AnimationEnd() {
    Require<InteractionHint>()->SetEnabled(true);
}

bool ChestCtrl::RewardSpawn() {
    // As the last entry fits every name, the search cannot come back empty-handed and its result
    // is dereferenced unchecked; an entry added after it would never be reached.
    const ChestKind& kind = *std::ranges::find_if(KINDS, [this](const ChestKind& each) {
        return Owner().Name().find(each.nameContains) != std::string::npos;
    });
    // Refused before it opens, so that pressing again and again pays no item that rewards opening chests.
    if (kind.yield == YieldSpirit && PlayerManager::Instance()->CurrentSP() <= SPIRIT_CHEST_COST) {
        // Reached with exactly 10 SP too: the price must leave something over.
        UIManager::Instance()->ShowTip("灵力不足");
        return false;
    }
    Require<Animator>()->Play("Open");
    PlaySound(sounds::OPEN_CHEST);
    DungeonManager::Instance()->openChestEvent.Emit();
    kind.yield(Position() + TO_MOUTH);
    return true;
}

void RewardSpawner::Describe(Type<RewardSpawner>& type) {
    type.Field("woodChest", &RewardSpawner::woodChest)
        .Field("ironChest", &RewardSpawner::ironChest)
        .Field("stoneChest", &RewardSpawner::stoneChest)
        .Field("goldChest", &RewardSpawner::goldChest)
        .Field("spiritChest", &RewardSpawner::spiritChest)
        .Field("gold2Chest", &RewardSpawner::gold2Chest);
}

bool RewardSpawner::IsChestCode(int code) {
    return code >= 0 && code <= CHEST_KINDS;
}

void RewardSpawner::Start() {
    const std::array<Asset<Template>, CHEST_KINDS> chests{woodChest, ironChest,   stoneChest,
                                                          goldChest, spiritChest, gold2Chest};
    // No number counts as 0 and gives a random chest. Code 3 takes chests[2], the stone one. A
    // code outside 0 to 6 creates nothing and leaves the spawner where it is.
    const int code = LevelFields::IntegerOf(Owner()).value_or(0);
    if (!IsChestCode(code)) return;
    Instantiate(code == 0 ? RandomChest() : chests[code - 1], {Position(), 0.f});
    Destroy(Owner());
}

// Luck lowers both bounds. At luck 0, rolls up to 60 give wood, 61 to 99 one of three kinds, and
// 100 a spirit chest; at luck 2, wood ends at 40 and the mixed group at 97. Neither gold chest is
// in this draw.
Asset<Template> RewardSpawner::RandomChest() const {
    const float luck = PlayerManager::Instance()->Luck;
    const int roll = Random().Between(0, 100);
    if (roll <= HIGHEST_WOOD - WOOD_LOST_PER_LUCK * luck) return woodChest;
    return roll <= HIGHEST_MIXED - luck ? PickRandom(std::array{ironChest, stoneChest, spiritChest})
                                        : spiritChest;
}

}  // namespace cinnabar

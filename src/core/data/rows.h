#pragma once

#include "engine/scene/read.h"

// The rows of the data tables; each member is the column of that name.

namespace cinnabar {

/// A cell of names with numbers, written `Name=1.5;Other=2` and kept in that order.
struct Dictionary : Named<float> {
    void ReadFrom(const Value& value, const ReadContext& context);
    /// 0 when the name is not there.
    float At(std::string_view name) const;
};

/// Drop items, items, talismans and weapons share one number space, so an ID tells its kind.
enum class IdKind { DropItem, Item, Spell, Weapon, None };
constexpr IdKind KindOf(int id) {
    return id < 20000   ? IdKind::DropItem
           : id < 30000 ? IdKind::Item
           : id < 40000 ? IdKind::Spell
           : id < 50000 ? IdKind::Weapon
                        : IdKind::None;
}

/// In ascending order.
inline constexpr std::array<std::string_view, 5> QUALITIES{"white", "green", "blue", "purple", "orange"};

/// A talisman. Its ID is also the key of its template.
struct Spells {
    static constexpr std::string_view TABLE = "Spells";
    static void Describe(Type<Spells>& type);

    int ID = 0;
    std::string icon;
    std::string showName;
    std::string quality;
    int atk = 0;
    int consumeSP = 0;
    float releaseAfter = 0;
    std::string releaseType;
    std::string triggerType;
    Dictionary methods;
    Dictionary Buffs;
    std::string expireType;
    std::string expireCountDownOn;
    float expireCondition = 0;
    std::string describe;
    int price = 0;
    std::string property;
    bool canGet = false;
    std::string pattern;
};

/// Its ID is also the key of its template.
struct Weapons {
    static constexpr std::string_view TABLE = "Weapons";
    static void Describe(Type<Weapons>& type);

    int ID = 0;
    std::string showName;
    std::string quality;
    int atk = 0;
    float atkSpeed = 0;
    Dictionary effectsOnPlayer;
    Dictionary effectsOnSpell;
    int price = 0;
    std::string icon;
    std::string describe;
    std::string pooler;
    int totalMeleeEffects = 0;
    int totalProjectileEffects = 0;
    float minMeleeAngleDeviation = 0;
    float maxMeleeAngleDeviation = 0;
    float minProjectileAngleDeviation = 0;
    float maxProjectileAngleDeviation = 0;
    int minEffectsPerAttack = 0;
    int maxEffectsPerAttack = 0;
    float minIntervalBetweenAttacks = 0;
    float maxIntervalBetweenAttacks = 0;
    bool canHold = false;
    float maxHoldingTime = 0;
    float minProjectileSpeed = 0;
    float maxProjectileSpeed = 0;
    int combo = 0;
    std::string onHitEvent;
    bool hasAnimator = false;
    bool canGet = false;
};

/// Kept for the run once picked up.
struct Items {
    static constexpr std::string_view TABLE = "Items";
    static void Describe(Type<Items>& type);

    int ID = 0;
    std::string showName;
    std::string icon;
    Dictionary effects;
    Dictionary specialEffects;
    std::string parent;
    std::string describe;
    int price = 0;
    int level = 0;
    std::string afterPick;
    bool hasAnimator = false;
    std::string animatorController;
    bool canGet = false;
};

/// Coins, pills, keys, orbs and seeds. The special effects are events, emitted with their values.
struct DropItems {
    static constexpr std::string_view TABLE = "DropItems";
    static void Describe(Type<DropItems>& type);

    int ID = 0;
    std::string showName;
    std::string icon;
    Dictionary effects;
    Dictionary specialEffects;
    std::string describe;
    bool canCarry = false;
    int price = 0;
    int probability = 0;
    std::string animation;
    std::string type;
};

/// Its ID is also the key of its template.
struct Monsters {
    static constexpr std::string_view TABLE = "Monsters";
    static void Describe(Type<Monsters>& type);

    int ID = 0;
    std::string showName;
    int atk = 0;
    int hp = 0;
    int dropSP = 0;
};

struct Pets {
    static constexpr std::string_view TABLE = "Pets";
    static void Describe(Type<Pets>& type);

    int ID = 0;
    std::string showName;
};

/// `InventoryID` is the drop item that is its seed.
struct Plants {
    static constexpr std::string_view TABLE = "Plants";
    static void Describe(Type<Plants>& type);

    int ID = 0;
    int InventoryID = 0;
    std::string showName;
    std::string icon;
    int phases = 0;
};

/// What the stats page says about the stat named by `ID`.
struct PlayerProperties {
    static constexpr std::string_view TABLE = "PlayerProperties";
    static void Describe(Type<PlayerProperties>& type);

    std::string ID;
    std::string showName;
    std::string describe;
};

}  // namespace cinnabar

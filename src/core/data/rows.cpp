/*
 * Binds the members of each row type to the table columns of the same name, and reads the cells
 * that hold names with numbers. The Describe lists drive the loader: it wants exactly one column
 * for each field listed here and refuses any other, so a field and its column have to be added or
 * removed together. A third argument names the vocabulary of a column; in a Dictionary column it
 * applies to the names and not to the numbers.
 */
#include "core/data/rows.h"

#include "engine/scene/type.h"

namespace cinnabar {

// Naming the base type has the value read as plain names with numbers, straight into this object.
void Dictionary::ReadFrom(const Value& value, const ReadContext& context) {
    Read<Named<float>>(value, *this, context);
}

// Searches from the front, which is fast enough for the few entries of a cell. For
// `Name=1.5;Other=2`, At("Other") gives 2 and a name that is not listed gives 0, so a missing
// entry and a stored 0 look alike to the caller.
float Dictionary::At(std::string_view name) const {
    for (const auto& [key, number] : *this) {
        if (key == name) return number;
    }
    return 0;
}

// The names inside methods and Buffs are given no vocabulary here, unlike the type columns around
// them, so a new method or buff needs no entry in this list.
void Spells::Describe(Type<Spells>& type) {
    type.Field("ID", &Spells::ID)
        .Field("icon", &Spells::icon, "sprite")
        .Field("showName", &Spells::showName)
        .Field("quality", &Spells::quality, "quality")
        .Field("atk", &Spells::atk)
        .Field("consumeSP", &Spells::consumeSP)
        .Field("releaseAfter", &Spells::releaseAfter)
        .Field("releaseType", &Spells::releaseType, "release type")
        .Field("triggerType", &Spells::triggerType, "trigger type")
        .Field("methods", &Spells::methods)
        .Field("Buffs", &Spells::Buffs)
        .Field("expireType", &Spells::expireType, "expire type")
        .Field("expireCountDownOn", &Spells::expireCountDownOn, "counted deed")
        .Field("expireCondition", &Spells::expireCondition)
        .Field("describe", &Spells::describe)
        .Field("price", &Spells::price)
        .Field("property", &Spells::property, "element")
        .Field("canGet", &Spells::canGet)
        .Field("pattern", &Spells::pattern);
}

// The weapon tasks draw between the min and max columns, so each pair has to be filled in
// together: an empty cell leaves its side at 0. The two totals bound the number at the end of an
// effect's key, such as MeleeEffect2, and must agree with what the pool holds.
void Weapons::Describe(Type<Weapons>& type) {
    type.Field("ID", &Weapons::ID)
        .Field("showName", &Weapons::showName)
        .Field("quality", &Weapons::quality, "quality")
        .Field("atk", &Weapons::atk)
        .Field("atkSpeed", &Weapons::atkSpeed)
        .Field("effectsOnPlayer", &Weapons::effectsOnPlayer, "stat")
        .Field("effectsOnSpell", &Weapons::effectsOnSpell)
        .Field("price", &Weapons::price)
        .Field("icon", &Weapons::icon, "sprite")
        .Field("describe", &Weapons::describe)
        .Field("pooler", &Weapons::pooler, "pool")
        .Field("totalMeleeEffects", &Weapons::totalMeleeEffects)
        .Field("totalProjectileEffects", &Weapons::totalProjectileEffects)
        .Field("minMeleeAngleDeviation", &Weapons::minMeleeAngleDeviation)
        .Field("maxMeleeAngleDeviation", &Weapons::maxMeleeAngleDeviation)
        .Field("minProjectileAngleDeviation", &Weapons::minProjectileAngleDeviation)
        .Field("maxProjectileAngleDeviation", &Weapons::maxProjectileAngleDeviation)
        .Field("minEffectsPerAttack", &Weapons::minEffectsPerAttack)
        .Field("maxEffectsPerAttack", &Weapons::maxEffectsPerAttack)
        .Field("minIntervalBetweenAttacks", &Weapons::minIntervalBetweenAttacks)
        .Field("maxIntervalBetweenAttacks", &Weapons::maxIntervalBetweenAttacks)
        .Field("canHold", &Weapons::canHold)
        .Field("maxHoldingTime", &Weapons::maxHoldingTime)
        .Field("minProjectileSpeed", &Weapons::minProjectileSpeed)
        .Field("maxProjectileSpeed", &Weapons::maxProjectileSpeed)
        .Field("combo", &Weapons::combo)
        .Field("onHitEvent", &Weapons::onHitEvent, "weapon hit")
        .Field("hasAnimator", &Weapons::hasAnimator)
        .Field("canGet", &Weapons::canGet);
}

// Here the names in specialEffects come from the vocabulary "special effect"; the column of the
// same name in DropItems uses "event", so entries cannot simply be copied from one table to the
// other.
void Items::Describe(Type<Items>& type) {
    type.Field("ID", &Items::ID)
        .Field("showName", &Items::showName)
        .Field("icon", &Items::icon, "sprite")
        .Field("effects", &Items::effects, "stat")
        .Field("specialEffects", &Items::specialEffects, "special effect")
        .Field("parent", &Items::parent)
        .Field("describe", &Items::describe)
        .Field("price", &Items::price)
        .Field("level", &Items::level)
        .Field("afterPick", &Items::afterPick, "way to show an item")
        .Field("hasAnimator", &Items::hasAnimator)
        .Field("animatorController", &Items::animatorController)
        .Field("canGet", &Items::canGet);
}

void DropItems::Describe(Type<DropItems>& type) {
    type.Field("ID", &DropItems::ID)
        .Field("showName", &DropItems::showName)
        .Field("icon", &DropItems::icon, "sprite")
        .Field("effects", &DropItems::effects, "stat")
        .Field("specialEffects", &DropItems::specialEffects, "event")
        .Field("describe", &DropItems::describe)
        .Field("canCarry", &DropItems::canCarry)
        .Field("price", &DropItems::price)
        .Field("probability", &DropItems::probability)
        .Field("animation", &DropItems::animation)
        .Field("type", &DropItems::type);
}

// The ID itself has a vocabulary, because each monster needs a template under the same key.
void Monsters::Describe(Type<Monsters>& type) {
    type.Field("ID", &Monsters::ID, "template")
        .Field("showName", &Monsters::showName)
        .Field("atk", &Monsters::atk)
        .Field("hp", &Monsters::hp)
        .Field("dropSP", &Monsters::dropSP);
}

void Pets::Describe(Type<Pets>& type) {
    type.Field("ID", &Pets::ID).Field("showName", &Pets::showName);
}

// InventoryID is checked against the drop items, so a seed needs its row in that table before a
// plant can refer to it.
void Plants::Describe(Type<Plants>& type) {
    type.Field("ID", &Plants::ID)
        .Field("InventoryID", &Plants::InventoryID, "DropItems")
        .Field("showName", &Plants::showName)
        .Field("icon", &Plants::icon, "sprite")
        .Field("phases", &Plants::phases);
}

// The one table here whose ID is text, so its rows are looked up by the name of a stat and not by
// a number.
void PlayerProperties::Describe(Type<PlayerProperties>& type) {
    type.Field("ID", &PlayerProperties::ID)
        .Field("showName", &PlayerProperties::showName)
        .Field("describe", &PlayerProperties::describe);
}

}  // namespace cinnabar

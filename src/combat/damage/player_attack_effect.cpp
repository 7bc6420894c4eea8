/*
 * Carries out the player's attacks: a contact, a timed routine or a direct call leads to DamageOn,
 * which works out the strength, collects the colliders in the area and treats each according to
 * its tag. The strength depends on the tag of the attacking object and on the player's current
 * stats, so it is worked out anew for every pass. SetAtk must come first, because it leaves atk,
 * critDamage, attackType and, for spells, currentSpell in members that the damage methods read.
 */
#include "combat/damage/player_attack_effect.h"

#include "combat/damage/projectile_ctrl.h"
#include "combat/spells/spell_handler.h"
#include "combat/spells/spell_user.h"
#include "combat/weapons/weapon_manager.h"
#include "core/framework/events.h"
#include "core/framework/extensions.h"
#include "core/framework/utilities.h"
#include "core/player/player_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/monsters/monster_ctrl.h"
#include "dungeon/objects/five_elements.h"
#include "dungeon/objects/map_object_interaction.h"
#include "dungeon/objects/npc09_ctrl.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/type.h"

#include <algorithm>

namespace cinnabar {
namespace {

constexpr float EXPLOSION_ATK = 30, ITEM_ATK = 10;
constexpr float PROJECTILE_PUSH = 50;
constexpr float OVERCOMING = 1.5f, OVERCOME = 0.5f;

/// Each element overcomes the next, and the last the first.
constexpr std::array CYCLE{SpiritAbilities::Metal, SpiritAbilities::Wood, SpiritAbilities::Earth,
                           SpiritAbilities::Water, SpiritAbilities::Fire};

// The remainder closes the circle: Fire is at index 4, (4 + 1) % 5 is 0, and so Fire overcomes
// Metal. An element outside the cycle neither overcomes nor is overcome.
bool Overcomes(SpiritAbilities one, SpiritAbilities other) {
    const auto place = std::ranges::find(CYCLE, one);
    return place != CYCLE.end() && CYCLE[(place - CYCLE.begin() + 1) % CYCLE.size()] == other;
}

}  // namespace

void PlayerAttackEffectCtrlBase::Describe(Type<PlayerAttackEffectCtrlBase>& type) {
    using Self = PlayerAttackEffectCtrlBase;
    type.Base<AttackEffectCtrl>()
        .Field("hitLayerMask", &Self::hitLayerMask)
        .Field("atk", &Self::atk)
        .Field("attackType", &Self::attackType)
        .Field("knockBackForce", &Self::knockBackForce)
        .Field("spGet", &Self::spGet)
        .Field("mustCrit", &Self::mustCrit)
        .Field("isContinuedCollideToAttack", &Self::isContinuedCollideToAttack)
        .Field("isAtkBasedOnSpeed", &Self::isAtkBasedOnSpeed)
        .Field("projectileCtrl", &Self::projectileCtrl)
        .Field("damageLayer", &Self::damageLayer)
        .Method("DamageOnInterval", &Self::DamageOnInterval)
        .Method("SetAttackArea", &Self::SetAttackArea)
        .Method("PlayerSound", &Self::PlaySound, "sound");
}

PlayerAttackEffectCtrlBase::PlayerAttackEffectCtrlBase() {
    using namespace Utilities;
    // The monsters' shots fly on a layer of their own, and an attack pushes them away.
    hitLayerMask = LayerMask::Of(LAYER_DEFAULT, LAYER_MINI_MAP, LAYER_MONSTERS, LAYER_MONSTERS_IN_THE_AIR,
                                 LAYER_BOX, LAYER_MAP_OBJECTS, LAYER_EFFECTS, LAYER_MONSTER_SHOTS);
}

void PlayerAttackEffectCtrlBase::OnLoaded() {
    AttackEffectCtrl::OnLoaded();
    // SetAtk overwrites atk, so the value from the content is kept here for attacks that scale
    // with speed.
    authoredAtk = atk;
}

// The collider that entered is ignored: the contact only sets off a pass, which strikes everything
// in the area.
void PlayerAttackEffectCtrlBase::OnTriggerEnter(Collider&) {
    if (isTrigger) DamageOn();
}

void PlayerAttackEffectCtrlBase::OnCollisionEnter(const Collision&) {
    if (isCollideToAttack) DamageOn();
}

void PlayerAttackEffectCtrlBase::OnCollisionStay(const Collision&) {
    if (isContinuedCollideToAttack) DamageOn();
}

void PlayerAttackEffectCtrlBase::DamageOn() {
    SetAtk();
    // One roll serves the whole pass, so its targets are all critical hits or none are.
    const bool isCrit = critDamage > 0 || mustCrit;
    for (const Ref<Collider>& target : FindTargets(hitLayerMask)) {
        // Striking one target can remove another that was found with it.
        if (!target) continue;
        if (target->HasTag("MapObject")) {
            DamageOnMapObjects(*target, isCrit);
        } else if (target->HasTag("NPC")) {
            DamageOnNPC(*target);
        } else if (target->HasTag("FiveElement")) {
            target->Require<FiveElementsIntercation>()->GetHitEffect();
        } else if (target->HasTag("MonsterProjectile")) {
            // Shots are pushed, not damaged: a knockBackForce of 2 gives a force of 100 times the
            // direction.
            if (const auto body = target->Get<Rigidbody>())
                body->AddForce(DirectionTo(*target) * knockBackForce * PROJECTILE_PUSH);
        } else if (target->HasTag("Shield")) {
            DamageOnShield(*target);
        } else if (target->HasTag("Monster")) {
            DamageOnMonster(*target, isCrit);
        }
    }
}

void PlayerAttackEffectCtrlBase::DamageOnInterval(float interval, float duration) {
    StartRoutine(RepeatPasses(interval, duration));
}

Routine PlayerAttackEffectCtrlBase::RepeatPasses(float interval, float duration) {
    // Rounding must not add a pass.
    constexpr float TOLERANCE = 1e-4f;
    // Each pass follows its wait, so an interval of 0.5 and a duration of 2 strike at 0.5, 1, 1.5
    // and 2 seconds. Counting at least a frame per round lets the loop end even with an interval
    // of 0.
    for (float elapsed = 0; elapsed + TOLERANCE < duration; elapsed += std::fmax(interval, Time::FRAME)) {
        co_await Seconds(interval);
        DamageOn();
    }
}

void PlayerAttackEffectCtrlBase::SetAtk() {
    const PlayerManager& player = *PlayerManager::Instance();
    critDamage = Random().Chance(player.CritRate) ? player.CritDamage : 0;
    const GameObject& effect = Owner();
    if (effect.HasTag("WeaponEffect") || effect.HasTag("Weapon")) {
        const float sum =
            player.AttackPower + WeaponManager::Instance()->currentAtk + player.AdditionalWeaponAttackPower;
        // critDamage is the extra share and is 0 without a critical hit: a sum of 20 becomes 30 at
        // 0.5. The floor keeps negative bonuses from producing a negative attack.
        atk = std::fmax(sum * (critDamage + 1), 0);
    } else if (effect.HasTag("SpellAttackEffect")) {
        atk = SpellAtk() * (critDamage + 1);
        attackType = "Spell";
    } else if (effect.HasTag("Explosion")) {
        atk = EXPLOSION_ATK;
        attackType = "Spell";
    } else if (effect.HasTag("Item")) {
        atk = ITEM_ATK;
    } else if (isAtkBasedOnSpeed) {
        // Starting again from the authored value stops the factor below from compounding: 20 at a
        // speed status of 0.5 gives 10 in every pass, not 10, then 5, then 2.5.
        atk = authoredAtk;
    }
    // An attack with this flag needs projectileCtrl to be set.
    if (isAtkBasedOnSpeed) atk *= projectileCtrl->SpeedStatus();
}

float PlayerAttackEffectCtrlBase::SpellAtk() {
    // The number in the object's name is the key to its spell row, so renaming the object changes
    // its damage or makes this throw.
    const std::string id = ExtractInt(Owner().Name());
    currentSpell = id.empty() ? nullptr : FindRow<Spells>(std::stoi(id));
    if (!currentSpell) throw ContentError("a talisman's attack must be named after the talisman's ID");
    const PlayerManager& player = *PlayerManager::Instance();
    const auto slot = SpellHandler::Instance()->SlotFor(currentSpell->triggerType);
    // Without a slot, or for a "Skill", damageLayer keeps the value it had.
    if (slot && currentSpell->triggerType != "Skill") damageLayer = slot->StrengthTime();
    const SpiritAbilities element = ElementOf(currentSpell->property);
    // Mysterious has no ability to look up and adds nothing.
    const float ability = element == SpiritAbilities::Mysterious ? 0 : player.abilitySystem[element];
    // Only the spell's own attack is multiplied by the layers: 10 with 3 layers adds 30, while the
    // player's bonuses count once.
    return player.AttackPower + player.AdditionalSpellAttackPower + currentSpell->atk * damageLayer +
           ability * player.AbilityDamage;
}

// The factor applied to damage on a monster: an atk of 20 deals 30 to an element the spell
// overcomes, 10 to one that overcomes it and 20 otherwise. Attacks that are not spells, or have no
// spell row, stay at 1.
float PlayerAttackEffectCtrlBase::GetAttributeCollision(const MonsterCtrl& monster) const {
    if (attackType != "Spell") return 1;
    if (!currentSpell) return 1;
    const SpiritAbilities element = ElementOf(currentSpell->property);
    return Overcomes(element, monster.monsterAttribute)   ? OVERCOMING
           : Overcomes(monster.monsterAttribute, element) ? OVERCOME
                                                          : 1;
}

void PlayerAttackEffectCtrlBase::DamageOnMapObjects(Collider& collider, bool isCrit) {
    collider.Require<MapObjectInteraction>()->MapObjectGetHit(atk);
    DamageNumPopUp(isCrit, collider.Owner());
    InstantiateHitEffect(collider.Owner(), attackType);
}

void PlayerAttackEffectCtrlBase::DamageOnNPC(Collider& collider) {
    const auto spirit = collider.Get<NPC09Ctrl>();
    if (!spirit) return;
    // A spirit that cannot be hit at the moment shows no effect either.
    if (!spirit->canHit) return;
    spirit->GetHit();
    InstantiateHitEffect(collider.Owner(), attackType);
}

void PlayerAttackEffectCtrlBase::DamageOnShield(Collider& collider) {
    InstantiateHitEffect(collider.Owner(), "HitOnShield");
    if (const auto shield = collider.Get<Shield>()) shield->GetHit();
}

void PlayerAttackEffectCtrlBase::DamageOnMonster(Collider& collider, bool isCrit) {
    // The collider may sit on a child object, so the controller is looked up through the parents.
    const auto monster = collider.Owner().GetInParents<MonsterCtrl>();
    if (!monster) return;
    if (monster->isInvincible) return;
    // The push is horizontal only and comes before the hit, so it happens even when the hit is
    // then refused.
    if (monster->canBeKnockedBack) monster->KnockBackMonster({DirectionTo(*monster).x * knockBackForce, 0});
    // A refused hit ends here: it earns no SP and shows neither number nor effect.
    if (!monster->MonsterGetHit(atk * GetAttributeCollision(*monster), {}, Owner())) return;
    PlayerManager& player = *PlayerManager::Instance();
    if (spGet > 0) player.SetCurrentSP(player.CurrentSP() + spGet);
    DamageNumPopUp(isCrit, collider.Owner());
    InstantiateHitEffect(collider.Owner(), attackType);
}

void PlayerAttackEffectCtrlBase::DamageNumPopUp(bool isCrit, GameObject& objectHit) const {
    events::DamageNumPopUp.EmitFrom(objectHit, atk, isCrit);
}

void PlayerAttackEffectCtrlBase::InstantiateHitEffect(GameObject& objectHit,
                                                      const std::string& atkType) const {
    // The attacker goes along with the event so that listeners can tell which object struck.
    events::InstantiateHitEffect.EmitFrom(objectHit, atkType, Owner());
}

}  // namespace cinnabar

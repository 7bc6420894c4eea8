#pragma once

#include "combat/damage/attack_effect_ctrl.h"

namespace cinnabar {

class MonsterCtrl;
class ProjectileCtrl;
struct Spells;

/// An attack of the player's side. Its object's tag picks the formula: "WeaponEffect" or "Weapon",
/// "SpellAttackEffect" (on an object named after the talisman's ID), "Explosion", "Item", or else `atk` as it
/// is.
class PlayerAttackEffectCtrlBase : public AttackEffectCtrl {
public:
    static void Describe(Type<PlayerAttackEffectCtrlBase>& type);
    PlayerAttackEffectCtrlBase();
    void OnLoaded() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

    void DamageOn() override;
    /// A pass after every `interval`, until `duration` is used up.
    void DamageOnInterval(float interval, float duration);
    /// Rolls for a critical hit and works out `atk` for the coming pass.
    virtual void SetAtk();
    void SetAttackArea(Ref<Collider> target) { cd2d = target; }
    /// What the elements of the talisman and of the monster multiply the damage by.
    float GetAttributeCollision(const MonsterCtrl& monster) const;

    LayerMask hitLayerMask;
    float atk = 0;
    std::string attackType = "Melee";
    float knockBackForce = 0;
    /// For each hit that lands on a monster.
    int spGet = 0;
    /// Shows every hit as critical, without the bonus.
    bool mustCrit = false;
    bool isContinuedCollideToAttack = false;
    bool isAtkBasedOnSpeed = false;
    Ref<ProjectileCtrl> projectileCtrl;
    /// How many times a talisman's own attack counts.
    int damageLayer = 1;
    /// The bonus of this pass; 0 when the roll has failed.
    float critDamage = 0;
    const Spells* currentSpell = nullptr;

private:
    Routine RepeatPasses(float interval, float duration);
    float SpellAtk();
    void DamageOnMapObjects(Collider& collider, bool isCrit);
    void DamageOnNPC(Collider& collider);
    void DamageOnShield(Collider& collider);
    void DamageOnMonster(Collider& collider, bool isCrit);
    Vec2 DirectionTo(const Component& target) const { return Normalized(target.Position() - Position()); }
    void DamageNumPopUp(bool isCrit, GameObject& objectHit) const;
    void InstantiateHitEffect(GameObject& objectHit, const std::string& atkType) const;

    /// `atk` as content gave it, so that scaling by speed never compounds.
    float authoredAtk = 0;
};

}  // namespace cinnabar

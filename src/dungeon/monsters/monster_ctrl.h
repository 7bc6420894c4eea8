#pragma once

#include "core/player/ability_system.h"
#include "dungeon/monsters/health_system.h"
#include "engine/character/character_brain.h"
#include "engine/scene/event_list.h"

#include <map>

namespace cinnabar {

class BehaviorTree;
class CharacterActor;
class MonsterNormalMovement;
class SimpleFlash;

/// The tree flags that a hit sets on the monster it lands on.
using HitStates = std::map<std::string, bool>;

/// The body of a monster: its health, its probes, and the one rule by which damage reaches it. The decisions
/// are its tree's, which hears of things through flags and answers by writing the character actions.
class MonsterCtrl : public CharacterBrain {
public:
    static void Describe(Type<MonsterCtrl>& type);
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    int ID() const { return id; }
    bool IsAlive() const { return healthSystem && healthSystem->CheckCanGetHit(); }
    /// False when the hit was refused: the monster is invincible, dead, or has its shield in the way.
    virtual bool MonsterGetHit(float damage, const HitStates& states, const GameObject& hitFrom);
    virtual void MonsterHeal(float amount);
    void KnockBackMonster(Vec2 knockBackForce);
    /// Staggers the monster.
    void GetHit() { SetFlag("getHit", true); }
    /// Dies as if by a hit, with its drops.
    void KillSelf();
    /// Switches the monster off and on again without its leaving: it still counts for its room.
    void SetSwallowed(bool swallowed);

    void FoundPlayer() { SetFlag("startChasing", true); }
    void LostPlayer() { SetFlag("startChasing", false); }
    /// Asks the tree for an attack, at most once in `attackInterval`.
    void StartAttack();
    void JumpOutAttackState() { SetFlag("startAttack", false); }
    void MoveBackFromPlayer() { SetFlag("isMovingBack", true); }
    void StopMovingBack() { SetFlag("isMovingBack", false); }
    /// A thrown weapon has come back.
    void ReceivedProjectile() { SetFlag("isAttacking", false); }
    /// For monsters with several attacks, which tell their tree the one they have picked.
    virtual void ChooseAttackIndex() {}

    void SetLookingDirectionToPlayer();
    void SetLookingDirectionToMovement();
    void SetLookingDirectionToMovementAfterAttack() { StartRoutine(TurnAfterAttack()); }
    /// The scale of the drawing, whose x is 1 facing right and -1 facing left.
    Vec2 FaceDir() const { return display->LocalScale(); }
    Vec2 Facing() const { return {FaceDir().x, 0}; }
    /// While this is off the drawing keeps its side, wherever the monster goes.
    void SetGraphicsRotator(bool on);

    bool IsForwardGround() const { return IsGroundBelow(*forwardGroundDetector); }
    bool IsBackwardGround() const { return IsGroundBelow(*backwardGroundDetector); }
    bool IsOnWallHitAndFaceToWall() const;
    bool IsOnWallHitAndBackToWall() const { return SideOfWallContact() < 0; }
    bool IsHitWall() const;
    /// The distance to the middle of the player's body.
    virtual float DetectionPlayer() const;

    SpiritAbilities monsterAttribute{};
    bool canBeKnockedBack = true;
    bool isInvincible = false;
    bool isBoss = false;
    /// Shown when a healer heals this monster.
    Ref<GameObject> healBuff;

    Ref<CharacterActor> monsterActor;
    Ref<BehaviorTree> bt;
    /// These two are there from `Start` on.
    Ref<HealthSystem> healthSystem;
    int atk = 0;

protected:
    /// What a hit that was not refused does. Returns the seconds for which no other can land.
    virtual float TakeHit(float damage, const HitStates& states);
    virtual void Die();
    /// A tree only declares the flags that it cares about.
    void SetFlag(std::string_view name, bool value);
    void DropItem() const;

    Ref<MonsterNormalMovement> monsterNormalMovement;
    Ref<GameObject> display;
    EventList onHit;
    float invincibleTime = 0.06f;

private:
    void Landed() { SetFlag("isGrounded", true); }
    void NotGrounded() { SetFlag("isGrounded", false); }
    /// Dies with the boss, and leaves nothing.
    void ForceDead();
    void Flash();
    Routine InvincibleWindow(float seconds);
    bool CheckIfBlockedByShield(const GameObject& hitFrom) const;
    bool IsGroundBelow(const GameObject& probe) const;
    /// Above zero for a wall in front, below zero for one behind, zero without one.
    float SideOfWallContact() const;
    Routine TurnAfterAttack();

    int id = 0;
    float attackInterval = 1;
    bool isStartFacingPlayer = false;
    bool hasShield = false;
    Ref<GameObject> shield;
    Ref<SimpleFlash> simpleFlash;
    Ref<GameObject> forwardGroundDetector, backwardGroundDetector, forwardWallDetector;

    float lastAttackTime = -INFINITY;
    /// The monster staggers when the damage since its last stagger exceeds the maximum.
    float maxHitValue = 0, currentHitValue = 0;
    bool isRegistered = false;
    bool isSwallowed = false;
};

/// On a monster's shield: a hit on it makes the bearer stagger.
class Shield : public Component {
public:
    static void Describe(Type<Shield>& type);
    void GetHit() { mc->GetHit(); }

private:
    Ref<MonsterCtrl> mc;
};

}  // namespace cinnabar

#pragma once

#include "core/framework/mono_singleton.h"
#include "core/player/ability_system.h"
#include "engine/scene/asset.h"
#include "engine/scene/signal.h"

namespace cinnabar {

class CharacterActor;
class PlayerBuffEffectCtrl;
class PlayerCtrl;
struct Template;

/// Creates the player for every run, and holds all that is known about them.
class PlayerManager : public MonoSingleton<PlayerManager> {
public:
    enum class BaseProperties { Strength, Agile, Wisdom };
    static constexpr int TotalPropertyPoints = 5;

    static void Describe(Type<PlayerManager>& type);

    // Creation and place: player_manager.cpp.

    void CreatePlayer();
    /// Announces that the player is gone, and leaves the object.
    void ResetPlayer();
    /// The middle of the body.
    Vec2 PlayerPosition() const;
    /// (1, 0) or (-1, 0), as the body is drawn.
    Vec2 FacingDirection() const;
    bool IsTargetLocked() const { return !!LockedTarget; }
    Ref<GameObject> ClosestTarget() const { return closestTarget; }
    /// Hangs the aim pointer on it. The same target gets a pointer again once it had lost it, or a monster
    /// that is the nearest again after a moment with none would stay unmarked.
    void SetClosestTarget(Ref<GameObject> target);

    Ref<CharacterActor> playerActor;
    Ref<PlayerCtrl> playerCtrl;
    Ref<GameObject> originFollowerTransform;
    /// The nearest monster in plain sight.
    Ref<GameObject> LockedTarget;
    bool skinLoaded = false;

    // Stats: player_stats.cpp. Those with setters are clamped, coupled or announced.

    float MaxHP() const { return maxHP; }
    void SetMaxHP(float value);
    float MaxSP() const { return maxSP; }
    /// Moves the current SP by as much.
    void SetMaxSP(float value);
    float CurrentSP() const { return currentSP; }
    void SetCurrentSP(float value);
    float DodgeRate() const { return dodgeRate; }
    void SetDodgeRate(float value);
    float MoveSpeed() const { return moveSpeed; }
    void SetMoveSpeed(float value);
    float AvailableDashes() const { return availableDashes; }
    void SetAvailableDashes(float value);
    float Money() const { return money; }
    void SetMoney(float value);
    float InvincibleDuration() const { return invincibleDuration; }
    void SetInvincibleDuration(float value);
    float Strength() const { return strength; }
    float Agile() const { return agile; }
    float Wisdom() const { return wisdom; }

    /// Whether tables may change a stat of that name.
    static bool IsChangeable(std::string_view key);
    /// Any stat by name, the element abilities too. Throws on an unknown one.
    float Stat(std::string_view key) const;
    /// Adds to a stat through its setter. A name that cannot be changed is logged as an error.
    void ChangeOnProperties(std::string_view key, float value);
    /// The same for a while, as the data of "SpellEffectOnPlayer" says.
    void SpellEffectOnPlayer();

    float AttackPower = 0;
    float AdditionalSpellAttackPower = 0;
    float AdditionalWeaponAttackPower = 0;
    float SpellConsumeReduction = 0;
    float spiritPowerRecoverSpeed = 0;
    float CritRate = 0;
    float CritDamage = 1;
    float Luck = 0;
    float Discount = 1;
    /// The share of every hit that a monster takes.
    float BossDefenceRate = 1;
    /// The factor on the element ability in a talisman's damage.
    float AbilityDamage = 1;
    AbilitySystem abilitySystem;

    // Hits, death and revival: player_health.cpp.

    float CurrentHP() const { return currentHP; }
    /// Does nothing while the player is dead, and hits are not taken then either: dying once more would start
    /// the fall and its sound over, and hold back the failure panel.
    void SetCurrentHP(float value);
    /// From the killing hit until the revive or the next run.
    bool IsDead() const { return dead; }
    /// One hit, which costs one heart however hard it was. None lands while the game is paused.
    void PlayerDeductHP(int damage = 1);
    /// A cost that nothing wards off, and that is waived if it would kill.
    void IgnoreAllDeductHPNotToDead(int damage);
    /// The revive: full hearts and SP, and no hit for a span that counts from her first move.
    void PlayerRecover();

    /// Shared by the window after a hit, the dash and talismans: whoever clears it last wins.
    bool invincible = false;
    /// After a revive.
    bool absInvinvible = false;
    bool hasDebuff = false;
    /// How many more times the last heart refills all the others.
    int FirstAidNum = 0;
    /// After every hit that cost a heart; emptied for each run.
    Signal<> hitEvent;

private:
    struct StatAccess;
    static const StatAccess* FindStat(std::string_view key);

    void StartUp() override;
    void InitializeStats();
    void SetStrength(float value);
    void SetAgile(float value);
    void SetWisdom(float value);
    Routine TakeBack(std::string key, float change, float delay);

    void StoreHP(float value);
    Routine HitWindow();
    Routine ReviveProtection();

    Asset<Template> playerBase;
    Ref<GameObject> heal;
    Ref<PlayerBuffEffectCtrl> buffEffectCtrl;
    Ref<GameObject> closestTarget, currentAimPointer;
    bool initPlayer = false;

    float maxHP = 0, currentHP = 0, maxSP = 0, currentSP = 0;
    float dodgeRate = 0, moveSpeed = 0, money = 0, invincibleDuration = 1;
    int availableDashes = 1, strength = 0, agile = 0, wisdom = 0;
    bool dead = false;
    RoutineHandle hitWindow;
};

}  // namespace cinnabar

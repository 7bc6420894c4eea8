/*
 * Holds the rules for the player's stats and lets them be read and changed by name. FindStat keeps
 * the table that joins a key to a getter and, where a change is allowed, a setter; the changes by
 * key and by spell both go through it. Strength, Agile and Wisdom feed other stats, so their
 * setters pass on the difference rather than a total. InitializeStats depends on its order:
 * derived stats are reset first, then points are spent on top of them, and current HP and SP are
 * filled last.
 */
#include "core/framework/events.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_effects.h"
#include "core/player/player_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

#include <algorithm>

namespace cinnabar {
namespace {

constexpr float MOST_HEARTS = 20, MOST_SP = 99999, MOST_MONEY = 999, MOST_DODGE = 0.5f,
                LONGEST_INVINCIBILITY = 5;
constexpr int MOST_DASHES = 3;

constexpr float INITIAL_SP = 200, INITIAL_MOVE_SPEED = 5.5f;
constexpr float MIN_INITIAL_HP = 4, MAX_INITIAL_HP = 6;
constexpr float MIN_INITIAL_ATTACK_POWER = 1, MAX_INITIAL_ATTACK_POWER = 3;
constexpr float MIN_INITIAL_SP_RECOVER_SPEED = 5, MAX_INITIAL_SP_RECOVER_SPEED = 8;
constexpr float MIN_INITIAL_CRIT_RATE = 0.01f, MAX_INITIAL_CRIT_RATE = 0.1f;
constexpr int TOTAL_ABILITY_POINTS = 20;

constexpr float POINTS_PER_BONUS = 4;
constexpr float CRIT_DAMAGE_PER_STRENGTH = 0.1f, SPEED_PER_AGILE = 0.5f, CRIT_RATE_PER_AGILE = 0.05f;

/// How a base property has changed. Setting one to 0 takes nothing back, so it counts as no change.
struct Raise {
    // The members are set before the body overwrites the property, so both compare the new value
    // with the old. Going from 3 to 4 gives 1 point and a bonus, as floor(4 / 4) = 1 is above
    // floor(3 / 4) = 0; going from 4 to 5 gives 1 point and no bonus.
    Raise(int& property, float value)
        : points(value == 0 ? 0 : value - property),
          earnsBonus(value != 0 &&
                     std::floor(value / POINTS_PER_BONUS) > std::floor(property / POINTS_PER_BONUS)) {
        property = static_cast<int>(value);
    }

    float points;
    bool earnsBonus;
};

}  // namespace

struct PlayerManager::StatAccess {
    std::string_view name;
    std::function<float(const PlayerManager&)> get;
    /// Empty for what can only be read.
    std::function<void(PlayerManager&, float)> set{};
};

// Returns null for an unknown key; the match is exact, case included. The table is built on the
// first call and not altered afterwards, so the pointers returned stay valid.
const PlayerManager::StatAccess* PlayerManager::FindStat(std::string_view key) {
    using Self = PlayerManager;
    // Reads and writes the field directly: no limit is applied and no event is emitted.
    const auto plain = [](std::string_view name, float Self::*field) {
        return StatAccess{name, field, [field](Self& self, float value) { self.*field = value; }};
    };
    // Has no setter, so Stat can read these but IsChangeable refuses them.
    const auto ability = [](std::string_view name, SpiritAbilities element) {
        return StatAccess{name, [element](const Self& self) { return self.abilitySystem[element]; }};
    };
    static const std::vector<StatAccess> stats{
        {"maxHP", &Self::MaxHP, &Self::SetMaxHP},
        {"currentHP", &Self::CurrentHP, &Self::SetCurrentHP},
        {"maxSP", &Self::MaxSP, &Self::SetMaxSP},
        {"currentSP", &Self::CurrentSP, &Self::SetCurrentSP},
        {"DodgeRate", &Self::DodgeRate, &Self::SetDodgeRate},
        {"MoveSpeed", &Self::MoveSpeed, &Self::SetMoveSpeed},
        {"AvailableDashes", &Self::AvailableDashes, &Self::SetAvailableDashes},
        {"Money", &Self::Money, &Self::SetMoney},
        {"InvincibleDuration", &Self::InvincibleDuration, &Self::SetInvincibleDuration},
        {"Strength", &Self::Strength, &Self::SetStrength},
        {"Agile", &Self::Agile, &Self::SetAgile},
        {"Wisdom", &Self::Wisdom, &Self::SetWisdom},
        plain("AttackPower", &Self::AttackPower),
        plain("AdditionalSpellAttackPower", &Self::AdditionalSpellAttackPower),
        plain("AdditionalWeaponAttackPower", &Self::AdditionalWeaponAttackPower),
        plain("SpellConsumeReduction", &Self::SpellConsumeReduction),
        plain("spiritPowerRecoverSpeed", &Self::spiritPowerRecoverSpeed),
        plain("CritRate", &Self::CritRate),
        plain("CritDamage", &Self::CritDamage),
        plain("Luck", &Self::Luck),
        plain("Discount", &Self::Discount),
        plain("BossDefenceRate", &Self::BossDefenceRate),
        ability("MetalAbility", SpiritAbilities::Metal),
        ability("WoodAbility", SpiritAbilities::Wood),
        ability("WaterAbility", SpiritAbilities::Water),
        ability("FireAbility", SpiritAbilities::Fire),
        ability("EarthAbility", SpiritAbilities::Earth),
        ability("MysteriousAbility", SpiritAbilities::Mysterious),
    };
    const auto found = std::ranges::find(stats, key, &StatAccess::name);
    return found != stats.end() ? &*found : nullptr;
}

void PlayerManager::SetMaxHP(float value) {
    maxHP = Clamp(value, 0, MOST_HEARTS);
    events::UpdateUIMaxHP.Emit();
}

void PlayerManager::SetMaxSP(float value) {
    // The current SP moves by as much as the maximum, so 120 of 200 becomes 170 of 250. This has
    // to come before maxSP is overwritten, or the difference is lost.
    currentSP += value - maxSP;
    maxSP = Clamp(value, 0, MOST_SP);
    events::UpdateUIMaxSP.Emit();
}

void PlayerManager::SetCurrentSP(float value) {
    currentSP = Clamp(value, 0, maxSP);
    events::UpdateUISP.Emit();
}

void PlayerManager::SetDodgeRate(float value) {
    dodgeRate = Clamp(value, 0, MOST_DODGE);
}

void PlayerManager::SetMoveSpeed(float value) {
    moveSpeed = value;
    if (playerCtrl) playerCtrl->ChangeMoveSpeed(value);
}

void PlayerManager::SetAvailableDashes(float value) {
    // The count stays between 1 and 3, and a fraction is dropped: 2.7 gives 2.
    availableDashes = static_cast<int>(Clamp(value, 1, MOST_DASHES));
    if (playerCtrl) playerCtrl->ChangeAvailableDashes(availableDashes);
    events::UpdateDashAmount.Emit(availableDashes);
}

void PlayerManager::SetMoney(float value) {
    money = Clamp(value, 0, MOST_MONEY);
    events::UpdateMoney.Emit();
}

void PlayerManager::SetInvincibleDuration(float value) {
    invincibleDuration = Clamp(value, 0, LONGEST_INVINCIBILITY);
}

void PlayerManager::SetStrength(float value) {
    const Raise raise(strength, value);
    if (value == 0) return;
    // Strength going from 3 to 4 adds one to maxHP, 1 to AttackPower and 0.1 to CritDamage.
    if (raise.earnsBonus) SetMaxHP(maxHP + 1);
    AttackPower += raise.points;
    CritDamage += CRIT_DAMAGE_PER_STRENGTH * raise.points;
    events::UpdateAttackSpeed.Emit();
}

void PlayerManager::SetAgile(float value) {
    const Raise raise(agile, value);
    if (raise.earnsBonus) SetAvailableDashes(availableDashes + 1);
    SetMoveSpeed(moveSpeed + SPEED_PER_AGILE * raise.points);
    CritRate += CRIT_RATE_PER_AGILE * raise.points;
}

void PlayerManager::SetWisdom(float value) {
    const Raise raise(wisdom, value);
    if (raise.earnsBonus) SetMaxSP(maxSP + 1);
    AdditionalSpellAttackPower += raise.points;
    SpellConsumeReduction += raise.points;
}

bool PlayerManager::IsChangeable(std::string_view key) {
    const StatAccess* stat = FindStat(key);
    return stat && stat->set;
}

float PlayerManager::Stat(std::string_view key) const {
    const StatAccess* stat = FindStat(key);
    if (!stat) throw ContentError(fmt::format("the player has no stat '{}'", key));
    return stat->get(*this);
}

void PlayerManager::ChangeOnProperties(std::string_view key, float value) {
    // Past this check the key has both a getter and a setter, so Stat cannot throw and the pointer
    // from FindStat needs no test of its own.
    if (!IsChangeable(key)) return Log::Error("the player has no stat '{}' that can be changed", key);
    const float old = Stat(key);
    FindStat(key)->set(*this, old + value);
    // Stat is read again because the setter may have limited the change: Money at 990 plus 50 is
    // logged as 999.
    Log::Info("{0} changes {1} from {2} to {3}", key, value, old, Stat(key));
}

void PlayerManager::SpellEffectOnPlayer() {
    const auto [key, change, duration] = events::SpellEffectOnPlayer.LastData();
    if (!IsChangeable(key)) return Log::Error("the player has no stat '{}' that can be changed", key);
    const float old = Stat(key);
    FindStat(key)->set(*this, old + change);
    // With a duration of 0 or less no routine is started, so nothing here undoes the change.
    if (duration > 0) {
        buffEffectCtrl->ShowEffectAndStartCountDown(key, change, duration);
        StartRoutine(TakeBack(key, change, duration));
    }
    Log::Info("{0} changes {1} from {2} to {3} by spell for {4} seconds", key, change, old, Stat(key),
              duration);
}

// The key is taken by value because the routine outlives the call that started it. The change is
// subtracted from the value at that later time, so other changes made meanwhile are kept:
// MoveSpeed 5.5 raised by 2, then by 1 from elsewhere, ends at 6.5.
Routine PlayerManager::TakeBack(std::string key, float change, float delay) {
    co_await Seconds(delay);
    FindStat(key)->set(*this, Stat(key) - change);
}

void PlayerManager::InitializeStats() {
    // Truncation gives whole numbers, so 5.7 becomes 5. CritRate is rolled without it, since
    // anything from 0.01 to 0.1 would be cut to 0.
    const auto roll = [](float low, float high) { return std::trunc(Random().Range(low, high)); };
    dead = hasDebuff = invincible = absInvinvible = false;
    SetMaxHP(roll(MIN_INITIAL_HP, MAX_INITIAL_HP));
    SetMaxSP(INITIAL_SP);
    AttackPower = roll(MIN_INITIAL_ATTACK_POWER, MAX_INITIAL_ATTACK_POWER);
    SetMoveSpeed(INITIAL_MOVE_SPEED);
    SetAvailableDashes(1);
    spiritPowerRecoverSpeed = roll(MIN_INITIAL_SP_RECOVER_SPEED, MAX_INITIAL_SP_RECOVER_SPEED);
    CritRate = Random().Range(MIN_INITIAL_CRIT_RATE, MAX_INITIAL_CRIT_RATE);
    AdditionalSpellAttackPower = AdditionalWeaponAttackPower = SpellConsumeReduction = dodgeRate = Luck = 0;
    CritDamage = AbilityDamage = Discount = BossDefenceRate = 1;
    strength = agile = wisdom = FirstAidNum = 0;
    hitEvent.Clear();
    SetMoney(0);

    // Points go through the setters one at a time, so that each multiple of 4 is met separately: 8
    // points in Agile earn two dashes, while a single step from 0 to 8 would earn one.
    for (int point = 0; point < TotalPropertyPoints; ++point) {
        switch (static_cast<BaseProperties>(Random().Below(3))) {
            case BaseProperties::Strength: SetStrength(strength + 1); break;
            case BaseProperties::Agile: SetAgile(agile + 1); break;
            case BaseProperties::Wisdom: SetWisdom(wisdom + 1); break;
        }
    }
    abilitySystem.ResetAbility();
    abilitySystem.AllotBaseRangeAbility(TOTAL_ABILITY_POINTS);

    // Filled only now, because points in Strength and Wisdom may have raised the maximums.
    SetCurrentHP(maxHP);
    Log::Info("max{}--current{}", maxHP, currentHP);
    SetCurrentSP(maxSP);
}

}  // namespace cinnabar

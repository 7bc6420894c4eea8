#include "combat/weapons/weapon_manager.h"
#include "combat/weapons/weapon_parts.h"
#include "core/framework/input_manager.h"
#include "core/player/player_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"

namespace cinnabar {
namespace {

/// On a state in which the weapon waits for attack number `STEP`. The button is off while that attack plays.
template <int STEP>
class WeaponChainBehaviour : public StateBehaviour {
public:
    void OnStateEnter(Animator&) override { InputManager::Instance()->EnableMainAttack(); }
    void OnStateUpdate(Animator& animator) override {
        InputManager& input = *InputManager::Instance();
        if (!input.PlayerMainAttack->IsPressed()) return;
        animator.SetTrigger("Attack" + std::to_string(STEP));
        input.DisableMainAttack();
    }
};

using WeaponIdleBehaviour = WeaponChainBehaviour<1>;
using WeaponTransitionBehaviour = WeaponChainBehaviour<2>;
using WeaponTransition2Behaviour = WeaponChainBehaviour<3>;

/// Raises one of the player's stats for as long as the weapon is there.
class PassiveWeapon : public Component {
public:
    PassiveWeapon(const char* stat, float bonus) : stat(stat), bonus(bonus) {}
    void OnEnable() override { PlayerManager::Instance()->ChangeOnProperties(stat, bonus); }
    void OnDisable() override { PlayerManager::Instance()->ChangeOnProperties(stat, -bonus); }

private:
    const char* stat;
    float bonus;
};

struct Weapon30 : PassiveWeapon {
    Weapon30() : PassiveWeapon("AttackPower", 5) {}
};

struct Weapon31 : PassiveWeapon {
    Weapon31() : PassiveWeapon("CritRate", 0.2f) {}
};

/// Makes an attack effect as large as the weapon.
class WeaponAttackEffectsScaleCtrl : public Component {
public:
    void OnEnable() override { Owner().SetLocalScale(Vec2(WeaponManager::Instance()->WeaponScale)); }
    void Start() override { Owner().SurviveSceneLoads(); }
};

}  // namespace

void RegisterWeaponScripts(Registry& registry) {
    registry.Add<WeaponIdleBehaviour>("WeaponIdleBehaviour")
        .Add<WeaponTransitionBehaviour>("WeaponTransitionBehaviour")
        .Add<WeaponTransition2Behaviour>("WeaponTransition2Behaviour")
        .Add<Weapon30>("Weapon30")
        .Add<Weapon31>("Weapon31")
        .Add<WeaponAttackEffectsScaleCtrl>("WeaponAttackEffectsScaleCtrl");
}

}  // namespace cinnabar

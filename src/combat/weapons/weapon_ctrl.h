#pragma once

#include "engine/behaviour/shared.h"

namespace cinnabar {

class BehaviorTree;
struct Weapons;

/// Turns the attack button into requests to the weapon's tree, which clears "attack" when it is ready for the
/// next. A tap weapon repeats while the button is down; a hold weapon charges, and strikes on release.
class WeaponCtrl : public Component {
public:
    /// The one hit behaviour of a weapon's row: its thrown effects come back, and count what is in hand.
    static constexpr std::string_view BACK_TO_PLAYER = "BackToPlayer";

    static void Describe(Type<WeaponCtrl>& type);
    void Awake() override;
    void OnDisable() override { StopListenToPlayerInput(); }

    int ID() const { return id; }
    void StartListenToPlayerInput();
    void StopListenToPlayerInput();
    /// Dropped while a combo is under way.
    void Attack();
    void UpdateAttackSpeed();
    /// A thrown copy has come back.
    void ProjectileBackToHand();
    void PlayAudio();

    const Weapons* weapon = nullptr;
    int atk = 0;
    float attackCD = 0;

private:
    void OnPress();
    Routine Repeat();
    Routine Hold();

    int id = 0;
    std::string audioName = "WeaponAttack";

    Ref<BehaviorTree> bt;
    Shared<bool> attack, duringAttack;
    Shared<int> numOnHand;
    RoutineHandle currentHold;
};

/// Whether the attack button is down.
bool IsAttackHeld();

}  // namespace cinnabar

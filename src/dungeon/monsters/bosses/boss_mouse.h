#pragma once

#include "dungeon/monsters/bosses/boss_ctrl.h"

namespace cinnabar {

/// The third boss, the rat judge. Attack 3 calls his assistants, and attack 4 waits until he is half dead.
class BossMouse : public BossCtrl {
public:
    static void Describe(Type<BossMouse>& type);

    void ChooseAttackType();
    /// Tells the tree which way to go, unless the player is near.
    void DetectPlayerAround();

    void Attack_1_1_On() { AttackOverlap(attack1_1); }
    void Attack_1_2_On() { AttackOverlap(attack1_2); }
    void Attack2_On();
    void Attack3_On();
    void Attack4_On();

private:
    void Move();
    Vec2 PlaceForAssistant() const;

    Ref<Collider> attack1_1, attack1_2, attack2, attack4;
    Ref<GameObject> attack2GO;
    float attack3CD = 0, attack4CD = 0;
    int assistantID = 0;
    int totalAssistants = 0;
    Ref<Collider> detectAroundArea;

    Time::Deadline attack3Ready, attack4Ready;
};

}  // namespace cinnabar

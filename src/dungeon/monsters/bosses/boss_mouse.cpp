/*
 * Gives a boss his attack choice, his approach to the player and the effects of his attacks. The
 * methods described to the type can be reached by name; choosing an attack only sets its type, and
 * the matching handler does the harm or calls the assistants. Attacks 3 and 4 share a pattern:
 * their handlers start a cooldown, which the next choice consults.
 */
#include "dungeon/monsters/bosses/boss_mouse.h"

#include "core/framework/extensions.h"
#include "core/framework/utilities.h"
#include "dungeon/monsters/tasks/monster_task.h"
#include "engine/base/random.h"
#include "engine/behaviour/behavior_tree.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

constexpr float ATTACK_4_AFTER_HP = 0.5f;
constexpr float ASSISTANT_DISTANCE = 3, ASSISTANT_CLEARANCE = 1;
constexpr auto WALLS = LayerMask::Of(Utilities::LAYER_MINI_MAP, Utilities::LAYER_WALL);

}  // namespace

void BossMouse::Describe(Type<BossMouse>& type) {
    type.Base<BossCtrl>()
        .Field("attack1_1", &BossMouse::attack1_1)
        .Field("attack1_2", &BossMouse::attack1_2)
        .Field("attack2", &BossMouse::attack2)
        .Field("attack4", &BossMouse::attack4)
        .Field("attack2GO", &BossMouse::attack2GO)
        .Field("attack3CD", &BossMouse::attack3CD)
        .Field("attack4CD", &BossMouse::attack4CD)
        .Field("assistantID", &BossMouse::assistantID, "Monsters")
        .Field("totalAssistants", &BossMouse::totalAssistants)
        .Field("detectAroundArea", &BossMouse::detectAroundArea)
        .Method("ChooseAttackType", &BossMouse::ChooseAttackType)
        .Method("DetectPlayerAround", &BossMouse::DetectPlayerAround)
        .Method("Attack_1_1_On", &BossMouse::Attack_1_1_On)
        .Method("Attack_1_2_On", &BossMouse::Attack_1_2_On)
        .Method("Attack2_On", &BossMouse::Attack2_On)
        .Method("Attack3_On", &BossMouse::Attack3_On)
        .Method("Attack4_On", &BossMouse::Attack4_On);
}

void BossMouse::ChooseAttackType() {
    // Attacks 1 and 2 have no cooldown, so the list is never empty. With attack 3 ready and 60%
    // health left the pick is among 1, 2 and 3; at 50% attack 4 can join.
    std::vector available{1, 2};
    if (attack3Ready.Passed()) available.push_back(3);
    if (attack4Ready.Passed() && HealthShare() <= ATTACK_4_AFTER_HP) available.push_back(4);
    SetAttackType(PickRandom(available));
}

void BossMouse::DetectPlayerAround() {
    if (!HoldsPlayer(*detectAroundArea)) Move();
}

void BossMouse::Move() {
    const Vec2 way = PlayerCentre() - Position();
    // Sideways movement wins whenever there is any horizontal gap: for a way of (-0.1, 4) the
    // answer is MoveLeft. Up and down are used only when both stand at exactly the same x.
    if (way.x != 0) {
        bt->Set("moveDir", way.x > 0 ? "MoveRight" : "MoveLeft");
    } else {
        bt->Set("moveDir", way.y > 0 ? "MoveUp" : "MoveDown");
    }
    // Set after the direction, so that moveDir is already fresh when the flag goes up.
    SetFlag("shouldMove", true);
}

void BossMouse::Attack2_On() {
    attack2GO->SetActive(true);
    AttackOverlap(attack2);
}

void BossMouse::Attack3_On() {
    for (int i = 0; i < totalAssistants; ++i)
        InstantiateAsync(std::to_string(assistantID), {.position = PlaceForAssistant()});
    // The cooldown runs from this handler, not from the moment the attack was chosen.
    attack3Ready = Time::Deadline(attack3CD);
}

void BossMouse::Attack4_On() {
    AttackOverlap(attack4);
    attack4Ready = Time::Deadline(attack4CD);
}

Vec2 BossMouse::PlaceForAssistant() const {
    // Never under the floor or behind a wall, where it could not be fought.
    const Vec2 direction = DirectionOf(Random().Range(0, 180));
    // Angles from 0 to 180 degrees point level or upwards. A wall met at 2.5 gives a place 1.5
    // away, one at 0.6 gives his own position, and with no wall the full 3 is used.
    const auto wall = Physics::Raycast(Position(), direction, ASSISTANT_DISTANCE, WALLS);
    return Position() +
           direction * (wall ? std::max(0.f, wall->distance - ASSISTANT_CLEARANCE) : ASSISTANT_DISTANCE);
}

}  // namespace cinnabar

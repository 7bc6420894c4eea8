/*
 * Lets animation clips act on the monster by method name. Movement is changed by writing straight
 * into the controller's input, turning by switching the drawing's rotator, and protection by the
 * flag that MonsterGetHit checks. Start stores the input that SprintOver later restores.
 */
#include "dungeon/monsters/monster_animation_event.h"

#include "core/player/player_manager.h"
#include "dungeon/monsters/monster_ctrl.h"
#include "engine/character/character_actor.h"
#include "engine/scene/type.h"

namespace cinnabar {

void MonsterAnimationEvent::Describe(Type<MonsterAnimationEvent>& type) {
    type.Field("monsterCtrl", &MonsterAnimationEvent::monsterCtrl)
        .Field("spriteSpeed", &MonsterAnimationEvent::spriteSpeed)
        .Field("extra", &MonsterAnimationEvent::extra)
        .Method("StopMovement", &MonsterAnimationEvent::StopMovement)
        .Method("Sprint", &MonsterAnimationEvent::Sprint)
        .Method("SprintOver", &MonsterAnimationEvent::SprintOver)
        .Method("CanRoate", &MonsterAnimationEvent::CanRoate)
        .Method("StopRoate", &MonsterAnimationEvent::StopRoate)
        .Method("Appear", &MonsterAnimationEvent::Appear)
        .Method(
            "StartInvincible", +[](MonsterAnimationEvent& self) { self.SetInvincible(true); })
        .Method(
            "StopInvincible", +[](MonsterAnimationEvent& self) { self.SetInvincible(false); });
}

void MonsterAnimationEvent::Sprint() {
    Movement() = monsterCtrl->FaceDir() * spriteSpeed;
    StopRoate();
}

void MonsterAnimationEvent::CanRoate() {
    monsterCtrl->SetGraphicsRotator(true);
}

void MonsterAnimationEvent::StopRoate() {
    monsterCtrl->SetGraphicsRotator(false);
}

void MonsterAnimationEvent::Appear() {
    const auto player = PlayerManager::Instance()->playerActor;
    // The parent is moved, because this component sits on the drawing and the body would otherwise
    // stay behind. Facing right with extra (3, 1) and the player at (10, 2), the monster lands at
    // (7, 1).
    if (player)
        Owner().Parent()->SetPosition(player->Position() -
                                      Vec2(Sign(monsterCtrl->FaceDir().x) * extra.x, extra.y));
}

void MonsterAnimationEvent::SetInvincible(bool invincible) {
    // Switching the actor off is what holds the monster still; the flag below is what refuses
    // hits.
    monsterCtrl->monsterActor->SetEnabled(!invincible);
    monsterCtrl->isInvincible = invincible;
}

// Returns a reference, so assigning to the result changes the monster's input itself.
Vec2& MonsterAnimationEvent::Movement() const {
    return monsterCtrl->characterActions.movement;
}

}  // namespace cinnabar

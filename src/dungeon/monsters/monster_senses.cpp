/*
 * Turns what happens around a monster into calls: contact with the player into two event lists, a
 * global signal into a flag of its tree.
 */
#include "dungeon/monsters/monster_senses.h"

#include "core/framework/events.h"
#include "engine/behaviour/behavior_tree.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"

namespace cinnabar {

void MonsterDetectionArea::Describe(Type<MonsterDetectionArea>& type) {
    type.Field("OnDetection", &MonsterDetectionArea::OnDetection)
        .Field("OnLostDetection", &MonsterDetectionArea::OnLostDetection);
}

void MonsterDetectionArea::OnTriggerStay(Collider& other) {
    // Repeats for as long as the contact lasts, so whatever the list calls must bear repetition.
    if (other.HasTag("Player")) OnDetection.Invoke();
}

void MonsterDetectionArea::OnTriggerExit(Collider& other) {
    if (other.HasTag("Player")) OnLostDetection.Invoke();
}

void MonsterEventListener::Describe(Type<MonsterEventListener>& type) {
    type.Field("Aiming", &MonsterEventListener::Aiming);
}

void MonsterEventListener::Start() {
    // Read once: a later change of the field neither adds nor removes the subscription.
    if (Aiming)
        events::MonsterStartAimingForPlayer.Listen(
            this, [this] { Require<BehaviorTree>()->Set("isAiming", true); });
}

}  // namespace cinnabar

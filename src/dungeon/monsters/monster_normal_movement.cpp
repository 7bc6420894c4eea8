/*
 * Extends the walking state with a choice of where the monster looks and, for one in the air, with
 * steering up and down.
 */
#include "dungeon/monsters/monster_normal_movement.h"

#include "engine/scene/type.h"

namespace cinnabar {

void MonsterNormalMovement::Describe(Type<MonsterNormalMovement>& type) {
    type.Base<WalkingState>().Field("isInTheAir", &MonsterNormalMovement::isInTheAir);
}

void MonsterNormalMovement::LookAt(GameObject& target) {
    lookingDirectionParameters.lookingDirectionMode = LookingDirectionMode::Target;
    lookingDirectionParameters.target = target;
}

void MonsterNormalMovement::ProcessVerticalMovement(float dt) {
    WalkingState::ProcessVerticalMovement(dt);
    if (!isInTheAir) return;
    UpdateSpeedLimit();
    const float input = Actions().movement.y;
    // With a limit of 4, an input of 0.5 asks for 2: the flag is true at a speed of 1, false at 3.
    Steer(actor->velocity.y, input, std::abs(input * currentPlanarSpeedLimit) >= std::abs(actor->velocity.y),
          dt);
}

}  // namespace cinnabar

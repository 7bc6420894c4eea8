#pragma once

#include "core/player/walking_state.h"

namespace cinnabar {

/// A monster's only way of moving. One that flies also steers up and down.
class MonsterNormalMovement : public WalkingState {
public:
    static void Describe(Type<MonsterNormalMovement>& type);

    void LookAt(GameObject& target);
    void LookAlongMovement() {
        lookingDirectionParameters.lookingDirectionMode = LookingDirectionMode::Movement;
    }

private:
    void ProcessVerticalMovement(float dt) override;

    bool isInTheAir = false;
};

}  // namespace cinnabar

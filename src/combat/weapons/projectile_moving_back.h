#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

/// While it is enabled, flies a thrown copy back to the weapon in the player's hand, and then into its pool.
class ProjectileMovingBack : public Component {
public:
    static void Describe(Type<ProjectileMovingBack>& type);
    void OnEnable() override;
    void OnDisable() override { SetEnabled(false); }
    void Update() override;

private:
    void BackToHand();

    /// The weapon that threw it.
    int AttendId = 0;
    /// Times the length of a frame, this is units a second.
    float movingSpeed = 0;
    /// Seconds for which it hangs in the air first.
    float wait = 0;
    float MaxFlyTime = 3;

    Time::Deadline waitOver, MaxFlyTimmer;
};

}  // namespace cinnabar

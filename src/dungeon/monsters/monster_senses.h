#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event_list.h"

namespace cinnabar {

/// A trigger area of a monster. It makes its calls in every step that the player is inside, and on leaving.
class MonsterDetectionArea : public Component {
public:
    static void Describe(Type<MonsterDetectionArea>& type);
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    EventList OnDetection, OnLostDetection;
};

/// Sets "isAiming" in the tree beside it when any monster gives the signal to aim.
class MonsterEventListener : public Component {
public:
    static void Describe(Type<MonsterEventListener>& type);
    void Start() override;

private:
    bool Aiming = false;
};

}  // namespace cinnabar

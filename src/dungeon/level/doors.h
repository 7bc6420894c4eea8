#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

class Animator;
class SpriteRenderer;

/// The way out of a level: hidden until the boss is dead, except in the scenes that have rules of their own.
class LevelDoorCtrl : public Component {
public:
    static void Describe(Type<LevelDoorCtrl>& type);
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void ShowDoor() { SetShown(true); }

private:
    void SetShown(bool shown);

    Ref<Collider> door;
    Ref<SpriteRenderer> render;
};

/// Opens for whoever comes near. Its animator follows "Detected", and calls the four operations.
class TriggerDoor : public Component {
public:
    enum class DoorState { closed, opened, running };

    static void Describe(Type<TriggerDoor>& type);
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override { StopAllRoutines(); }

    void OpenDoor();
    void CloseDoor();

private:
    Routine Run(DoorState goal);

    Ref<Animator> animator;
    Ref<Collider> cd2d;
    DoorState currentState = DoorState::closed;
};

/// The sounds of a key door, for its animations.
class LockedDoorCtrl : public Component {
public:
    static void Describe(Type<LockedDoorCtrl>& type);
};

}  // namespace cinnabar

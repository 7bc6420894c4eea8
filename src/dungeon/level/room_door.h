#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

class Animator;
class ParticleSystem;

/// A door of the room above it. Its states "Open" and "Close" say when it bars the way.
class RoomDoor : public Component {
public:
    static void Describe(Type<RoomDoor>& type);
    void Start() override;

    bool IsOpen() const { return isOpen; }
    void OpenDoor();
    void CloseDoor();
    void SetIsTrigger();
    void SetIsNotTrigger();

private:
    Ref<Animator> animator;
    Ref<Collider> cd2d;
    Ref<ParticleSystem> doorOpenEffect;

    bool isOpen = true;
};

}  // namespace cinnabar

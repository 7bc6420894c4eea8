#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

/// Where the player stands when the scene begins.
class StartPoint : public Component {
public:
    void Start() override;
};

/// Makes its box collider a room for the camera, in a place that has no room of the dungeon.
class CameraRoomSetUp : public Component {
public:
    static constexpr float TRANSITION_SECONDS = 0.2f;
    void Start() override;
};

}  // namespace cinnabar

#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

/// A backdrop that moves with a share of the camera's way, and jumps by its own size so that it never runs
/// out.
class ParallaxEffect : public Component {
public:
    static void Describe(Type<ParallaxEffect>& type);
    void Start() override;

private:
    void Follow();

    /// 1 stays with the camera, 0 with the world.
    float parallaxEffect = 0.5f;
    Vec2 startPos{}, length{};
};

}  // namespace cinnabar

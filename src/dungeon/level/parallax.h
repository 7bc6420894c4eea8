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
    /// Keeps the horizon at one height of the view, in rooms above one another.
    bool staysLevel = false;
    Vec2 startPos{}, length{};
};

/// Scenery that lags behind the camera the more, the farther it lies behind the player.
class Parallax : public Component {
public:
    static void Describe(Type<Parallax>& type);
    void Start() override;

private:
    void Follow();

    /// Negative for what lies in front of the player.
    float distanceFromSubject = 0;
    /// The distance at which scenery keeps up with the camera; negative on the near side.
    float clippingPlane = 100;
    Vec2 startPosition{};
};

}  // namespace cinnabar

/*
 * Places backdrops and scenery anew each time the camera rig reports a move. Both components note
 * their start in Start and subscribe there; each move then derives the position from that start
 * and the camera, not from the last position.
 */
#include "dungeon/level/parallax.h"

#include "engine/camera/camera_rig.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

namespace cinnabar {

void ParallaxEffect::Describe(Type<ParallaxEffect>& type) {
    type.Field("parallaxEffect", &ParallaxEffect::parallaxEffect)
        .Field("staysLevel", &ParallaxEffect::staysLevel);
}

void ParallaxEffect::Start() {
    startPos = Position();
    // Follow divides by this, so neither side may be zero.
    length = Owner().GetInChildren<SpriteRenderer>()->SpriteSize();
    CameraRig::Instance()->moved.Add(this, &ParallaxEffect::Follow);
}

void ParallaxEffect::Follow() {
    const Vec2 camera = CameraRig::Instance()->Position();
    // All the jumps at once, so that a camera that has leapt far finds the backdrop there.
    const Vec2 share(parallaxEffect, staysLevel ? 1 : parallaxEffect);
    // With a share of 0.5, a length of 20, a start of 0 and the camera at 50, this gives 1.25; cut
    // to 1, it moves the start to 20 and the backdrop to 45.
    const Vec2 jumps = (camera * (1.f - share) - startPos) / length;
    startPos += Vec2(std::trunc(jumps.x), std::trunc(jumps.y)) * length;
    Owner().SetPosition(startPos + camera * share);
}

void Parallax::Describe(Type<Parallax>& type) {
    type.Field("distanceFromSubject", &Parallax::distanceFromSubject)
        .Field("clippingPlane", &Parallax::clippingPlane);
}

void Parallax::Start() {
    startPosition = Position();
    CameraRig::Instance()->moved.Add(this, &Parallax::Follow);
}

void Parallax::Follow() {
    const Vec2 travel = CameraRig::Instance()->Position() - startPosition;
    // On the near side both values are negative and so is the share: -20 over -40 moves it half
    // the camera's way in the opposite direction.
    Owner().SetPosition(startPosition + travel * (std::abs(distanceFromSubject) / clippingPlane));
}

}  // namespace cinnabar

#include "dungeon/level/parallax.h"

#include "engine/camera/camera_rig.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

namespace cinnabar {

void ParallaxEffect::Describe(Type<ParallaxEffect>& type) {
    type.Field("parallaxEffect", &ParallaxEffect::parallaxEffect);
}

void ParallaxEffect::Start() {
    startPos = Position();
    length = Owner().GetInChildren<SpriteRenderer>()->SpriteSize();
    CameraRig::Instance()->moved.Add(this, &ParallaxEffect::Follow);
}

void ParallaxEffect::Follow() {
    const Vec2 camera = CameraRig::Instance()->Position();
    // All the jumps at once, so that a camera that has leapt far finds the backdrop there.
    const Vec2 jumps = (camera * (1 - parallaxEffect) - startPos) / length;
    startPos += Vec2(std::trunc(jumps.x), std::trunc(jumps.y)) * length;
    Owner().SetPosition(startPos + camera * parallaxEffect);
}

}  // namespace cinnabar

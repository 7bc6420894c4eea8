/*
 * Loops a tween that lifts an object half a unit and back, from enabling until disabling.
 */
#include "dungeon/objects/float_effect.h"

#include "engine/animation/tween.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

constexpr Vec2 RISE{0, 0.5f};

}  // namespace

void FloatEffect::Describe(Type<FloatEffect>& type) {
    type.Field("animDuration", &FloatEffect::animDuration).Field("animEase", &FloatEffect::animEase);
}

void FloatEffect::OnEnable() {
    Tweens::Kill(Owner());
    Tweens::MoveLocal(Owner(), Owner().LocalPosition() + RISE, animDuration)
        .With(animEase)
        .Loops(Tween::FOREVER, Loop::Yoyo);
}

void FloatEffect::OnDisable() {
    Tweens::Kill(Owner());
    // The next OnEnable rises from here; left wherever the tween stopped, the object would drift
    // upwards over time.
    Owner().SetLocalPosition({});
}

}  // namespace cinnabar

/*
 * Shows a damage number that drifts upwards, fades and returns to the pool. Enabling it starts the
 * timer and SetDirection starts both tweens, all with the same duration; disabling it kills the
 * tweens, so a reused number carries no old motion.
 */
#include "combat/effects/damage_num_pop_up.h"

#include "engine/animation/tween.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/pool.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

constexpr Vec2 RISE{0, 5};
constexpr Color CRIT_COLOR = Color::FromHex(0xee5140);
constexpr float FONT_SIZE = 6, CRIT_FONT_SIZE = 8;

}  // namespace

void DamageNumPopUp::Describe(Type<DamageNumPopUp>& type) {
    type.Field("duration", &DamageNumPopUp::duration)
        .Field("positionEaseType", &DamageNumPopUp::positionEaseType)
        .Field("fontEaseType", &DamageNumPopUp::fontEaseType)
        .Field("tmp", &DamageNumPopUp::tmp);
}

void DamageNumPopUp::OnEnable() {
    StartRoutine(Expire());
}

void DamageNumPopUp::OnDisable() {
    Tweens::Kill(Owner());
    if (tmp) Tweens::Kill(*tmp);
}

void DamageNumPopUp::SetNumber(float damage, bool isCrit) {
    // Rounds to the nearest whole number: 12.5 shows as 13.
    tmp->text = std::to_string(std::lround(damage));
    // Setting the whole colour also undoes the last fade.
    tmp->color = isCrit ? CRIT_COLOR : Color::White();
    tmp->fontSize = isCrit ? CRIT_FONT_SIZE : FONT_SIZE;
}

void DamageNumPopUp::SetDirection(Vec2 dir) {
    Owner().SetLocalScale({1, 1});
    // Starts from the current local position, so place the object first: (0, 0) with `dir` (1, 0)
    // ends at (1, 5).
    Tweens::MoveLocal(Owner(), Owner().LocalPosition() + dir + RISE, duration).With(positionEaseType);
    Tweens::Fade(*tmp, 0, duration).With(fontEaseType);
}

Routine DamageNumPopUp::Expire() {
    co_await Seconds(duration);
    Pool::Return(Owner());
}

}  // namespace cinnabar

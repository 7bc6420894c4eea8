/*
 * Moves the opacity a little each frame between 1 and a lowest share, depending on whether
 * IsInTheWay finds anything. What is drawn is joined into a footprint on the screen that is kept
 * for several frames, while physics is asked afresh each time what lies behind it.
 */
#include "engine/ui/see_through.h"

#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"

#include <algorithm>

namespace cinnabar {
namespace {

/// A tenth of a second.
constexpr int FRAMES_BETWEEN_LOOKS = 6;

}  // namespace

void SeeThrough::Describe(Type<SeeThrough>& type) {
    type.Field("faded", &SeeThrough::faded)
        .Field("fadeSeconds", &SeeThrough::fadeSeconds)
        .Field("returnSeconds", &SeeThrough::returnSeconds)
        .Field("margin", &SeeThrough::margin);
}

void SeeThrough::OnEnable() {
    canvas = Owner().GetInParents<Canvas>();
    if (!canvas) throw ContentError("expected a canvas above a see-through part");
}

void SeeThrough::LateUpdate() {
    const float resting = RestingOpacity();
    // The opacity is a share of the resting one: resting at 0.6 with faded at 0.3, the lowest
    // share is 0.5. A part resting at 0.3 or less gets 1, so it does not fade.
    const float lowest = resting > faded ? faded / resting : 1;
    // A step of the whole way in a frame, for as many frames as the fade takes.
    const auto step = [&](float seconds) {
        // A fade time of zero counts as one frame, which avoids dividing by zero.
        return (1 - lowest) * Time::FRAME / std::max(seconds, Time::FRAME);
    };
    if (IsInTheWay()) {
        opacity = std::max(opacity - step(fadeSeconds), lowest);
    } else {
        opacity = std::min(opacity + step(returnSeconds), 1.f);
    }
}

float SeeThrough::RestingOpacity() const {
    float resting = 1;
    for (const GameObject* object = &Owner(); object; object = object->Parent().Get()) {
        if (const auto group = object->Get<CanvasGroup>()) resting *= group->alpha;
    }
    return resting;
}

bool SeeThrough::IsInTheWay() {
    const Camera* camera = canvas->worldCamera.Get();
    if (!camera) return false;
    if (!camera->IsRunning()) return false;
    // The counter starts at zero, so the first call looks at once.
    if (--framesToLookAgain <= 0) {
        framesToLookAgain = FRAMES_BETWEEN_LOOKS;
        footprint.reset();
        for (const DrawnGraphic& graphic : DrawnBelow(Owner())) {
            footprint = footprint ? footprint->Joined(graphic.screenBox) : graphic.screenBox;
        }
    }
    if (!footprint) return false;
    // The canvas scale turns the margin into pixels: at a scale of 2, 32 becomes 64.
    const Rect screen = footprint->Grown(Vec2(margin * canvas->Owner().Scale().y));
    const Rect world{camera->ScreenToWorld(screen.min), camera->ScreenToWorld(screen.max)};
    return !Physics::OverlapBox(world, canvas->inSight).empty();
}

}  // namespace cinnabar

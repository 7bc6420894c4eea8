/*
 * Turns the image into a silhouette for `duration` seconds of game time.
 */
#include "core/ui/ui_simple_flash.h"

#include "engine/scene/type.h"
#include "engine/ui/graphic.h"

namespace cinnabar {

void UISimpleFlash::Describe(Type<UISimpleFlash>& type) {
    type.Field("duration", &UISimpleFlash::duration);
}

void UISimpleFlash::Flash() {
    // An earlier routine left running would end the new flash too soon.
    StopAllRoutines();
    StartRoutine(FlashRoutine());
}

Routine UISimpleFlash::FlashRoutine() {
    Require<Image>()->silhouette = true;
    co_await Seconds(duration);
    Require<Image>()->silhouette = false;
}

}  // namespace cinnabar

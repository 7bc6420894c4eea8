/*
 * Tints a sprite and clears the tint after a delay in a coroutine, using the sprite that Awake
 * found.
 */
#include "combat/effects/simple_flash.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

namespace cinnabar {

void SimpleFlash::Describe(Type<SimpleFlash>& type) {
    type.Field("flashColor", &SimpleFlash::flashColor)
        .Field("duration", &SimpleFlash::duration)
        .Method("Flash", &SimpleFlash::Flash);
}

void SimpleFlash::Awake() {
    sprite = Owner().GetInChildren<SpriteRenderer>();
}

void SimpleFlash::OnDisable() {
    if (sprite) sprite->flash.reset();
}

void SimpleFlash::Flash() {
    // Otherwise the old routine's reset would cut the new flash short.
    running.Stop();
    running = StartRoutine(Shine());
}

Routine SimpleFlash::Shine() {
    sprite->flash = flashColor;
    co_await Seconds(duration);
    // The sprite may have gone during the wait.
    if (sprite) sprite->flash.reset();
}

}  // namespace cinnabar

/*
 * Hooks a sound to the button on its own object at Awake, UI_CLICK unless content names another;
 * without a sound manager the click stays silent.
 */
#include "core/ui/ui_click_sound.h"

#include "core/framework/sound_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/widgets.h"

namespace cinnabar {

UIClickSound::UIClickSound() : sound(sounds::UI_CLICK) {}

void UIClickSound::Describe(Type<UIClickSound>& type) {
    type.Field("sound", &UIClickSound::sound, "sound");
}

void UIClickSound::Awake() {
    Require<Button>()->clicked.Add(this, [this] {
        if (const auto sounds = SoundManager::Instance()) sounds->PlayAudio(sound);
    });
}

}  // namespace cinnabar

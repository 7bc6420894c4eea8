#pragma once

#include "core/framework/events.h"
#include "core/ui/ui_base_panel.h"

namespace cinnabar {

/// The surface on which talismans are drawn; it is away while a scene loads.
class UIDrawArea : public UIBasePanel {
public:
    void Start() override {
        events::LoadingScene.Listen(this, &UIDrawArea::Hide);
        events::NewSceneLoaded.Listen(this, &UIDrawArea::Show);
    }
};

}  // namespace cinnabar

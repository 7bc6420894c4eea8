/*
 * Sets a panel's alpha and its blocking of raycasts together, so a hidden panel catches no
 * touches; IsVisible goes by the alpha, not by currentState.
 */
#include "core/ui/ui_base_panel.h"

#include "engine/ui/graphic.h"

namespace cinnabar {

void UIBasePanel::OnLoaded() {
    canvasGroup = Require<CanvasGroup>();
}

void UIBasePanel::Show() {
    SetState(UIState::Show);
}

void UIBasePanel::Hide() {
    SetState(UIState::Hide);
}

bool UIBasePanel::IsVisible() const {
    return canvasGroup->alpha != 0;
}

void UIBasePanel::SetState(UIState state) {
    currentState = state;
    canvasGroup->blocksRaycasts = state == UIState::Show;
    canvasGroup->alpha = state == UIState::Show ? 1 : 0;
}

}  // namespace cinnabar

/*
 * Places the on-screen buttons where the player has put them and keeps those places between
 * sessions. A handle never touches its button: it saves a position under `uiName`, and a button
 * with the same `uiName` loads it. Buttons load at start, when the canvas is resized and on
 * `AdjustButton`, which the editor panel emits as it closes.
 */
#include "core/ui/button_layout.h"

#include "core/framework/events.h"
#include "core/framework/notices.h"
#include "engine/scene/type.h"
#include "engine/storage/json.h"
#include "engine/ui/canvas.h"

namespace cinnabar {

void MovableButton::Describe(Type<MovableButton>& type) {
    type.Field("uiName", &MovableButton::uiName);
}

void MovableButton::LoadPosition() {
    const auto saved = LoadValue<std::array<float, 2>>(uiName, Notices::TellSetAside("按键布局"));
    if (!saved) return;
    Require<RectTransform>()->SetAnchoredPosition({saved->front(), saved->back()});
    // Clamps the loaded place again, because the parent's box may differ from the one it was saved
    // under.
    MoveTo(Position());
}

void MovableButton::SavePosition() const {
    const Vec2 position = Require<RectTransform>()->AnchoredPosition();
    SaveValue(uiName, std::array{position.x, position.y});
}

void MovableButton::MoveTo(Vec2 screenPoint) {
    const GameObject& parent = *Owner().Parent();
    const Rect &screen = parent.Require<RectTransform>()->Box(), &own = Require<RectTransform>()->Box();
    // The range open to the pivot, not to the edges. A parent from -960 to 960 and a button from
    // -50 to 50 leave -910 to 910.
    const Rect room{screen.min - own.min, screen.max - own.max};
    Owner().SetLocalPosition(room.Clamped(parent.WorldPose().ToLocal(screenPoint)));
}

void UIButtonInfo::Describe(Type<UIButtonInfo>& type) {
    type.Base<MovableButton>();
}

void UIButtonInfo::Start() {
    events::AdjustButton.Listen(this, &UIButtonInfo::AdjustButton);
    Owner().GetInParents<Canvas>()->resized.Add(this, &UIButtonInfo::AdjustButton);
    // At once too, or a layout saved in an earlier session would wait for the editor to be closed again.
    AdjustButton();
}

void UIPositionInfo::Describe(Type<UIPositionInfo>& type) {
    type.Base<MovableButton>();
}

void UIPositionInfo::ResetPosition() {
    Require<RectTransform>()->SetAnchoredPosition(defaultPosition);
    SavePosition();
}

void UIAdjustButtonPanel::Describe(Type<UIAdjustButtonPanel>& type) {
    type.Base<UIBasePanel>().Method("ResetButtons", &UIAdjustButtonPanel::ResetButtons);
}

void UIAdjustButtonPanel::Show() {
    UIBasePanel::Show();
    Time::SetScale(0);
    for (const auto& handle : uIPositionInfos) handle->Show();
}

void UIAdjustButtonPanel::Hide() {
    Time::SetScale(1);
    // The handles save before the event goes out, since the buttons answer it by reading the saved
    // values.
    for (const auto& handle : uIPositionInfos) handle->Hide();
    events::AdjustButton.Emit();
    UIBasePanel::Hide();
}

// Moves and saves the handles only. No `AdjustButton` goes out here, so the buttons can stay
// behind until the panel hides.
void UIAdjustButtonPanel::ResetButtons() {
    for (const auto& handle : uIPositionInfos) handle->ResetPosition();
}

}  // namespace cinnabar

/*
 * Turns touches into stick movement and switches the on-screen buttons as game events ask.
 * InputArea takes the press, places the stick's base and passes the pointer on to the stick, which
 * then also gets the drags and the release. The two button classes just listen from Awake on and
 * swap a picture or an active flag.
 */
#include "core/ui/touch_controls.h"

#include "core/framework/events.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/type.h"
#include "engine/ui/on_screen.h"

namespace cinnabar {
namespace {

/// From the area's pivot.
const Vec2 LOCKED_STICK_POSITION{33, 33};

/// Touch screens report the origin for a finger that they have lost.
bool IsLost(const Pointer& pointer) {
    // The comparison is exact, so (0, 1) still counts as a touch.
    return pointer.position == Vec2{};
}

}  // namespace

void UIInputPanel::Describe(Type<UIInputPanel>& type) {
    type.Base<UIBasePanel>().Field("interactButton", &UIInputPanel::interactButton);
}

void UIInputPanel::Awake() {
    events::NewGame.Listen(this, &UIInputPanel::Show);
    events::ShowInteractButton.Listen(this, [this] { interactButton->SetActive(true); });
    events::HideInteractButton.Listen(this, [this] { interactButton->SetActive(false); });
}

void InputArea::Describe(Type<InputArea>& type) {
    type.Field("background", &InputArea::background).Field("stick", &InputArea::stick);
}

void InputArea::OnPointerDown(const Pointer& pointer) {
    if (IsLost(pointer)) return;
    // A second finger must not pull the base away from the one that holds the stick.
    if (stick->IsHeld()) return;
    if (UIManager::Instance()->lockStick) {
        background->SetLocalPosition(LOCKED_STICK_POSITION);
    } else if (pointer.id != PointerEvent::MOUSE) {
        // The base is a child of this area, so the pointer's position is converted to local space
        // first.
        background->SetLocalPosition(Owner().WorldPose().ToLocal(pointer.position));
    }
    stick->OnPointerDown(pointer);
}

void InputArea::OnDrag(const Pointer& pointer) {
    if (!IsLost(pointer)) stick->OnDrag(pointer);
}

void InputArea::OnPointerUp(const Pointer& pointer) {
    // No check for a lost finger here: its release must still reach the stick, or the stick would
    // stay held.
    stick->OnPointerUp(pointer);
}

void UIMainButtonCtrl::Describe(Type<UIMainButtonCtrl>& type) {
    type.Field("buttonImage", &UIMainButtonCtrl::buttonImage)
        .Field("originalImage", &UIMainButtonCtrl::originalImage)
        .Field("interactionImage", &UIMainButtonCtrl::interactionImage);
}

void UIMainButtonCtrl::Awake() {
    events::ChangeMainButton.Listen(this, [this] { buttonImage->sprite = interactionImage; });
    events::ReturnMainButton.Listen(this, [this] { buttonImage->sprite = originalImage; });
}

}  // namespace cinnabar

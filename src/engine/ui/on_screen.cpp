/*
 * Turns fingers on the screen into control values in Input. A button keeps its control on while
 * its finger count is above zero; a stick follows the first finger down and ignores others until
 * that one lifts. Disabling either one clears its fingers and controls, so nothing stays held.
 */
#include "engine/ui/on_screen.h"

#include "engine/scene/host.h"
#include "engine/scene/type.h"

namespace cinnabar {

void OnScreenButton::Describe(Type<OnScreenButton>& type) {
    type.Base<Pressable>().Field("control", &OnScreenButton::control, "control");
}

void OnScreenButton::OnDisable() {
    SetFingers(0);
}

void OnScreenButton::SetFingers(int count) {
    fingers = count;
    ShowPressed(fingers > 0);
    Input::Get().Set(control, fingers > 0);
}

void OnScreenStick::Describe(Type<OnScreenStick>& type) {
    type.Field("control", &OnScreenStick::control, "control").Field("range", &OnScreenStick::range);
}

void OnScreenStick::OnPointerDown(const Pointer& pointer) {
    if (!finger) finger = pointer.id;
}

void OnScreenStick::OnDrag(const Pointer& pointer) {
    if (finger != pointer.id) return;
    // The scaled range is in screen pixels: at scale 2 and range 60, a drag of 60 pixels to the
    // right tilts by 0.5, which moves the knob 30 units and sets Right to 0.5 and Left to 0.
    const Vec2 tilt = (pointer.position - pointer.pressPosition) / (Owner().Scale().x * range);
    Tilt(Length(tilt) > 1 ? Normalized(tilt) : tilt);
}

void OnScreenStick::OnPointerUp(const Pointer& pointer) {
    if (finger == pointer.id) Release();
}

void OnScreenStick::Release() {
    finger.reset();
    Tilt({});
}

void OnScreenStick::Tilt(Vec2 tilt) {
    Require<RectTransform>()->SetAnchoredPosition(tilt * range);
    Input::Get().Set({{control + "Left", Clamp01(-tilt.x)},
                      {control + "Right", Clamp01(tilt.x)},
                      {control + "Down", Clamp01(-tilt.y)},
                      {control + "Up", Clamp01(tilt.y)}});
}

void DesktopOnly::Awake() {
    if (Host().handheld) Owner().SetActive(false);
}

}  // namespace cinnabar

#pragma once

#include "engine/ui/widgets.h"

namespace cinnabar {

/// Holds a control down for as long as a finger is on it.
class OnScreenButton : public Pressable {
public:
    static void Describe(Type<OnScreenButton>& type);
    void OnDisable() override;
    void OnPointerDown(const Pointer&) override { SetFingers(fingers + 1); }
    void OnPointerUp(const Pointer&) override { SetFingers(std::max(fingers - 1, 0)); }

private:
    void SetFingers(int count);

    std::string control;
    int fingers = 0;
};

/// A knob that follows one finger from where it was pressed, and sets the controls `control` + "Left",
/// "Right", "Down" and "Up". Whoever owns the area around it passes the pointer on.
class OnScreenStick : public Component {
public:
    static void Describe(Type<OnScreenStick>& type);
    void OnDisable() override { Release(); }

    void OnPointerDown(const Pointer& pointer);
    void OnDrag(const Pointer& pointer);
    void OnPointerUp(const Pointer& pointer);
    bool IsHeld() const { return finger.has_value(); }

private:
    void Release();
    void Tilt(Vec2 tilt);

    std::string control;
    /// How far the knob travels, in canvas units.
    float range = 60;
    std::optional<int> finger;
};

/// Its object, a key's name on a button for one, is hidden on a handheld device.
class DesktopOnly : public Component {
public:
    void Awake() override;
};

}  // namespace cinnabar

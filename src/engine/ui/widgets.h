#pragma once

#include "engine/scene/event_list.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace cinnabar {

/// Something that is pressed: its image catches pointers, and while held shows `pressedSprite`, takes
/// `pressedColor`, or else darkens.
class Pressable : public Component, public PointerHandler {
public:
    static void Describe(Type<Pressable>& type);
    void Awake() override;
    void OnDisable() override { ShowPressed(false); }
    void OnPointerDown(const Pointer&) override { ShowPressed(true); }
    void OnPointerUp(const Pointer&) override { ShowPressed(false); }

protected:
    void ShowPressed(bool pressed);

private:
    Ref<Image> image;
    Asset<Sprite> pressedSprite, restingSprite;
    /// Left clear, the resting colour darkens instead: an image that is clear at rest needs one.
    Color pressedColor{0, 0, 0, 0}, restingColor;
    bool isShownPressed = false;
};

class Button : public Pressable {
public:
    static void Describe(Type<Button>& type);
    void OnPointerClick(const Pointer&) override;

    Signal<> clicked;

private:
    EventList onClick;
};

class Toggle;

/// Of the toggles below this object, one is on at a time.
class ToggleGroup : public Component {
public:
    Ref<Toggle> FirstActive() const;
};

class Toggle : public Pressable {
public:
    static void Describe(Type<Toggle>& type);
    void Awake() override;
    void OnPointerClick(const Pointer&) override;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

    Signal<bool> valueChanged;

private:
    bool isOn = false;
    /// Shown while the toggle is on.
    Ref<GameObject> mark;
    EventList onValueChanged;
};

/// A bar whose `fill` stretches over a share of its parent; an interactable one follows the pointer.
class Slider : public Component, public PointerHandler, public DragHandler {
public:
    static void Describe(Type<Slider>& type);
    void Awake() override { SetValue(value); }
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;

    float Value() const { return value; }
    /// Clamped to the range from 0 to the maximum.
    void SetValue(float newValue);
    void SetMaximum(float newMaximum);

    Signal<float> valueChanged;

private:
    Ref<RectTransform> fill;
    float value = 0;
    float maximum = 1;
    bool interactable = false;
};

/// One line of typed text. A click gives it the keyboard; Return submits, and Escape or a press elsewhere
/// gives the keyboard back.
class InputField : public Pressable {
public:
    static void Describe(Type<InputField>& type);
    void Awake() override;
    void OnDisable() override;
    void OnPointerClick(const Pointer&) override { SetFocus(true); }

    bool HasFocus() const { return Input::Get().Typist().Get() == this; }
    void SetFocus(bool focus);
    const std::string& Content() const { return content; }
    void SetContent(std::string text);

    Signal<std::string> submitted;

private:
    void OnKey(const std::string& key);

    Ref<Text> label;
    /// Shown while the field is empty and not being typed in, to say what goes there.
    std::string placeholder;
    std::string content;
};

/// Shows the part of `content` that lies in its own box, and scrolls it up and down by drag or wheel.
class ScrollView : public Component, public DragHandler {
public:
    static void Describe(Type<ScrollView>& type);
    void Awake() override;
    void OnDrag(const Pointer& pointer) override { ScrollBy(pointer.delta.y / Owner().Scale().y); }

private:
    void ScrollBy(float distance);

    /// Anchored to the top.
    Ref<RectTransform> content;
};

}  // namespace cinnabar

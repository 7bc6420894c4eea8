/*
 * Turns pointer, wheel and key events into widget state and signals. Pressable supplies the held
 * look; subclasses that override its Awake call it first, as it finds the image that ShowPressed
 * changes. Setters such as SetOn and SetValue are shared by input and by calls from code, so both
 * update the visuals and signal listeners alike.
 */
#include "engine/ui/widgets.h"

#include "engine/scene/type.h"
#include "engine/ui/canvas.h"

namespace cinnabar {
namespace {

constexpr float WHEEL_STEP = 80;

bool IsUnder(const GameObject& object, Vec2 screenPoint) {
    const auto hit = Canvases::Get().At(screenPoint);
    return hit && hit->IsWithin(object);
}

}  // namespace

void Pressable::Describe(Type<Pressable>& type) {
    type.Field("pressedSprite", &Pressable::pressedSprite).Field("pressedColor", &Pressable::pressedColor);
}

void Pressable::Awake() {
    image = Require<Image>();
    image->raycastTarget = true;
}

void Pressable::ShowPressed(bool pressed) {
    // A repeated press must stop here: it would otherwise store the pressed look as the resting
    // one, and a release could not restore it.
    if (isShownPressed == pressed) return;
    isShownPressed = pressed;
    if (pressedSprite) {
        if (pressed) restingSprite = image->sprite;
        image->sprite = pressed ? pressedSprite : restingSprite;
    } else {
        if (pressed) restingColor = image->color;
        const Color held = pressedColor.a > 0 ? pressedColor : restingColor * HELD_SHADE;
        image->color = pressed ? held : restingColor;
    }
}

void Button::Describe(Type<Button>& type) {
    type.Base<Pressable>().Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const Pointer&) {
    onClick.Invoke();
    clicked.Emit();
}

Ref<Toggle> ToggleGroup::FirstActive() const {
    for (const auto& toggle : Owner().GetAllInChildren<Toggle>()) {
        if (toggle->IsOn()) return toggle;
    }
    return {};
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Pressable>()
        .Field("isOn", &Toggle::isOn)
        .Field("mark", &Toggle::mark)
        .Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::Awake() {
    Pressable::Awake();
    if (mark) mark->SetActive(isOn);
}

void Toggle::OnPointerClick(const Pointer&) {
    // Inside a group a click can only switch on, so clicking the toggle that is already on changes
    // nothing; outside one it flips.
    SetOn(!isOn || Owner().GetInParents<ToggleGroup>());
}

void Toggle::SetOn(bool on) {
    if (isOn == on) return;
    isOn = on;
    // As isOn is already set, the call to itself returns at once, and the others get false, which
    // skips this loop. They signal their change before this toggle does.
    if (const auto group = Owner().GetInParents<ToggleGroup>(); group && on) {
        for (const auto& other : group->Owner().GetAllInChildren<Toggle>()) other->SetOn(other.Get() == this);
    }
    if (mark) mark->SetActive(on);
    onValueChanged.Invoke();
    valueChanged.Emit(on);
}

void Slider::Describe(Type<Slider>& type) {
    type.Field("fill", &Slider::fill)
        .Field("value", &Slider::value)
        .Field("maximum", &Slider::maximum)
        .Field("interactable", &Slider::interactable);
}

void Slider::OnDrag(const Pointer& pointer) {
    const Rect track = Require<RectTransform>()->ScreenBox();
    // With a track from 100 to 300 and a maximum of 10, a pointer at 250 gives 10 * 150 / 200 =
    // 7.5; SetValue clamps what lies beyond the ends.
    if (interactable) SetValue(maximum * (pointer.position.x - track.min.x) / track.Size().x);
}

void Slider::SetValue(float newValue) {
    const float old = value;
    value = Clamp(newValue, 0, maximum);
    fill->anchor = {};
    fill->stretch = {maximum > 0 ? value / maximum : 0, 1};
    fill->Refresh();
    if (value != old) valueChanged.Emit(value);
}

void Slider::SetMaximum(float newMaximum) {
    maximum = newMaximum;
    // Clamps the value to the new maximum, and redraws the fill even when the value stays: 5 of 10
    // filled half, 5 of 20 fills a quarter.
    SetValue(value);
}

void InputField::Describe(Type<InputField>& type) {
    type.Base<Pressable>().Field("label", &InputField::label).Field("placeholder", &InputField::placeholder);
}

void InputField::Awake() {
    Pressable::Awake();
    Input& input = Input::Get();
    input.keyPressed.Add(this, &InputField::OnKey);
    input.typed.Add(this, [this](const std::string& text) {
        if (HasFocus()) SetContent(content + text);
    });
    input.pointer.Add(this, [this](const PointerEvent& event) {
        if (HasFocus() && event.kind == PointerEvent::Kind::Down && !IsUnder(Owner(), event.position))
            SetFocus(false);
    });
    SetContent(content);
}

void InputField::OnDisable() {
    Pressable::OnDisable();
    SetFocus(false);
}

void InputField::SetFocus(bool focus) {
    if (focus != HasFocus()) Input::Get().SetTypist(focus ? this : nullptr);
    // Runs even when the focus stays the same, as OnKey relies on it to redraw the label after a
    // Backspace.
    SetContent(content);
}

void InputField::SetContent(std::string text) {
    content = std::move(text);
    label->text = HasFocus() ? content + "|" : content.empty() ? placeholder : content;
}

void InputField::OnKey(const std::string& key) {
    if (!HasFocus()) return;
    if (key == "Backspace") PopCharacter(content);
    SetFocus(key != "Escape");
    // Return submits without giving up the focus. Listeners get a copy, so they may replace the
    // content meanwhile.
    if (key == "Return") submitted.Emit(std::string(content));
}

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content);
}

void ScrollView::Awake() {
    Input::Get().wheel.Add(this, [this](float steps) {
        if (IsUnder(Owner(), Input::Get().PointerPosition())) ScrollBy(-steps * WHEEL_STEP);
    });
}

void ScrollView::ScrollBy(float distance) {
    // Content 900 high in a view of 600 hides 300, so its position runs from 0 to 300; content
    // that fits is held at 0.
    const float hidden = std::fmax(content->Box().Size().y - Require<RectTransform>()->Box().Size().y, 0);
    const Vec2 position = content->AnchoredPosition();
    content->SetAnchoredPosition({position.x, Clamp(position.y + distance, 0, hidden)});
}

}  // namespace cinnabar

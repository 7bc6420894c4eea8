#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/signal.h"
#include "engine/scene/system.h"

#include <map>
#include <variant>

namespace cinnabar {

/// A control has a new value: 0 or 1 for a button, anything between for a stick's direction or a trigger.
/// Controls are named "Key/Space", "Pad/a", "Pad/leftx+", "Mouse/Right", "Pointer/Press" (any finger, or the
/// left mouse button) and "Screen/..." (what on-screen controls set).
struct ControlEvent {
    std::string control;
    float value;
};

/// A finger, or the mouse with its left button. Positions are pixels from the bottom left.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    static constexpr int MOUSE = -1;

    Kind kind;
    int id;
    Vec2 position;
};

struct TextEvent {
    std::string text;
};

struct WheelEvent {
    float steps;
};

/// Everything that is held is let go.
struct FocusLostEvent {};

using InputEvent = std::variant<ControlEvent, PointerEvent, TextEvent, WheelEvent, FocusLostEvent>;

/// The state of all controls. Events are queued, and take effect one by one at the start of the next frame.
class Input : public Service<Input> {
public:
    static bool IsControl(std::string_view name);

    void Push(InputEvent event);
    void Run(Phase phase) override;

    /// Changes a control at once.
    void Set(const std::string& control, float value) { Set({{control, value}}); }
    /// Changes several together, so that no action sees a stick half moved.
    void Set(std::initializer_list<ControlEvent> changes);
    float Value(std::string_view control) const;
    /// Of the pointer that was last heard of.
    Vec2 PointerPosition() const { return pointerPosition; }
    /// While `typist` is set, keys and text go to `typed` and `keyPressed` only, and press no control.
    void SetTypist(Ref<Object> newTypist);
    Ref<Object> Typist() const { return typist; }

    Signal<> controlsChanged;
    Signal<PointerEvent> pointer;
    Signal<float> wheel;
    Signal<std::string> typed;
    /// With the key's name, such as "Return"; also when a held key repeats.
    Signal<std::string> keyPressed;

private:
    void Handle(const ControlEvent& event);
    void Handle(const PointerEvent& event);
    void Handle(const TextEvent& event);
    void Handle(const WheelEvent& event) { wheel.Emit(event.steps); }
    void Handle(const FocusLostEvent& event);
    void Release(std::string_view prefix);

    std::vector<InputEvent> queue;
    std::map<std::string, float, std::less<>> controls;
    std::map<int, Vec2> heldPointers;
    Vec2 pointerPosition{};
    Ref<Object> typist;
};

}  // namespace cinnabar

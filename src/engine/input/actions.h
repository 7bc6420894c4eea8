#pragma once

#include "engine/scene/component.h"
#include "engine/scene/read.h"
#include "engine/scene/signal.h"

namespace cinnabar {

/// The controls of an action: `press` for a button, the four directions for a stick, or the pointer's place.
struct InputBindings {
    static void Describe(Type<InputBindings>& type);

    std::vector<std::string> press, left, right, down, up;
    bool pointerPosition = false;
};

/// Something the player can do, whatever it is bound to. Switched off, it reads as let go.
class InputAction : public Object {
public:
    InputAction(std::string name, InputBindings bindings)
        : name(std::move(name)), bindings(std::move(bindings)) {}

    float Value() const { return Length(value); }
    /// At most 1 long for a stick.
    Vec2 Vector() const;
    bool IsPressed() const { return Value() > 0; }
    /// Counts up with every press, so that one that is let go within a frame is not missed.
    int Presses() const { return presses; }

    bool Enabled() const { return enabled; }
    void Enable();
    void Disable();

    /// A button went down, or a stick has a new direction. A button that was already held when it was
    /// switched on reads as pressed, but has not performed.
    Signal<> performed;
    Signal<> canceled;

private:
    friend class PlayerInput;
    void Refresh(bool byControl);
    Vec2 ReadControls() const;

    std::string name;
    InputBindings bindings;
    Vec2 value{};
    int presses = 0;
    bool enabled = true;
    bool suspended = false;
};

/// A player's named actions.
class PlayerInput : public Component {
public:
    static void Describe(Type<PlayerInput>& type);
    void OnLoaded() override;
    void Awake() override;

    /// Throws on an unknown name.
    Ref<InputAction> Action(std::string_view name) const;
    /// Switches all actions off and on together; each one's own switch stays as it is.
    void DeactivateInput() { SetSuspended(true); }
    void ActivateInput() { SetSuspended(false); }
    bool IsActive() const { return active; }

private:
    void SetSuspended(bool suspended);

    Named<InputBindings> bindings;
    std::vector<std::unique_ptr<InputAction>> actions;
    bool active = true;
};

}  // namespace cinnabar

#pragma once

#include "engine/input/actions.h"

namespace cinnabar {

/// A button as a movement state sees it.
class ButtonAction {
public:
    /// Whether it went down for this step.
    bool Started() const { return sinceStart == 0; }
    float StartedElapsedTime() const { return sinceStart; }
    /// Once before every step. `pressedMeanwhile` tells of a press that `value` may not show any more.
    void Advance(float dt, bool pressedMeanwhile = false);

    /// Whether it is held.
    bool value = false;

private:
    bool wasHeld = false;
    float sinceStart = INFINITY;
};

struct CharacterActions {
    Vec2 movement{};
    ButtonAction jump, run, dash, crouch;
};

/// What a character wants to do. As it is, it leaves that to whoever writes its actions, such as tree tasks.
class CharacterBrain : public Component {
public:
    /// The state controller calls this before every step.
    virtual void UpdateActions(float dt);

    CharacterActions characterActions;
};

/// Takes the actions from a player's "Movement", "Jump" and "Dash"; holding down is crouching.
class HumanBrain : public CharacterBrain {
public:
    static void Describe(Type<HumanBrain>& type);
    void Awake() override;
    void Update() override;
    void UpdateActions(float dt) override;

private:
    struct Source {
        Ref<InputAction> action;
        int seenPresses = 0;

        bool TakePress() {
            const int presses = action->Presses();
            const bool isNew = seenPresses != presses;
            seenPresses = presses;
            return isNew;
        }
    };

    Ref<PlayerInput> input;
    Ref<InputAction> movement;
    Source jump, dash;
};

}  // namespace cinnabar

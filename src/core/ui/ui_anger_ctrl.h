#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

class Animator;

/// The rage gauge: every talisman drawn adds a step, and the sixth starts a rage that runs it down again.
class UIAngerCtrl : public Component {
public:
    static void Describe(Type<UIAngerCtrl>& type);
    void Awake() override;

private:
    void InitializeAnger();
    void UpdateAngerStates();
    Routine Rage();

    /// With the states "Normal" and "On"; with one state for each step, "0" to "6".
    Ref<Animator> avatarBg, states;
    float angerDuration = 10;
    int currentState = 0;
    bool isDuringAnger = false;
};

}  // namespace cinnabar

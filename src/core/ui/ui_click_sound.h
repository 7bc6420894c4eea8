#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

/// Plays a sound each time the button on its object is clicked, so that no tap on the interface goes unheard.
class UIClickSound : public Component {
public:
    UIClickSound();
    static void Describe(Type<UIClickSound>& type);
    void Awake() override;

private:
    std::string sound;
};

}  // namespace cinnabar

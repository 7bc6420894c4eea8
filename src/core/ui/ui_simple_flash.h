#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

/// Shows its object's image as a white shape for a moment.
class UISimpleFlash : public Component {
public:
    static void Describe(Type<UISimpleFlash>& type);
    /// A flash that is running starts over.
    void Flash();

private:
    Routine FlashRoutine();

    float duration = 0.1f;
};

}  // namespace cinnabar

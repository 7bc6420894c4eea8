#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace cinnabar {

/// Looks straight down every frame, until told to stop, and sets `touch` on finding ground. Its reader clears
/// it.
class GroundDetction : public Component {
public:
    static void Describe(Type<GroundDetction>& type);
    void Update() override;

    bool touch = false;
    bool stop = false;

private:
    float dis = 1;
    LayerMask targetLayer;
};

}  // namespace cinnabar

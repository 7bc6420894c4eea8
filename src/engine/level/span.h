#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

/// Spreads a template of one cell over a rectangle of cells, to the right and upwards: the sprites on and
/// below its object repeat, and the box colliders grow.
class Span : public Component {
public:
    static void Describe(Type<Span>& type);
    void OnLoaded() override;

    Vec2 size{1, 1};
};

}  // namespace cinnabar

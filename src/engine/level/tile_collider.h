#pragma once

#include "engine/physics/collider.h"

namespace cinnabar {

/// The solid blocks of the `Tiles` above it or, when `oneWay`, the tops of its platforms. Each stretch of
/// floor is the top of a single box, so nothing that slides along it meets a seam.
class TileCollider : public Collider {
public:
    static void Describe(Type<TileCollider>& type);
    std::vector<Shape> Shapes() const override;
};

}  // namespace cinnabar

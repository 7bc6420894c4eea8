#pragma once

#include "engine/render/renderer.h"

namespace cinnabar {

/// Draws the blocks and platforms of the `Tiles` above it in one flat colour, for a map.
class TileSilhouette : public Renderer {
public:
    static void Describe(Type<TileSilhouette>& type);
    void Draw(const View& view) const override;
};

}  // namespace cinnabar

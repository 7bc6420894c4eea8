#pragma once

#include "engine/render/renderer.h"

namespace cinnabar {

/// Covers whatever a wide view shows outside the camera's rooms.
class Bedrock : public Renderer {
public:
    static void Describe(Type<Bedrock>& type);
    void Draw(const View& view) const override;
};

}  // namespace cinnabar

#pragma once

#include "engine/render/camera.h"
#include "engine/scene/signal.h"

namespace cinnabar {

/// Draws the world. Drawing changes nothing in it, so a run is the same with and without a picture.
class Graphics : public Service<Graphics> {
public:
    void Draw(Painter& painter);

    /// After all cameras, for the interface.
    Signal<Painter*> overlay;
    /// What the window should do; it looks at these every frame.
    bool fullScreen = false;
    Asset<Sprite> cursor;
    bool cursorVisible = true;

private:
    friend class Camera;
    friend class Renderer;
    void Film(const Camera& camera, Painter& painter);

    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    Asset<Texture> unfiltered;
};

}  // namespace cinnabar

#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/layers.h"

namespace cinnabar {

/// Draws the objects on its layers, centred on its own position, onto the screen or into a texture.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);
    void OnEnable() override;
    void OnDisable() override;

    /// Of the screen or the target, in pixels.
    Vec2 PictureSize() const;
    Rect Visible() const;
    Pose WorldToPicture() const;
    Vec2 ScreenToWorld(Vec2 pixel) const { return WorldToPicture().ToLocal(pixel); }
    Vec2 WorldToScreen(Vec2 point) const { return WorldToPicture().ToWorld(point); }

    /// Half the height of the view, in units.
    float size = 9;
    LayerMask layers = LayerMask::All();
    /// A see-through background leaves on the screen what cameras of lower `depth` drew.
    Color background = Color::Black();
    int depth = 0;
    Asset<Texture> target;
    /// When set, the camera's picture reaches the screen only through this.
    std::function<void(Painter&, const Texture& picture)> filter;
};

}  // namespace cinnabar

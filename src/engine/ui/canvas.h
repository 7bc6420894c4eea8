#pragma once

#include "engine/render/camera.h"
#include "engine/scene/signal.h"
#include "engine/scene/system.h"
#include "engine/ui/graphic.h"

namespace cinnabar {

/// The root of a piece of interface: a box over the whole screen, scaled from a reference size.
class Canvas : public Component {
public:
    static void Describe(Type<Canvas>& type);
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// 0 scales with the screen's width, 1 with its height.
    void SetMatch(float newMatch);

    /// The screen has changed its size, and the canvas has followed.
    Signal<> resized;

    /// The camera whose picture lies beneath the canvas, and the layers of what its see-through parts must
    /// leave in sight there.
    Ref<Camera> worldCamera;
    LayerMask inSight;

private:
    friend class Canvases;
    void Fit();

    Vec2 referenceSize{1920, 1080};
    float match = 1;
    /// Higher ones are drawn on top.
    int order = 0;
    Vec2 fittedScreen{};
};

/// A graphic as the canvases draw it: its box on the screen, and the share of its own opacity that the
/// groups and see-through parts above it leave.
struct DrawnGraphic {
    const Graphic* graphic;
    Rect screenBox;
    float opacity;
};

/// Every graphic at or below `object` that is drawn at all, back to front.
std::vector<DrawnGraphic> DrawnBelow(const GameObject& object);

/// Draws the canvases, and finds what lies under a pointer.
class Canvases : public Service<Canvases> {
public:
    Canvases();
    /// The topmost object there that catches pointers: fingers, or the mouse.
    Ref<GameObject> At(Vec2 screenPoint, bool isMouse = false) const;

private:
    friend class Canvas;
    void Draw(Painter* painter) const;

    std::vector<Canvas*> canvases;
};

}  // namespace cinnabar

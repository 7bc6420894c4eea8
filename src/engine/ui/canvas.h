#pragma once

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

private:
    friend class Canvases;
    void Fit();

    Vec2 referenceSize{1920, 1080};
    float match = 1;
    /// Higher ones are drawn on top.
    int order = 0;
    Vec2 fittedScreen{};
};

/// Draws the canvases, and finds what lies under a pointer.
class Canvases : public Service<Canvases> {
public:
    Canvases();
    /// The topmost object there that catches pointers.
    Ref<GameObject> At(Vec2 screenPoint) const;

private:
    friend class Canvas;
    void Draw(Painter* painter) const;

    std::vector<Canvas*> canvases;
};

}  // namespace cinnabar

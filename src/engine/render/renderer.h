#pragma once

#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace cinnabar {

/// What one camera shows, while it is being drawn.
struct View {
    /// Where a pose in the world stands on the picture.
    Pose ToPicture(const Pose& pose) const { return worldToPicture.ToWorld(pose); }

    Painter& painter;
    Rect visible;
    Pose worldToPicture;
};

/// A sorting layer, which content names.
struct SortingLayer {
    SortingLayer(std::string_view name = "Default");
    void ReadFrom(const Value& value, const ReadContext&) { *this = SortingLayer(value.AsString()); }

    int rank;
};

/// Something that cameras draw: by sorting layer, then by `order`, then in the order of switching on.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);
    void OnEnable() override;
    void OnDisable() override;
    virtual void Draw(const View& view) const = 0;

    SortingLayer sortingLayer;
    int order = 0;
    Color color;
    bool additive = false;
};

}  // namespace cinnabar

#pragma once

#include "engine/scene/component.h"
#include "engine/scene/read.h"

namespace cinnabar {

/// A box of the interface. It is tied to its parent's box by anchors, 0 to 1 from the bottom left; the
/// object's `position` in content is the distance of its pivot from there. Its world pose is in screen
/// pixels.
class RectTransform : public Component {
public:
    static void Describe(Type<RectTransform>& type);
    void OnEnable() override { Refresh(); }
    void OnParentChanged() override { Refresh(); }
    void OnFieldsChanged() override { Refresh(); }

    /// Around the pivot, in the object's own units.
    const Rect& Box() const { return box; }
    Rect ScreenBox() const { return Owner().WorldPose().Enclose(box); }
    Vec2 AnchoredPosition() const { return Owner().LocalPosition() - anchorPoint; }
    void SetAnchoredPosition(Vec2 position) { Owner().SetLocalPosition(anchorPoint + position); }
    void SetSize(Vec2 newSize);
    /// Lays this box and those below it out again; call it after writing the fields.
    void Refresh();

    Vec2 anchor{0.5f, 0.5f};
    /// How much of the parent's box, from `anchor` on, is added to `size`.
    Vec2 stretch{};
    /// By default the anchor itself, and the middle where the box stretches.
    std::optional<Vec2> pivot;
    Vec2 size{};
    /// Short for stretching over the whole parent.
    bool fill = false;

private:
    Rect box;
    Vec2 anchorPoint{};
};

/// Places the active children in rows, and grows downwards to hold them.
class GridLayout : public Component {
public:
    static void Describe(Type<GridLayout>& type);
    void LateUpdate() override;

private:
    /// From one child to the next, across and down.
    Vec2 step{100, 100};
    int columns = 100;
    /// Boxes below the grid, moved down by every row after the first, so that more rows push them instead of
    /// covering them.
    std::vector<Ref<RectTransform>> pushes;
    float pushedBy = 0;
    std::vector<Ref<GameObject>> arranged;
};

}  // namespace cinnabar

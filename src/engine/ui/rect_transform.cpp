/*
 * Computes interface boxes from their parents' boxes, and places grid children in rows. Refresh
 * works from the top down, since a box needs its parent's finished one. GridLayout first resizes
 * its own box through SetSize, then places children inside the result.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/type.h"

#include <algorithm>

namespace cinnabar {

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchor", &RectTransform::anchor)
        .Field("stretch", &RectTransform::stretch)
        .Field("pivot", &RectTransform::pivot)
        .Field("size", &RectTransform::size)
        .Field("fill", &RectTransform::fill);
}

void RectTransform::SetSize(Vec2 newSize) {
    if (size != newSize) {
        size = newSize;
        Refresh();
    }
}

void RectTransform::Refresh() {
    const auto parent = Owner().Parent() ? Owner().Parent()->Get<RectTransform>() : nullptr;
    const Rect outer = parent ? parent->box : Rect{};
    const Vec2 from = fill ? Vec2{} : anchor, span = fill ? Vec2{1, 1} : stretch;
    const Vec2 origin = pivot.value_or(Vec2{span.x > 0 ? 0.5f : from.x, span.y > 0 ? 0.5f : from.y});

    // With a parent 200 wide, size 10 and stretch 0.5, the width is 110; a pivot in the middle
    // makes the box run from -55 to 55.
    const Vec2 fullSize = size + outer.Size() * span;
    box = {-fullSize * origin, fullSize * (1.f - origin)};
    // Has to be read before anchorPoint changes, so that the distance from the anchor survives the
    // new layout.
    const Vec2 anchored = AnchoredPosition();
    anchorPoint = outer.min + outer.Size() * (from + span * origin);
    SetAnchoredPosition(anchored);

    for (int i = 0; i < Owner().ChildCount(); ++i) {
        if (const auto child = Owner().Child(i)->Get<RectTransform>()) child->Refresh();
    }
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Field("step", &GridLayout::step)
        .Field("columns", &GridLayout::columns)
        .Field("pushes", &GridLayout::pushes);
}

void GridLayout::LateUpdate() {
    auto shown = Owner().Children();
    std::erase_if(shown, [](const auto& child) { return !child->ActiveSelf(); });
    if (shown == arranged) return;
    arranged = std::move(shown);

    const int count = static_cast<int>(arranged.size()), across = std::max(columns, 1);
    // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (count + across - 1) / across;
    const auto rect = Require<RectTransform>();
    rect->SetSize({rect->size.x, step.y * rows});
    const Vec2 topLeft{rect->Box().min.x, rect->Box().max.y};
    for (int i = 0; i < count; ++i) {
        const int row = i / across, column = i % across;
        arranged[i]->SetLocalPosition(topLeft + Vec2(column + 0.5f, -(row + 0.5f)) * step);
    }
    // Boxes move only by the difference from the last push: with a step of 100, going from 3 rows
    // to 1 takes it from 200 to 0 and lifts them by 200.
    const float push = step.y * static_cast<float>(std::max(rows - 1, 0));
    for (const auto& pushed : pushes)
        pushed->SetAnchoredPosition(pushed->AnchoredPosition() - Vec2(0, push - pushedBy));
    pushedBy = push;
}

}  // namespace cinnabar

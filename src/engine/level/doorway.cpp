/*
 * Turns the side of a doorway into a direction, and from that finds the cells that close its
 * opening.
 */
#include "engine/level/doorway.h"

#include "engine/scene/type.h"

namespace cinnabar {

Vec2 Outwards(Side side) {
    static const std::array<Vec2, 4> directions{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    return directions[static_cast<std::size_t>(side)];
}

void Doorway::Describe(Type<Doorway>& type) {
    type.Field("side", &Doorway::side).Field("width", &Doorway::width).Field("depth", &Doorway::depth);
}

Rect Doorway::Opening() const {
    const Vec2 out = Outwards(side), along(std::abs(out.y), std::abs(out.x));
    // For `Side::Right` at (10, 2), width 4 and depth 1, this is (9, 6): the wall lies inwards of
    // the edge.
    const Vec2 farCorner = Position() + along * width - out * depth;
    return Rect{Position(), Position()}.Joined({farCorner, farCorner});
}

}  // namespace cinnabar

#pragma once

#include "engine/scene/component.h"

#include <array>

namespace cinnabar {

enum class Side { Left, Right, Down, Up };
constexpr auto NamesOf(Side) {
    return std::array{"Left", "Right", "Down", "Up"};
}
/// The unit vector out of a room through that side.
Vec2 Outwards(Side side);

/// An opening at which the generator may join another tile. It stands on its tile's edge, at the lower or the
/// left end of the opening. Unused, it is walled up and destroyed with all below it.
class Doorway : public Component {
public:
    static void Describe(Type<Doorway>& type);
    /// The cells that walling up fills, in the world.
    Rect Opening() const;

    Side side = Side::Left;
    /// The tile on the other side.
    Ref<GameObject> leadsTo;

private:
    float width = 4;
    /// How thick the wall is.
    float depth = 1;
};

}  // namespace cinnabar

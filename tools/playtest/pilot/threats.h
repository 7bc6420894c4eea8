#pragma once

#include "engine/scene/game_object.h"

namespace cinnabar {

class Collider;

/// What a watchful player would see coming: attacks in flight, and the ground before a monster that winds up.
class Threats {
public:
    /// Once a frame; speeds are taken from one look to the next.
    void Look(Vec2 around);
    bool Empty() const { return threats.empty(); }
    /// Whether `body` would be hit there, that many frames from now.
    bool Hits(const Rect& body, int frames) const;

private:
    struct Threat {
        Ref<Collider> source;
        Rect area;
        /// In units a frame.
        Vec2 velocity{};
    };

    std::vector<Threat> threats;
};

}  // namespace cinnabar

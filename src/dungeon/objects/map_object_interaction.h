#pragma once

#include "engine/scene/component.h"

#include <array>

namespace cinnabar {

class ParticleSystem;

enum class InteractionType { StaticObject, Box, CanHit };
constexpr auto NamesOf(InteractionType) {
    return std::array{"StaticObject", "Box", "CanHit"};
}

/// Something breakable, tagged "MapObject". A box adds its damage up and may leave a drop; anything else
/// breaks only under a single hit as great as its `hp`.
class MapObjectInteraction : public Component {
public:
    static void Describe(Type<MapObjectInteraction>& type);

    void MapObjectGetHit(float damage);
    void MapObjectGetDestroyed() { Destroy(Owner()); }

private:
    void Break();

    InteractionType interactionType = InteractionType::StaticObject;
    float hp = -1;
    float dropRate = 0;
    /// The splinters; without them the broken object stays, unseen.
    Ref<ParticleSystem> particle;
    bool isBroken = false;
};

}  // namespace cinnabar

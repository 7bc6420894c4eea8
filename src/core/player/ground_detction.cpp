/*
 * Each ray hit is OR-ed into `touch`, so a frame that finds no ground leaves an earlier true
 * standing.
 */
#include "core/player/ground_detction.h"

#include "engine/physics/physics.h"
#include "engine/scene/type.h"

namespace cinnabar {

void GroundDetction::Describe(Type<GroundDetction>& type) {
    type.Field("dis", &GroundDetction::dis).Field("targetLayer", &GroundDetction::targetLayer);
}

void GroundDetction::Update() {
    if (stop) return;
    for (const auto& hit : Physics::RaycastAll(Position(), {0, -1}, dis, targetLayer))
        touch |= hit.collider->HasTag("Ground");
}

}  // namespace cinnabar

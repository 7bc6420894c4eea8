/*
 * Stretches sprites and box colliders when the object loads.
 */
#include "engine/level/span.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

namespace cinnabar {

void Span::Describe(Type<Span>& type) {
    type.Field("size", &Span::size);
}

void Span::OnLoaded() {
    for (const auto& renderer : Owner().GetAllInChildren<SpriteRenderer>()) renderer->repeat = size;
    for (const auto& box : Owner().GetAllInChildren<BoxCollider>()) {
        // With `size` (4, 1), a unit box becomes 4 wide and shifts by 1.5, so its left edge stays.
        box->size += size - 1.f;
        box->offset += (size - 1.f) * 0.5f;
    }
}

}  // namespace cinnabar

/*
 * Draws sprites in the world, singly, repeated or as a fading trail. Both renderers end in
 * DrawSprite, which turns pixels into units. A trail copies its source's DrawnPose, so its copies
 * keep the flips and the place of that moment.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/type.h"

namespace cinnabar {

void DrawSprite(const View& view, const Sprite& sprite, const Pose& pose, const Paint& paint) {
    Pose placed = view.ToPicture(pose);
    // The extent is in pixels: at scale 1, a sprite 32 pixels wide has to cover 2 units.
    placed.scale /= PIXELS_PER_UNIT;
    view.painter.Draw(*sprite.texture, sprite.area, sprite.Extent(), placed, paint);
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("repeat", &SpriteRenderer::repeat);
}

void SpriteRenderer::Draw(const View& view) const {
    if (!sprite) return;
    const Pose pose = DrawnPose();
    const auto drawAll = [&](const Paint& paint) {
        for (int row = 0; row < repeat.y; ++row) {
            for (int column = 0; column < repeat.x; ++column) {
                DrawSprite(view, *sprite, pose.ToWorld(Pose{Vec2(column, row) * SpriteSize()}), paint);
            }
        }
    };
    // A flash that is not opaque is laid over the sprite, whose colours show through it.
    if (!flash || flash->a < 1) drawAll({color, additive});
    // Multiplying the alphas lets the flash fade together with the renderer's own colour.
    if (flash) drawAll({flash->WithAlpha(flash->a * color.a), additive, true});
}

Pose SpriteRenderer::DrawnPose() const {
    Pose pose = Owner().WorldPose();
    pose.scale *= Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
    return pose;
}

void SpriteTrail::Describe(Type<SpriteTrail>& type) {
    type.Base<Renderer>()
        .Field("source", &SpriteTrail::source)
        .Field("duration", &SpriteTrail::duration)
        .Field("spacing", &SpriteTrail::spacing)
        .Field("lifetime", &SpriteTrail::lifetime)
        .Method("Play", &SpriteTrail::Play);
}

// Copies lie oldest first and share one lifetime, so expired ones are at the front. They are
// dropped before `until` is looked at, so that the last copies still go once the trail has ended.
void SpriteTrail::LateUpdate() {
    while (!copies.empty() && Time::Now() > copies.front().born + lifetime) copies.pop_front();
    if (until.Passed()) return;
    if (!source->sprite) return;
    // A source that stands still leaves one copy at a time, as the next waits for distance or for
    // an empty queue.
    if (copies.empty() || Distance(copies.back().pose.position, source->Position()) >= spacing) {
        copies.push_back({source->sprite, source->DrawnPose(), Time::Now()});
    }
}

void SpriteTrail::Draw(const View& view) const {
    for (const Copy& copy : copies) {
        // With a lifetime of 0.25, a copy of age 0.1 keeps 0.6 of its alpha.
        const float left = 1 - (Time::Now() - copy.born) / lifetime;
        DrawSprite(view, *copy.sprite, copy.pose, {color.WithAlpha(color.a * left), additive, true});
    }
}

}  // namespace cinnabar

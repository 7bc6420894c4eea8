/*
 * Draws each frame camera by camera in order of depth, then lets the interface draw over them
 * through `overlay`. Every camera films the renderers on its layers, sorted back to front, onto
 * the screen, into its own target or, when it has a filter, into a shared texture. Also registers
 * the types of the render module.
 */
#include "engine/render/graphics.h"

#include "engine/modules.h"
#include "engine/render/font.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/scene/registry.h"

#include <algorithm>

namespace cinnabar {

void Graphics::Draw(Painter& painter) {
    // The sort is stable, so cameras of equal depth keep their order from frame to frame.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    painter.SetTarget(nullptr);
    painter.Clear(Color::Black());
    for (const Camera* camera : cameras) {
        const bool isFiltered = camera->filter && !camera->target;
        // Filtered cameras have no target, so their pictures all have the screen's size and one
        // texture serves them in turn.
        if (isFiltered && (!unfiltered || unfiltered->Size() != camera->PictureSize())) {
            unfiltered = Texture::Target(camera->PictureSize());
        }
        const Texture* target = isFiltered ? unfiltered.get() : camera->target.get();
        painter.SetTarget(target);
        // A texture is cleared even to a see-through colour, or the last picture would remain in
        // it.
        if (target || camera->background.a > 0) painter.Clear(camera->background);
        Film(*camera, painter);
        // The filter reads `unfiltered`, which therefore must no longer be the target.
        painter.SetTarget(nullptr);
        if (isFiltered) camera->filter(painter, *unfiltered);
    }
    overlay.Emit(&painter);
}

void Graphics::Film(const Camera& camera, Painter& painter) {
    std::vector<const Renderer*> seen;
    for (const Renderer* renderer : renderers) {
        if (camera.layers.Contains(renderer->Owner().Layer())) seen.push_back(renderer);
    }
    // Layer rank decides first, then order: rank 1 with order 5 lies behind rank 2 with order 0.
    std::ranges::stable_sort(seen, {},
                             [](const Renderer* r) { return std::pair(r->sortingLayer.rank, r->order); });
    const View view{painter, camera.Visible(), camera.WorldToPicture()};
    for (const Renderer* renderer : seen) Guarded(*renderer, [&] { renderer->Draw(view); });
}

void RegisterRender(Registry& registry) {
    registry.AddSystem<Graphics>()
        .AddSystem<Font>()
        .AddAsset<Texture>("Texture", Texture::Open)
        .AddAsset<Sprite>("Sprite", Sprite::Open)
        .AddAsset<SpriteSheet>("SpriteSheet")
        .AddAsset<TileGrid>("TileGrid", TileGrid::Open)
        .AddVocabulary("sprite", [](std::string_view key, auto) { return Assets::Exists<Sprite>(key); })
        .Add<Camera>("Camera")
        .Add<SpriteRenderer>("SpriteRenderer")
        .Add<TextRenderer>("TextRenderer")
        .Add<LineRenderer>("LineRenderer")
        .Add<BrushLine>("BrushLine")
        .Add<TrailRenderer>("TrailRenderer")
        .Add<SpriteTrail>("SpriteTrail")
        .Add<ParticleSystem>("ParticleSystem")
        .Add<Tiles>("Tiles")
        .Add<TileMap>("TileMap");
}

}  // namespace cinnabar

/*
 * Hands one grid and theme to the tile maps below a Tiles, and chooses each cell's pictures ahead
 * of drawing. On loading, TileMap fetches both, and Dress decides by the neighbours which clips
 * Add puts into a cell; Draw only walks the cells in view. WallUp swaps the grid and then notifies
 * maps and colliders, since each TileMap holds a pointer of its own.
 */
#include "engine/render/tile_map.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"

#include <algorithm>

namespace cinnabar {

void Tiles::Describe(Type<Tiles>& type) {
    type.Field("map", &Tiles::map).Field("theme", &Tiles::theme);
}

void Tiles::OnLoaded() {
    if (map && theme) return;
    // Those who draw or measure the map need not look out for a faulty one.
    map = std::make_shared<TileGrid>();
    throw ContentError("expected a map and a theme");
}

void Tiles::WallUp(std::span<const Rect> areas) {
    // Others may hold the same grid, so the change goes into a copy. OnFieldsChanged compares
    // pointers and would not notice an edit in place.
    map = std::make_shared<TileGrid>(*map);
    // The grid's corner lies at this object's position, so areas of the world are moved into the
    // grid's coordinates.
    for (const Rect& area : areas) map->Fill(area.Shifted(-Position()), Block::Solid);
    for (const auto& picture : Owner().GetAllInChildren<TileMap>()) picture->FieldsChanged();
    for (const auto& collider : Owner().GetAllInChildren<Collider>()) collider->FieldsChanged();
}

void TileMap::Describe(Type<TileMap>& type) {
    type.Base<Renderer>().Field("backWall", &TileMap::backWall);
}

void TileMap::OnLoaded() {
    const auto tiles = Owner().GetInParents<Tiles>();
    if (!tiles) throw ContentError("expected Tiles on or above this object");
    map = tiles->map;
    theme = tiles->theme;
    if (!map) return;
    if (!theme) return;
    // Empties the cells as well, or dressing again would stack new pictures on the old ones.
    cells.assign(map->Width() * map->Height(), {});
    for (int y = 0; y < map->Height(); ++y) {
        for (int x = 0; x < map->Width(); ++x) Dress(x, y);
    }
}

void TileMap::OnFieldsChanged() {
    if (map != Owner().GetInParents<Tiles>()->map) OnLoaded();
}

void TileMap::Draw(const View& view) const {
    if (cells.empty()) return;
    const Rect seen = view.visible.Shifted(-Position());
    // Cutting off the fraction keeps cells that are partly in view: from 2.7 to 5.2, rows 2 to 5
    // are drawn.
    for (int y = std::max<int>(0, seen.min.y); y < map->Height() && y < seen.max.y; ++y) {
        for (int x = std::max<int>(0, seen.min.x); x < map->Width() && x < seen.max.x; ++x) {
            for (const Sprite* sprite : cells[y * map->Width() + x]) {
                DrawSprite(view, *sprite, {Position() + Vec2(x, y) + 0.5f}, {color});
            }
        }
    }
}

void TileMap::Dress(int x, int y) {
    // Has repeats the edge cells outwards, so terrain that runs off the map gets no border there.
    const auto solid = [&](int dx, int dy) { return map->Has(Block::Solid, x + dx, y + dy); };
    if (backWall) {
        if (map->Has(Block::BackWall, x, y) && !solid(0, 0)) Add("wall", x, y);
    } else if (solid(0, 0)) {
        int neighbours = 0;
        // Walks the 3 by 3 cells around and including this one; i = 5 is the right neighbour. A
        // single open corner is enough for "face".
        for (int i = 0; i < 9; ++i) neighbours += solid(i % 3 - 1, i / 3 - 1);
        Add(neighbours == 9 ? "fill" : "face", x, y);
        if (!solid(-1, 0)) Add("left", x, y);
        if (!solid(1, 0)) Add("right", x, y);
        if (!solid(0, -1)) Add("bottom", x, y);
        if (!solid(0, 1)) Add("top", x, y);
    } else if (map->Has(Block::Platform, x, y)) {
        const auto goesOn = [&](int dx) { return map->Has(Block::Platform, x + dx, y); };
        // A platform of one cell gets the left end, as that side is tested first.
        Add(!goesOn(-1) ? "platformLeft" : !goesOn(1) ? "platformRight" : "platform", x, y);
    } else {
        if (solid(0, -1)) Add("above", x, y);
        if (solid(0, 1)) Add("below", x, y);
    }
}

void TileMap::Add(const char* clip, int x, int y) {
    const auto variants = theme->Find(clip);
    if (variants.empty()) throw ContentError(std::string("expected a theme with the clip ") + clip);
    auto& pictures = cells[y * map->Width() + x];
    // Seeding by place gives a cell the same variants each time it is dressed. A cell gets at most
    // five pictures, so steps of 8 keep the seeds of neighbouring cells apart: the third picture
    // of cell 10 has seed 82.
    RandomSource byPlace((y * map->Width() + x) * 8 + pictures.size());
    // The plain pointer lasts because `theme` holds the sheet that owns the sprite.
    pictures.push_back(variants[byPlace.Below(static_cast<int>(variants.size()))].get());
}

}  // namespace cinnabar

#pragma once

#include "engine/render/renderer.h"
#include "engine/render/tile_grid.h"

namespace cinnabar {

/// The grid and the theme for the tile maps and tile colliders on and below this object.
class Tiles : public Component {
public:
    static void Describe(Type<Tiles>& type);
    void OnLoaded() override;
    /// Makes these areas of the world solid, in a grid of its own.
    void WallUp(std::span<const Rect> areas);

    Asset<TileGrid> map;
    Asset<SpriteSheet> theme;
};

/// Draws a grid's terrain or its back wall, choosing each cell's pictures from a theme by its neighbours.
class TileMap : public Renderer {
public:
    static void Describe(Type<TileMap>& type);
    void OnLoaded() override;
    void OnFieldsChanged() override;
    void Draw(const View& view) const override;

private:
    void Dress(int x, int y);
    void Add(const char* clip, int x, int y);

    bool backWall = false;

    Asset<TileGrid> map;
    Asset<SpriteSheet> theme;
    /// The pictures of each cell, back to front.
    std::vector<std::vector<const Sprite*>> cells;
};

}  // namespace cinnabar

#pragma once

#include "engine/scene/asset.h"

namespace cinnabar {

/// What stands in a cell; the numbers are the tiles of the rooms' tile set.
enum class Block : std::uint8_t { Air, Solid, Platform, BackWall };

/// The blocks of a TMX map with CSV layers, one unit each, counted from the bottom left. Its key is the file.
class TileGrid {
public:
    static Asset<TileGrid> Open(std::string_view file);

    int Width() const { return width; }
    int Height() const { return height; }
    /// Whether any layer has the block in that cell. Beyond the edge, the nearest cell counts.
    bool Has(Block block, int x, int y) const;
    /// Covers the cells of a block with few boxes, each stretch of floor the top of a single one. A
    /// `thickness` below 1 keeps only that much of each cell's top.
    std::vector<Rect> Boxes(Block block, float thickness = 1) const;
    /// Leaves nothing but this block in the cells of `area`.
    void Fill(const Rect& area, Block block);

private:
    int width = 0;
    int height = 0;
    /// One bit for each kind of block.
    std::vector<std::uint8_t> cells;
};

}  // namespace cinnabar

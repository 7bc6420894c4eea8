/*
 * Reads a TMX map into one byte of block bits for each cell, and answers from these. Open lays the
 * layers over one another and turns the rows upside down, as the file starts at the top and the
 * grid at the bottom. Has clamps to the edge and so needs at least one cell, which Open makes sure
 * of; Boxes finds its runs through Has.
 */
#include "engine/render/tile_grid.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace cinnabar {

Asset<TileGrid> TileGrid::Open(std::string_view file) {
    const std::string text = (std::ostringstream() << std::ifstream(Assets::PathOf(file)).rdbuf()).str();
    const auto at = [&](std::ptrdiff_t offset) {
        const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
        return Origin::In(std::string(file), 1 + std::count(text.begin(), end, '\n'));
    };
    pugi::xml_document document;
    if (const auto parsed = document.load_string(text.c_str()); !parsed)
        at(parsed.offset).Fail(parsed.description());

    constexpr int LARGEST = 4096;
    const pugi::xml_node map = document.child("map");
    const auto grid = std::make_shared<TileGrid>();
    const int width = grid->width = map.attribute("width").as_int();
    const int height = grid->height = map.attribute("height").as_int();
    // Missing attributes read as 0 and fail here too. The upper limit keeps the product at
    // 16777216 or less, well within an int.
    if (width < 1 || height < 1 || width > LARGEST || height > LARGEST)
        at(map.offset_debug()).Fail("expected a <map> with a width and a height");
    grid->cells.resize(width * height);

    for (const pugi::xml_node layer : map.children("layer")) {
        const Origin where = at(layer.child("data").offset_debug());
        std::istringstream numbers(layer.child("data").child_value());
        for (int cell = 0; cell < width * height; ++cell) {
            int tile = 0;
            if (!(numbers >> tile) || tile < 0 || tile > static_cast<int>(Block::BackWall)) {
                where.AtLine(where.line + 1 + cell / width)
                    .Fail(fmt::format("expected {} tiles from 0 to 3 in each row, as CSV", width));
            }
            // Skips the comma; line breaks are white space, which the next extraction passes over.
            numbers.ignore();
            // In a map of 10 by 5, cell 12 is column 2 of the second row from the top and goes to
            // index 3 * 10 + 2 = 32. A cell with tile 1 in one layer and 3 in another holds both
            // bits, 2 and 8.
            grid->cells[(height - 1 - cell / width) * width + cell % width] |= 1 << tile;
        }
    }
    return grid;
}

bool TileGrid::Has(Block block, int x, int y) const {
    return cells[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)] >>
               static_cast<int>(block) &
           1;
}

std::vector<Rect> TileGrid::Boxes(Block block, float thickness) const {
    std::vector<Rect> boxes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The width has to be tested before Has, which would go on repeating the cell at the
            // edge.
            const int start = x;
            while (x < width && Has(block, x, y)) ++x;
            if (x == start) continue;

            const Rect run{{start, y + 1 - thickness}, {x, y + 1}};
            // Rows come from the bottom up, so a box to extend already exists. It must have the
            // same left and right ends and touch the run, which a thickness below 1 prevents.
            const auto below = std::ranges::find_if(boxes, [&](const Rect& box) {
                return box.min.x == run.min.x && box.max == Vec2(run.max.x, run.min.y);
            });
            if (below != boxes.end()) {
                below->max = run.max;
            } else {
                boxes.push_back(run);
            }
        }
    }
    return boxes;
}

void TileGrid::Fill(const Rect& area, Block block) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A cell counts when its middle lies in the area: from 0.6 to 2.4 that is only cell 1.
            // Assigning, rather than adding a bit, drops the blocks that were there.
            if (area.Contains(Vec2(x, y) + 0.5f)) cells[y * width + x] = 1 << static_cast<int>(block);
        }
    }
}

}  // namespace cinnabar

/*
 * Fills the boxes of a tile map in the renderer's colour.
 */
#include "engine/level/tile_silhouette.h"

#include "engine/render/tile_map.h"
#include "engine/scene/type.h"

namespace cinnabar {

void TileSilhouette::Describe(Type<TileSilhouette>& type) {
    type.Base<Renderer>();
}

void TileSilhouette::Draw(const View& view) const {
    constexpr float PLATFORM_THICKNESS = 0.5f;
    const auto tiles = Owner().GetInParents<Tiles>();
    const TileGrid& map = *tiles->map;
    // The grid starts at the tiles' position, so its rectangle is moved there before the test
    // against the view.
    if (!view.visible.Overlaps(Rect{{}, Vec2(map.Width(), map.Height())}.Shifted(tiles->Position()))) return;
    // The boxes are in the space of the tiles' object, not of this one.
    const Pose pose = view.ToPicture(tiles->Owner().WorldPose());
    for (const Rect& box : map.Boxes(Block::Solid)) view.painter.Fill(pose.Enclose(box), color);
    for (const Rect& box : map.Boxes(Block::Platform, PLATFORM_THICKNESS))
        view.painter.Fill(pose.Enclose(box), color);
}

}  // namespace cinnabar

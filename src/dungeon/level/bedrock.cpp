/*
 * Fills the part of the view that no camera room covers. Draw starts with the whole view as one
 * rectangle and cuts the rooms out of it one after another, then paints whatever pieces are left.
 */
#include "dungeon/level/bedrock.h"

#include "engine/camera/camera_rig.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

// Cuts the hole out of each area, leaving up to four strips. A square from 0 to 10 with a hole
// from 4 to 6 leaves 4x10 at the left and right, and 2x4 below and above.
std::vector<Rect> Without(const std::vector<Rect>& areas, const Rect& hole) {
    std::vector<Rect> rest;
    for (const Rect& area : areas) {
        if (!area.Overlaps(hole)) {
            rest.push_back(area);
            continue;
        }
        const Vec2 low = area.Clamped(hole.min), high = area.Clamped(hole.max);
        for (const Rect& side :
             {Rect{area.min, {low.x, area.max.y}}, Rect{{high.x, area.min.y}, area.max},
              Rect{{low.x, area.min.y}, {high.x, low.y}}, Rect{{low.x, high.y}, {high.x, area.max.y}}}) {
            // A hole that reaches an area's edge leaves a strip of no width or height there, which
            // is dropped.
            if (side.Size().x > 0 && side.Size().y > 0) rest.push_back(side);
        }
    }
    return rest;
}

}  // namespace

void Bedrock::Describe(Type<Bedrock>& type) {
    type.Base<Renderer>();
}

void Bedrock::Draw(const View& view) const {
    // The view moves by whole pixels, so it may show a little more than it says.
    std::vector<Rect> outside{view.visible.Grown({1, 1})};
    for (const CameraRoom& room : CameraRig::Instance()->Require<CameraRooms>()->rooms)
        outside = Without(outside, Rect::Around(room.centre, room.size));
    for (const Rect& area : outside) view.painter.Fill(view.worldToPicture.Enclose(area), color);
}

}  // namespace cinnabar

/*
 * Keeps the enabled cameras listed in Graphics, and derives from a camera's position, `size` and
 * picture the area it sees and the pose that maps units to pixels.
 */
#include "engine/render/camera.h"

#include "engine/render/graphics.h"
#include "engine/scene/host.h"
#include "engine/scene/type.h"

namespace cinnabar {

void Camera::Describe(Type<Camera>& type) {
    type.Field("size", &Camera::size)
        .Field("layers", &Camera::layers)
        .Field("background", &Camera::background)
        .Field("depth", &Camera::depth);
}

void Camera::OnEnable() {
    Graphics::Get().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Graphics::Get().cameras, this);
}

Vec2 Camera::PictureSize() const {
    return target ? target->Size() : Host().screenSize;
}

Rect Camera::Visible() const {
    const Vec2 picture = PictureSize();
    // `size` fixes the height and the picture's shape gives the width: at size 9, a picture of
    // 1920 by 1080 pixels shows 32 by 18 units.
    return Rect::Around(Position(), picture * (2 * size / picture.y));
}

Pose Camera::WorldToPicture() const {
    const Vec2 picture = PictureSize();
    const float pixelsPerUnit = picture.y / (2 * size);
    // Moving by whole pixels keeps the art from shimmering.
    const Vec2 shift = picture * 0.5f - Position() * pixelsPerUnit;
    return {{std::round(shift.x), std::round(shift.y)}, 0, Vec2(pixelsPerUnit)};
}

}  // namespace cinnabar

#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

class Camera;
class RawImage;

/// On the camera rig: makes it follow the player, and forget the rooms of a level that is gone.
class CameraCtrl : public Component {
public:
    void Awake() override;

    /// Hangs a backdrop on the camera, in place of the one before.
    void ChangeCameraBg(GameObject& targetBg);
    void CameraTargetRefresh();
    void CameraOn();
    void RemoveCameraTarget();
    void ResetRooms();

private:
    Routine FollowPlayer();

    Ref<GameObject> currentBg;
};

/// Films the brush strokes into a texture of the screen's size, which the interface shows. While its
/// object is inactive, nothing is filmed and nothing is laid over the screen.
class LineRendererCameraCtrl : public Component {
public:
    /// Strokes are drawn at this scale, from the world's origin.
    static constexpr float PIXELS_PER_STROKE_UNIT = 64;

    static void Describe(Type<LineRendererCameraCtrl>& type);
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Camera> cam;
    Ref<RawImage> result;
};

}  // namespace cinnabar

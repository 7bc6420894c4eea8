/*
 * Keeps the camera on the player and swaps its background and rooms as events arrive; a second
 * class has a camera draw into a texture that a graphic then shows.
 */
#include "core/framework/camera_ctrl.h"

#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "core/player/player_manager.h"
#include "engine/camera/camera_rig.h"
#include "engine/character/character_actor.h"
#include "engine/scene/host.h"
#include "engine/scene/type.h"
#include "engine/ui/graphic.h"

namespace cinnabar {

void CameraCtrl::Awake() {
    events::NewGame.Listen(this, &CameraCtrl::CameraOn);
    events::PlayerRemoved.Listen(this, &CameraCtrl::RemoveCameraTarget);
    events::CameraTargetRefresh.Listen(this, &CameraCtrl::CameraTargetRefresh);
    events::LoadingScene.Listen(this, &CameraCtrl::ResetRooms);
    events::ResetRooms.Listen(this, &CameraCtrl::ResetRooms);
}

void CameraCtrl::ChangeCameraBg(GameObject& targetBg) {
    // Held back because currentBg is overwritten before the old background is destroyed.
    const Ref<GameObject> oldBg = currentBg;
    currentBg = targetBg;
    Destroy(oldBg);
    targetBg.SetParent(Owner());
    targetBg.SetLocalPosition({});
}

void CameraCtrl::CameraTargetRefresh() {
    // A rig that already follows something is left alone, so repeated refreshes add no second
    // target. Stopping the routines drops a wait still in progress, which would otherwise add its
    // own.
    if (!Require<CameraRig>()->Targets().empty()) return;
    StopAllRoutines();
    StartRoutine(FollowPlayer());
}

void CameraCtrl::CameraOn() {
    Require<Camera>()->SetEnabled(true);
}

void CameraCtrl::RemoveCameraTarget() {
    const auto rig = Require<CameraRig>();
    if (!rig->Targets().empty()) rig->RemoveTarget(rig->Targets().front().object);
}

void CameraCtrl::ResetRooms() {
    const auto roomCtrl = Require<CameraRooms>();
    // The room is left while the list still holds it.
    roomCtrl->ExitRoom();
    roomCtrl->rooms.clear();
}

Routine CameraCtrl::FollowPlayer() {
    // The player may not exist yet when the refresh comes, and playerActor is read only after this
    // wait.
    co_await Until([] { return GameHandler::Instance()->playerOn; });
    const auto rig = Require<CameraRig>();
    rig->AddTarget({PlayerManager::Instance()->playerActor->Owner()});
    rig->CenterOnTargets();
}

void LineRendererCameraCtrl::Describe(Type<LineRendererCameraCtrl>& type) {
    type.Field("cam", &LineRendererCameraCtrl::cam).Field("result", &LineRendererCameraCtrl::result);
}

void LineRendererCameraCtrl::OnEnable() {
    result->SetEnabled(true);
    // A window, unlike a phone, may change its size.
    const Vec2 screen = Host().screenSize;
    // A texture of the right size is used again.
    if (cam->target && cam->target->Size() == screen) return;
    cam->target = Texture::Target(screen);
    result->texture = cam->target;
    // Half the window in stroke units: at 100 pixels a unit, 1920 by 1080 gives 9.6 and 5.4.
    // Placed there, with 5.4 as its size, the camera has the origin at a corner of its view.
    const Vec2 middle = screen / (2 * PIXELS_PER_STROKE_UNIT);
    Owner().SetPosition(middle);
    cam->size = middle.y;
}

void LineRendererCameraCtrl::OnDisable() {
    result->SetEnabled(false);
}

}  // namespace cinnabar

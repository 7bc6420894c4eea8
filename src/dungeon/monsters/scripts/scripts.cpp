/*
 * Helpers for aiming and for the view, which read the player and the camera at the moment of the
 * call.
 */
#include "dungeon/monsters/scripts/scripts.h"

#include "dungeon/monsters/tasks/monster_task.h"
#include "engine/camera/camera_rig.h"
#include "engine/render/camera.h"

namespace cinnabar {
namespace {

constexpr float TURN_SECONDS = 0.1f;

}  // namespace

float AngleToPlayer(Vec2 from) {
    return AngleOf(PlayerCentre() - from);
}

Tween TurnToPlayer(GameObject& object) {
    // From 350 to 10 degrees the turn is 20, not -340, so the rotation runs on to 370.
    const float from = object.Rotation(), turn = TurnBetween(from, AngleToPlayer(object.Position()));
    return Tween(object, TURN_SECONDS,
                 [&object, from, turn](float share) { object.SetRotation(from + turn * share); });
}

Rect ViewOfTheWorld() {
    return CameraRig::Instance()->Require<Camera>()->Visible();
}

}  // namespace cinnabar

/*
 * Creates templates at places tied to the player, the pointer or the camera. The functions differ
 * in the position, angle or parent that they work out and hand to InstantiateAsync;
 * InstantiateAhead and InstantiateToward hold the two shared ways of using a direction. The
 * managers are looked up at each call, so those a function uses must be awake by then.
 */
#include "core/framework/utilities.h"

#include "core/framework/game_handler.h"
#include "core/framework/input_manager.h"
#include "core/player/player_animation_ctrl.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/event_list.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"

namespace cinnabar::Utilities {
namespace {

// Needs a player manager that is awake and has its `playerCtrl` set, as neither is tested here.
PlayerCtrl& Body() {
    return *PlayerManager::Instance()->playerCtrl;
}

// Picks the release point by the sign of x alone: -1 takes the backward one, while 0, as when
// facing straight up, takes the forward one. No angle is passed on.
void InstantiateAhead(const std::string& key, Ref<GameObject> forward, Ref<GameObject> backward) {
    InstantiateAsync(
        key, {(InputManager::Instance()->PlayerFaceDirection.x >= 0 ? forward : backward)->Position()});
}

void InstantiateToward(const std::string& key, Vec2 direction) {
    InstantiateAsync(key, {PlayerManager::Instance()->PlayerPosition(), AngleOf(direction)});
}

}  // namespace

void InstantiateAtMousePos(const std::string& key) {
    InstantiateAsync(
        key,
        {GameHandler::Instance()->mainCamera->ScreenToWorld(InputManager::Instance()->ClickPos->Vector())});
}

void InstantiateTowardFaceDir(const std::string& key) {
    InstantiateToward(key, InputManager::Instance()->PlayerFaceDirection);
}

void InstantiateTowardMovementDir(const std::string& key) {
    InstantiateToward(key, InputManager::Instance()->PlayerMovementDirection);
}

// Passes a parent and no position, where InstantiateOnPlayer passes a position and no parent.
void InstantiateInPlayer(const std::string& key) {
    InstantiateAsync(key, {.parent = Body().Owner()});
}

void InstantiatePrefabInPlayerAnim(const std::string& key) {
    InstantiateAsync(key, {.parent = Body().PlayerAnim->Owner()});
}

void InstantiateOnPlayer(const std::string& key) {
    InstantiateAsync(key, {PlayerManager::Instance()->PlayerPosition()});
}

// Uses the body's own position, not the manager's PlayerPosition() as InstantiateOnPlayer does.
void InstantiateOnPlayerBottom(const std::string& key) {
    InstantiateAsync(key, {Body().Position()});
}

void InstantiateOnPlayerFollowerPos(const std::string& key) {
    InstantiateAsync(key, {Body().followerPos->Position()});
}

void InstantiateOnMidForward(const std::string& key) {
    InstantiateAhead(key, Body().midForwardReleasePoint, Body().midBackwardReleasePoint);
}

void InstantiateCloseHigherForward(const std::string& key) {
    InstantiateAhead(key, Body().closeHigherForwardReleasePoint, Body().closeHigherBackwardReleasePoint);
}

void InstantiatePrefabOnBottomForward(const std::string& key) {
    InstantiateAhead(key, Body().bottomForwardReleasePoint, Body().bottomBackwardReleasePoint);
}

void InstantiateOnCamera(const std::string& key) {
    InstantiateAsync(key, {.parent = GameHandler::Instance()->mainCamera->Owner()});
}

// The name is looked up once, here; an unknown one is not logged.
std::function<void()> stringFunctionToAction(Component& target, std::string_view functionName) {
    return target.Description().FindMethod(functionName) ? Call(target, functionName) : Call();
}

}  // namespace cinnabar::Utilities

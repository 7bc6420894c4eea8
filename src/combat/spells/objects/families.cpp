/*
 * Answers the questions that several spell components share, reading the input and camera
 * singletons anew on each call, so a result kept across frames may be out of date.
 */
#include "combat/spells/objects/families.h"

#include "core/framework/game_handler.h"
#include "core/framework/input_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace cinnabar {

Vec2 FaceDirection() {
    return InputManager::Instance()->PlayerFaceDirection;
}

Vec2 PointerInWorld() {
    return GameHandler::Instance()->mainCamera->ScreenToWorld(InputManager::Instance()->ClickPos->Vector());
}

bool IsSpellTarget(const Collider& collider) {
    return collider.HasTag("Monster") || collider.HasTag("MapObject");
}

}  // namespace cinnabar

/*
 * Finds the player's targets at each physics step, and passes changes of speed, dashes and input
 * on to the objects that hold them. FixedUpdate gives PlayerManager two results: the closest
 * monster, which carries the aim pointer, and the locked one, which a ray must also reach. Nothing
 * is stored here but references, so those must be set before the methods run.
 */
#include "core/player/player_ctrl.h"

#include "core/framework/input_manager.h"
#include "core/framework/utilities.h"
#include "core/player/player_animation_ctrl.h"
#include "core/player/player_dash_state.h"
#include "core/player/player_manager.h"
#include "core/player/player_normal_movement_state.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

using namespace Utilities;

// Whatever is on these layers can stop the ray, so a map object or another monster in between
// hides the one behind it.
constexpr LayerMask SIGHT =
    LayerMask::Of(LAYER_MAP_OBJECTS, LAYER_MONSTERS, LAYER_MINI_MAP, LAYER_MONSTERS_IN_THE_AIR);
constexpr float FARTHEST_TARGET = 10000;

}  // namespace

void PlayerCtrl::Describe(Type<PlayerCtrl>& type) {
    type.Field("normalMovementState", &PlayerCtrl::normalMovementState)
        .Field("dashState", &PlayerCtrl::dashState)
        .Field("PlayerAnim", &PlayerCtrl::PlayerAnim)
        .Field("followerPos", &PlayerCtrl::followerPos)
        .Field("midForwardReleasePoint", &PlayerCtrl::midForwardReleasePoint)
        .Field("midBackwardReleasePoint", &PlayerCtrl::midBackwardReleasePoint)
        .Field("bottomForwardReleasePoint", &PlayerCtrl::bottomForwardReleasePoint)
        .Field("bottomBackwardReleasePoint", &PlayerCtrl::bottomBackwardReleasePoint)
        .Field("closeHigherForwardReleasePoint", &PlayerCtrl::closeHigherForwardReleasePoint)
        .Field("closeHigherBackwardReleasePoint", &PlayerCtrl::closeHigherBackwardReleasePoint)
        .Field("debuff", &PlayerCtrl::debuff)
        .Method("InputCtrl", &PlayerCtrl::InputCtrl);
}

void PlayerCtrl::FixedUpdate() {
    Ref<GameObject> closest, chosen;
    float best = FARTHEST_TARGET;
    for (const auto& monster : DungeonManager::Instance()->Monsters) {
        // With monsters at distances 8, 5 and 6, the first two are taken in turn and the third is
        // skipped, since 6 is more than the best so far.
        if (!monster || !monster->IsActive() || Distance(Position(), monster->Position()) > best) continue;
        closest = monster;
        best = Distance(Position(), monster->Position());
        // The ray runs one unit past the monster's position, which leaves room for a collider that
        // lies a little behind it.
        const auto hit = Physics::Raycast(Position(), monster->Position() - Position(), best + 1, SIGHT);
        // The first thing hit must be this very monster, so a hidden one can become `closest` but
        // not `chosen`.
        if (hit && &hit->collider->Owner() == monster.Get()) chosen = monster;
    }
    PlayerManager::Instance()->SetClosestTarget(closest);
    PlayerManager::Instance()->LockedTarget = chosen;
}

void PlayerCtrl::ChangeMoveSpeed(float speed) {
    normalMovementState->planarMovementParameters.baseSpeedLimit = speed;
}

void PlayerCtrl::ChangeAvailableDashes(int count) {
    dashState->UpdateAvailableDashes(count);
}

void PlayerCtrl::ResetDushCount() {
    dashState->ReflashDash();
}

// Adds to the present value, where ChangeMoveSpeed replaces it; a negative increase takes an
// earlier one back.
void PlayerCtrl::ChangeDashInitialVelocity(float increase) {
    dashState->initialVelocity += increase;
}

void PlayerCtrl::ChangeDashDuration(float increase) {
    dashState->duration += increase;
}

void PlayerCtrl::InputCtrl(bool canInput) {
    if (canInput) {
        InputManager::Instance()->RecoverPlayerInput();
    } else {
        InputManager::Instance()->SuspendPlayerInput();
    }
}

}  // namespace cinnabar

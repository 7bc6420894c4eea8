/*
 * Builds the player's object for each run, and tells where it is, which way it faces and what it
 * aims at. NewGame leads to CreatePlayer, which removes the old object, makes a new one from the
 * template and gathers the references to its parts. Stats come next, and the events that let
 * others read them come after that. LoadingScene only moves the existing object out of the way.
 */
#include "core/player/player_manager.h"

#include "combat/spells/spell_handler.h"
#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "core/player/player_animation_ctrl.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_effects.h"
#include "core/player/skin.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/objects/map_object_spawner.h"
#include "engine/character/character_actor.h"
#include "engine/dialogue/conversation.h"
#include "engine/dialogue/dialogue.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

/// Where the player waits while a scene loads.
const Vec2 PARKING_PLACE{-1000, -1000};

/// What the characters at home and in the dungeon offer once in every run.
constexpr std::array RUN_FLAGS{"1是否可以播广告", "2是否可以播广告", "3是否可以播广告", "师叔是否给属性",
                               "符灵塔是否给属性"};

}  // namespace

void PlayerManager::Describe(Type<PlayerManager>& type) {
    type.Field("playerBase", &PlayerManager::playerBase)
        .Method("ResetPlayer", &PlayerManager::ResetPlayer)
        .Method("SpellEffectOnPlayer", &PlayerManager::SpellEffectOnPlayer);
}

void PlayerManager::CreatePlayer() {
    // While this is false, StoreHP plays no recovery sound, so filling the hearts during the setup
    // stays silent.
    initPlayer = false;
    Vec2 position{};
    if (playerActor) {
        position = playerActor->Position();
        // The removal is announced while the old object still exists, so listeners can let go of
        // it before it is destroyed.
        ResetPlayer();
        Destroy(playerActor->Owner());
    }
    skinLoaded = false;
    SpellHandler::Instance()->Initialization();
    SpawnerManager::Instance()->OnInit();

    const auto player = Instantiate(playerBase, {position});
    // The same object serves the whole run, across its scenes.
    player->SurviveSceneLoads();
    playerActor = player->Require<CharacterActor>();
    playerCtrl = player->Require<PlayerCtrl>();
    originFollowerTransform = player->Require("PlayerAnim/DefaultFollower");
    heal = player->Require("Heal");
    buffEffectCtrl = player->Require("BuffEffectCtrl")->Require<PlayerBuffEffectCtrl>();
    Require<RandomizePlayerSkin>()->RandomizeSkin();
    InitializeStats();

    GameHandler::Instance()->playerOn = true;
    // Sent in this order, once the references, the stats and `playerOn` are set, because listeners
    // may read them at once.
    for (const auto& event :
         {events::ReloadPlayerSpriteRenderer, events::RefreshUI, events::CameraTargetRefresh,
          events::UpdateUIPlayerInfo, events::InitializePlayerOwnedSpells}) {
        event.Emit();
    }
    // A run can begin after the failure panel stopped the clock; a scale other than zero is left
    // alone.
    if (Time::Scale() == 0) Time::SetScale(1);
    for (const char* flag : RUN_FLAGS) Dialogue::Get().SetVariable(flag, true);
    GameHandler::Instance()->ResetWatchAdRecover();
    initPlayer = true;
}

void PlayerManager::ResetPlayer() {
    events::PlayerRemoved.Emit();
    GameHandler::Instance()->playerOn = false;
    // Ends what the old run left waiting, such as the hit window, before it can write into the
    // next player's state.
    StopAllRoutines();
}

Vec2 PlayerManager::PlayerPosition() const {
    // Half the body's height is added to the actor's position: a body 2 high gives a point 1 above
    // it.
    return playerActor->Position() + Vec2(0, playerActor->BodySize().y / 2);
}

Vec2 PlayerManager::FacingDirection() const {
    return {playerCtrl->PlayerAnim->Owner().LocalScale().x, 0};
}

void PlayerManager::SetClosestTarget(Ref<GameObject> target) {
    if (target == closestTarget && currentAimPointer) return;
    Destroy(currentAimPointer);
    // With no target the pointer is gone, but `closestTarget` keeps the last monster; the pointer
    // test above lets that one be marked again.
    if (!target) return;
    closestTarget = target;
    const auto collider = target->Get<Collider>();
    // The collider's offset moves the pointer to the middle of the body; without a collider the
    // plain position serves.
    const Vec2 middle = target->Position() + (collider ? collider->offset : Vec2{});
    currentAimPointer =
        Instantiate(DungeonManager::Instance()->aimPointer, {.position = middle, .parent = target});
}

void PlayerManager::StartUp() {
    events::NewGame.Listen(this, &PlayerManager::CreatePlayer);
    events::LoadingScene.Listen(this, [this] {
        // A scene may load before the first run has made a player.
        if (!playerActor) return;
        playerActor->Teleport(PARKING_PLACE);
        // What the player says belongs to the scene that is left.
        playerCtrl->Require<ConversationTrigger>()->Stop();
    });
}

}  // namespace cinnabar

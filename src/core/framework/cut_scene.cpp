/*
 * Plays a short walk in which the player has no control, then gives control back and opens a
 * conversation. TimeLineCtrl freezes the player and starts the director on the player's object;
 * Player supplies the clip's behaviour, Move, whose callbacks start the walk and do the release. A
 * scene load or the destruction of the controller stops a director that is still playing and
 * restores movement without the conversation.
 */
#include "core/framework/cut_scene.h"

#include "core/framework/events.h"
#include "core/framework/input_manager.h"
#include "core/player/player_animation_ctrl.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/character/character_state.h"
#include "engine/dialogue/dialogue.h"
#include "engine/render/sprite_renderer.h"

namespace cinnabar {
namespace {

constexpr float WALK_TO_X = -1, WALK_SECONDS = 5;

/// Without its input, which a scene load hands back itself once the screen is clear.
void SetPlayerMoving(bool isFree) {
    const auto player = PlayerManager::Instance()->playerCtrl;
    player->Owner().Require("Actions")->SetActive(isFree);
    player->Require<CharacterActor>()->SetEnabled(isFree);
    player->PlayerAnim->Require<CharacterGraphicsRotator>()->SetEnabled(isFree);
    player->PlayerAnim->SetEnabled(isFree);
}

// Switches input and movement together. CutShort uses SetPlayerMoving alone, which leaves the
// input as it is.
void SetPlayerFree(bool isFree) {
    PlayerManager::Instance()->playerCtrl->InputCtrl(isFree);
    SetPlayerMoving(isFree);
}

class Move : public PlayableBehaviour {
public:
    explicit Move(GameObject& trans) : trans(trans) {}

    void OnGraphStart() override { Log::Info("GraphStart"); }
    void OnBehaviourPlay() override {
        const Vec2 to{WALK_TO_X, trans->Position().y};
        // The target keeps the object's own height, so the walk is level. The time is fixed and
        // the speed follows from the distance: from x = 4 it covers 5 units in 5 seconds, one unit
        // a second.
        Tweens::Move(*trans, to, WALK_SECONDS, *trans->Require<PlayableDirector>()).With(Ease::Linear);
        Log::Info("BehaviorPlay");
    }
    void PrepareFrame() override { Log::Info("PrepareFrame"); }
    void OnBehaviourPause() override { Log::Info("BehaviorPause"); }
    void OnGraphStop() override {
        // The release comes before the conversation opens, so it cannot undo what the conversation
        // does to the controls.
        SetPlayerFree(true);
        PlayerManager::Instance()->playerCtrl->Require<ConversationTrigger>()->Use();
        Log::Info("GraphStop");
    }

private:
    Ref<GameObject> trans;
};

}  // namespace

void TimeLineCtrl::Start() {
    SetPlayerFree(false);
    const auto player = PlayerManager::Instance()->playerCtrl;
    player->PlayerAnim->Face(-1);
    playableDirector = player->Require<PlayableDirector>();
    playableDirector->Play();
    // After the player has been put aside, which the walk would undo.
    events::LoadingScene.Listen(this, &TimeLineCtrl::CutShort);
}

// Runs on a scene load and again on destruction, so it must bear being called twice, before Start
// has found the director, or after the walk has ended. In those cases it leaves the player alone.
void TimeLineCtrl::CutShort() {
    if (!playableDirector) return;
    if (!playableDirector->IsPlaying()) return;
    playableDirector->Stop();
    SetPlayerMoving(true);
}

std::unique_ptr<PlayableBehaviour> Player::CreatePlayable(GameObject& owner) {
    return std::make_unique<Move>(owner);
}

}  // namespace cinnabar

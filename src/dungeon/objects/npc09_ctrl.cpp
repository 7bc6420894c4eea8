/*
 * Keeps the animator off while the spirit is boxed, so that no animation replaces the box sprite;
 * the freeing hit switches it on, then raises the save count and tells the dialogue.
 */
#include "dungeon/objects/npc09_ctrl.h"

#include "core/framework/game_handler.h"
#include "engine/animation/animator.h"
#include "engine/dialogue/dialogue.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type.h"
#include "platform/cloud_archive_manager.h"

namespace cinnabar {
namespace {

const std::string IS_FREE = "符灵是否被救出", FREED_SO_FAR = "已经救出的符灵";

}  // namespace

void NPC09Ctrl::Describe(Type<NPC09Ctrl>& type) {
    type.Field("box", &NPC09Ctrl::box);
}

void NPC09Ctrl::Start() {
    Require<Animator>()->SetEnabled(false);
    Require<SpriteRenderer>()->sprite = box;
    canHit = true;
    Dialogue::Get().SetVariable(IS_FREE, false);
}

void NPC09Ctrl::GetHit() {
    // With `hp` at 3, two hits leave 2 and 1 and return; the third leaves 0 and goes on. `canHit`
    // is for callers to test, as it isn't read here.
    if (--hp > 0) return;
    canHit = false;
    const auto spirit = Require<Animator>();
    spirit->SetEnabled(true);
    spirit->Play("Idle");

    GameHandler& game = *GameHandler::Instance();
    game.SetSaveCount(OneMore(game.SaveCount()));
    Dialogue::Get().SetVariable(IS_FREE, true);
    Dialogue::Get().SetVariable(FREED_SO_FAR, game.SaveCount());
    CloudArhiveManager::Instance()->SaveData();
}

}  // namespace cinnabar

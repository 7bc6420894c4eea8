/*
 * Brings characters into a level and feeds their conversations. NPCSpawner creates the one that
 * its LevelFields number, NPCCtrl activates a waiting one on events::BossDead, and DialogueCtrl
 * passes the count of wins to Dialogue.
 */
#include "dungeon/objects/characters.h"

#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "engine/dialogue/dialogue.h"
#include "engine/level/level_fields.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "engine/storage/json.h"

namespace cinnabar {
namespace {

constexpr Vec2 TO_CHARACTER{0, 0.5f};

}  // namespace

void NPCCtrl::Describe(Type<NPCCtrl>& type) {
    type.Field("npc", &NPCCtrl::npc);
}

void NPCCtrl::Start() {
    events::BossDead.Listen(this, &NPCCtrl::ShowNPC);
}

std::string NPCSpawner::Key() const {
    return std::to_string(Require<LevelFields>()->Integer);
}

void NPCSpawner::Check() {
    if (!Assets::Exists<Template>(Key())) throw ContentError("there is no character " + Key());
}

void NPCSpawner::Start() {
    InstantiateAsync(Key(), {Position() + TO_CHARACTER, 0.f, Owner()});
}

void DialogueCtrl::Describe(Type<DialogueCtrl>& type) {
    type.Method("Test", &DialogueCtrl::Test);
}

void DialogueCtrl::Test() {
    // The saved count wins over the live one, yet GameHandler is asked either way, because
    // value_or evaluates its argument first.
    Dialogue::Get().SetVariable(
        "通关次数", LoadValue<int>("SuccessCount").value_or(GameHandler::Instance()->SuccessCount()));
}

}  // namespace cinnabar

/*
 * Gathers the running game's state from its singletons into one JSON object, for which the
 * managers must have started. Each helper turns one part into JSON, and Dump puts them together.
 * The player's position and stats appear only while there is a player actor; the other parts are
 * written regardless.
 */
#include "playtest/dump.h"

#include "combat/spells/spell_handler.h"
#include "combat/spells/spell_recognize.h"
#include "combat/spells/spell_user.h"
#include "core/data/rows.h"
#include "core/framework/game_handler.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_dash_state.h"
#include "core/player/player_manager.h"
#include "dungeon/monsters/monster_ctrl.h"
#include "engine/behaviour/behavior_tree.h"
#include "engine/scene/scenes.h"
#include "engine/storage/json.h"

namespace cinnabar {
namespace {

// Keeps three decimals. The division is done in double, so 0.1f is written as 0.1 and not as
// 0.10000000149011612.
double Rounded(float value) {
    return std::round(value * 1000.0) / 1000;
}

Json Pair(Vec2 v) {
    return {Rounded(v.x), Rounded(v.y)};
}

// Reads through the actor without a check of its own; Dump calls it only when there is one.
Json DumpPlayer(const PlayerManager& player) {
    return {{"position", Pair(player.playerActor->Position())},
            {"velocity", Pair(player.playerActor->velocity)},
            {"grounded", player.playerActor->IsGrounded()},
            {"dashes", player.playerCtrl->dashState->DashesLeft()},
            {"dead", player.IsDead()}};
}

Json DumpStats(const PlayerManager& player) {
    Json stats;
    for (const char* name :
         {"currentHP", "maxHP", "currentSP", "maxSP", "Money", "AttackPower", "CritRate", "CritDamage",
          "MoveSpeed", "AvailableDashes", "Strength", "Agile", "Wisdom", "Luck"}) {
        stats[name] = Rounded(player.Stat(name));
    }
    return stats;
}

Json DumpSlots() {
    Json slots;
    for (const std::string_view type : TRIGGER_TYPES) {
        // An empty slot is written as null, so each trigger type has its key whether or not it
        // holds a spell.
        const auto slot = SpellHandler::Instance()->SlotFor(type);
        slots[std::string(type)] =
            slot->IsNull() ? Json()
                           : Json{{"id", slot->CurrentSpell()->ID}, {"strength", slot->StrengthTime()}};
    }
    return slots;
}

Json DumpMonsters() {
    // Made an array outright, so that a stage without monsters gives [] and not null.
    Json monsters = Json::array();
    for (const auto& monster : Stage().GetAllInChildren<MonsterCtrl>()) {
        // The health system is needed for the hit points below, so a monster without one is left
        // out, like one that is not running.
        if (!monster->IsRunning() || !monster->healthSystem) continue;
        monsters.push_back({{"id", monster->ID()},
                            {"hp", Rounded(monster->healthSystem->CurrentHP())},
                            {"position", Pair(monster->Position())},
                            {"task", monster->bt->RunningTask()}});
    }
    return monsters;
}

}  // namespace

std::string Dump() {
    Json dump{{"scene", Scenes::Get().Active()}, {"time", Rounded(Time::Now())}};
    if (const auto player = PlayerManager::Instance(); player->playerActor) {
        dump["player"] = DumpPlayer(*player);
        dump["stats"] = DumpStats(*player);
    }
    dump["slots"] = DumpSlots();
    dump["recognised"] = SpellRecognize::Instance()->ShownText();
    dump["monsters"] = DumpMonsters();
    // Parsed back from its text so that the save nests as an object, not as one long escaped
    // string.
    dump["save"] = Json::parse(GameHandler::Instance()->saveData.ToJson());
    return dump.dump();
}

}  // namespace cinnabar

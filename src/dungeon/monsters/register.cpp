/*
 * Enters the monsters' component types in the registry under fixed names, then passes the same
 * registry on to the functions that enter the tasks, the scripted attacks and the bosses.
 */
#include "dungeon/monsters/bosses/register.h"
#include "app/modules.h"
#include "dungeon/monsters/debuffs/debuff_carriers.h"
#include "dungeon/monsters/debuffs/debuff_manager.h"
#include "dungeon/monsters/monster_animation_event.h"
#include "dungeon/monsters/monster_normal_movement.h"
#include "dungeon/monsters/monster_senses.h"
#include "dungeon/monsters/monster_spawner.h"
#include "dungeon/monsters/scripts/scripts.h"
#include "dungeon/monsters/tasks/monster_task.h"
#include "engine/scene/registry.h"

namespace cinnabar {

// The names are plain strings, so renaming a class does not change the name it is registered
// under.
void RegisterMonsters(Registry& registry) {
    registry.Add<MonsterCtrl>("MonsterCtrl")
        .Add<Shield>("Shield")
        .Add<MonsterNormalMovement>("MonsterNormalMovement")
        .Add<MonsterSpawner>("MonsterSpawner")
        .Add<UniversalMonsterSpawner>("UniversalMonsterSpawner")
        .Add<MonsterDetectionArea>("MonsterDetectionArea")
        .Add<MonsterEventListener>("MonsterEventListener")
        .Add<MonsterAnimationEvent>("MonsterAnimationEvent")
        .Add<MonsterDeBuffCtrl>("MonsterDeBuffCtrl")
        .Add<PlayerDebuffCtrl>("PlayerDebuffCtrl")
        .Add<DebuffManager>("DebuffManager");
    // The types behind such calls can stay local to their own source: `RegisterAimedShots`, for
    // one, enters four that live in an unnamed namespace.
    RegisterMonsterMovementTasks(registry);
    RegisterMonsterCombatTasks(registry);
    RegisterMonsterShootingTasks(registry);
    RegisterObjectTasks(registry);
    RegisterAimedShots(registry);
    RegisterFallingStrike(registry);
    RegisterStuns(registry);
    RegisterSupporters(registry);
    RegisterThieves(registry);
    RegisterBosses(registry);
}

}  // namespace cinnabar

/*
 * Declares the registration functions that GameTypes calls to fill its registry, each adding to
 * the object it is handed.
 */
#pragma once

namespace cinnabar {

// A forward declaration is enough because the functions take only references; includers that use a
// Registry need its full definition.
class Registry;

// The game's modules, one for each folder.
void RegisterFramework(Registry& registry);
void RegisterData(Registry& registry);
void RegisterPlayer(Registry& registry);
void RegisterInterface(Registry& registry);
void RegisterWeapons(Registry& registry);
void RegisterSpells(Registry& registry);
void RegisterSpellObjects(Registry& registry);
void RegisterDamage(Registry& registry);
void RegisterEffects(Registry& registry);
void RegisterTraps(Registry& registry);
void RegisterDungeon(Registry& registry);
void RegisterObjects(Registry& registry);
void RegisterItems(Registry& registry);
void RegisterMonsters(Registry& registry);
void RegisterHome(Registry& registry);
void RegisterPlatform(Registry& registry);

}  // namespace cinnabar

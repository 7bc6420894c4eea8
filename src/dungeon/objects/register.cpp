/*
 * Makes the dungeon's objects known to the engine's registry: component types under the names
 * given here, the drop item rows that must exist, and a check for level values. That check ties
 * the spawners together, since one word in a level can mean a map object row, a chest code or a
 * monster row, depending on the object it is aimed at.
 */
#include "app/modules.h"
#include "core/data/needed_rows.h"
#include "dungeon/monsters/monster_spawner.h"
#include "dungeon/objects/characters.h"
#include "dungeon/objects/chest.h"
#include "dungeon/objects/drop_item_ids.h"
#include "dungeon/objects/drop_item_pick_up.h"
#include "dungeon/objects/five_elements.h"
#include "dungeon/objects/float_effect.h"
#include "dungeon/objects/interaction_hint.h"
#include "dungeon/objects/map_object_interaction.h"
#include "dungeon/objects/map_object_spawner.h"
#include "dungeon/objects/npc09_ctrl.h"
#include "dungeon/objects/shop.h"
#include "engine/scene/registry.h"

namespace cinnabar {

void RegisterObjects(Registry& registry) {
    NeedRows<DropItems>(registry, "the rules of coins, pills, keys, orbs and hearts", DropItemIds::ALL);
    registry.AddVocabulary("level value", [](std::string_view word, Ref<GameObject> target) {
        // `atoi` gives 0 for a word that doesn't begin with a number, so such a word is judged as
        // the value 0.
        const int value = std::atoi(std::string(word).c_str());
        // The first spawner found decides, in the order below. Without a target, or on an object
        // that has none of the three, there is nothing to judge by and the value passes.
        if (!target) return true;
        if (const auto spawner = target->Get<MapObjectSpawner>()) return spawner->Accepts(value);
        if (target->Get<RewardSpawner>()) return RewardSpawner::IsChestCode(value);
        if (target->Get<MonsterSpawner>()) return FindRow<Monsters>(value) != nullptr;
        return true;
    });
    registry.Add<DropItemPickUp>("DropItemPickUp")
        .Add<FloatEffect>("FloatEffect")
        .Add<InteractionHint>("InteractionHint")
        .Add<KeyReceiver>("KeyReceiver")
        .Add<MapObjectInteraction>("MapObjectInteraction")
        .Add<NPC09Ctrl>("NPC09Ctrl")
        .Add<FiveElementsIntercation>("FiveElementsIntercation")
        .Add<NewBehaviourScript>("NewBehaviourScript");
    registry.Add<MapObjectSpawner>("MapObjectSpawner")
        .Add<SpawnerManager>("SpawnerManager")
        .Add<MyTag>("MyTag")
        .Add<RewardSpawner>("RewardSpawner")
        .Add<ChestCtrl>("ChestCtrl")
        .Add<ShopCtrl>("ShopCtrl")
        .Add<ShopItemCtrl>("ShopItemCtrl")
        .Add<NPCCtrl>("NPCCtrl")
        .Add<NPCSpawner>("NPCSpawner")
        .Add<DialogueCtrl>("DialogueCtrl");
}

}  // namespace cinnabar

/*
 * Makes small rewards callable by name from scenes and conversations, and carries them out through
 * the dungeon manager or the player manager.
 */
#include "core/framework/event_so.h"

#include "core/framework/events.h"
#include "core/player/player_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/objects/drop_item_ids.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

constexpr float GIVEN_ATTACK_POWER = 3, GIVEN_MONEY = 10;

}  // namespace

// Content finds the methods by these strings, so changing one breaks the content that uses it. The
// unary plus turns the captureless lambda into a plain function pointer.
void EventSO::Describe(Type<EventSO>& type) {
    type.Method("GiveAward", &EventSO::GiveAward)
        .Method("GiveAward_10001", &EventSO::GiveAward_10001)
        .Method("GiveATK", &EventSO::GiveATK)
        .Method("RecoverHP", &EventSO::RecoverHP)
        .Method("RecoverSP", &EventSO::RecoverSP)
        .Method("AddMoney", &EventSO::AddMoney)
        .Method(
            "Debugger", +[](EventSO&) { Log::Info("333"); });
}

void EventSO::GiveAward(Ref<GameObject> trans) {
    DungeonManager::Instance()->InstantiateDropItem(trans->Position(), DropItemIds::GIFT);
}

void EventSO::GiveAward_10001(Ref<GameObject> trans) {
    DungeonManager::Instance()->InstantiateDropItem(trans->Position(), DropItemIds::HEALING_PILL);
}

// The field is raised directly, so the event has to be emitted here for the player's panel to
// follow.
void EventSO::GiveATK() {
    PlayerManager::Instance()->AttackPower += GIVEN_ATTACK_POWER;
    events::UpdateUIPlayerInfo.Emit();
}

void EventSO::RecoverHP() {
    PlayerManager::Instance()->SetCurrentHP(PlayerManager::Instance()->MaxHP());
}

void EventSO::RecoverSP() {
    PlayerManager::Instance()->SetCurrentSP(PlayerManager::Instance()->MaxSP());
}

// The property is chosen by its name as text, so the compiler will not catch a misspelling.
void EventSO::AddMoney() {
    PlayerManager::Instance()->ChangeOnProperties("Money", GIVEN_MONEY);
}

}  // namespace cinnabar

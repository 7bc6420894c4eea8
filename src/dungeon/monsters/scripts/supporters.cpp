// Monsters that help the others, and so are worth killing first.

#include "core/player/player_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/monsters/monster_ctrl.h"
#include "dungeon/monsters/scripts/scripts.h"
#include "engine/behaviour/behavior_tree.h"
#include "engine/scene/registry.h"

#include <algorithm>

namespace cinnabar {
namespace {

/// Beside a `MonsterCtrl`: at a steady beat, starts its attack and heals every monster.
class Monster70030 : public Component {
public:
    static void Describe(Type<Monster70030>& type) {
        type.Field("bt", &Monster70030::bt).Method("StartAttack", &Monster70030::StartAttack);
    }
    void OnEnable() override { StartRoutine(KeepHealing()); }
    void OnDisable() override { StopAllRoutines(); }

    void StartAttack() { bt->Set("startAttack", true); }

private:
    static constexpr float BEAT_SECONDS = 4, HEALING = 10;

    Routine KeepHealing() {
        while (true) {
            co_await Seconds(BEAT_SECONDS);
            // A healer that has fallen heals no more while it plays its death.
            if (!Require<MonsterCtrl>()->IsAlive()) co_return;
            StartAttack();
            for (const Ref<GameObject>& monster : DungeonManager::Instance()->Monsters) {
                if (monster) Heal(*monster->Require<MonsterCtrl>());
            }
        }
    }
    static void Heal(MonsterCtrl& monster) {
        monster.MonsterHeal(HEALING);
        if (monster.healBuff && monster.IsAlive()) monster.healBuff->SetActive(true);
    }

    Ref<BehaviorTree> bt;
};

/// Beside a `MonsterCtrl`: every monster takes less from each hit, until the last of these is gone.
class Monster70032 : public Component {
public:
    void Start() override { PlayerManager::Instance()->BossDefenceRate = GUARDED_SHARE; }
    void OnDestroy() override {
        const auto isAnotherGuard = [this](const Ref<GameObject>& monster) {
            return monster && &*monster != &Owner() && monster->Get<Monster70032>();
        };
        if (std::ranges::none_of(DungeonManager::Instance()->Monsters, isAnotherGuard))
            PlayerManager::Instance()->BossDefenceRate = 1;
    }

private:
    static constexpr float GUARDED_SHARE = 0.9f;
};

}  // namespace

void RegisterSupporters(Registry& registry) {
    registry.Add<Monster70030>("Monster70030").Add<Monster70032>("Monster70032");
}

}  // namespace cinnabar

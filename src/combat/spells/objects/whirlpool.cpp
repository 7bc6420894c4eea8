#include "combat/damage/player_attack_effect.h"
#include "combat/spells/objects/families.h"
#include "dungeon/monsters/monster_ctrl.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/registry.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

/// Swallows the monsters around it, bosses excepted, and lets them out again, at the latest when it goes.
class Whirlpool : public Component {
public:
    static void Describe(Type<Whirlpool>& type) {
        type.Field("radius", &Whirlpool::radius)
            .Field("targetLaies", &Whirlpool::targetLaies)
            .Field("canDamage", &Whirlpool::canDamage)
            .Method("Effect", &Whirlpool::Effect)
            .Method("Release", &Whirlpool::Release);
    }

    void OnDisable() override {
        const std::vector<Ref<MonsterCtrl>> swallowed = std::move(enemyList);
        enemyList.clear();
        for (const auto& monster : swallowed) {
            if (monster) monster->SetSwallowed(false);
        }
    }

    void Effect() {
        for (const auto& collider : Physics::OverlapCircle(Position(), radius, targetLaies)) {
            const auto monster = collider->Get<MonsterCtrl>();
            if (!monster || monster->isBoss || !monster->IsAlive()) continue;
            monster->SetSwallowed(true);
            enemyList.push_back(monster);
        }
    }

    /// Each monster that comes out may set off a pass of the attack beside this component. It is free then: a
    /// later swallow takes only what is in reach at that time.
    void Release() {
        const std::vector<Ref<MonsterCtrl>> swallowed = std::move(enemyList);
        enemyList.clear();
        for (const auto& monster : swallowed) {
            if (!monster) continue;
            monster->SetSwallowed(false);
            if (Random().Below(10) < canDamage) Require<PlayerAttackEffectCtrlBase>()->DamageOn();
        }
    }

private:
    float radius = 0;
    LayerMask targetLaies;
    /// The chance of that pass, in tenths.
    int canDamage = 0;

    std::vector<Ref<MonsterCtrl>> enemyList;
};

}  // namespace

void RegisterWhirlpool(Registry& registry) {
    registry.Add<Whirlpool>("Whirlpool");
}

}  // namespace cinnabar

#pragma once

#include "dungeon/monsters/monster_ctrl.h"
#include "engine/animation/animator.h"
#include "engine/behaviour/behavior_tree.h"
#include "engine/scene/template.h"
#include "support/game_test.h"

namespace cinnabar {

/// The training hall with monsters put on its level floor, and a player who can take many hits.
class ArenaTest : public GameTest {
protected:
    static constexpr int EFFIGY = 70001, CORPSE = 70002, BOAR = 70003, ARCHER = 70004, DROWNED_GHOST = 70005,
                         GUARD = 70006, LANTERN = 70007, IMP = 70008;
    static constexpr int FOX = 70019, GLUTTON = 70020, RAT = 70021, TOAD = 70023, MIRROR = 70024,
                         CROW = 70025, WRAITH = 70027, GRANNY = 70030, TORTOISE = 70032, TURRET = 70065;
    static constexpr float HEARTS = 9;

    ArenaTest() {
        Hero().SetMaxHP(HEARTS);
        Hero().SetCurrentHP(HEARTS);
        Hero().SetDodgeRate(0);
    }

    /// A monster that has started, that far to the player's right.
    Ref<MonsterCtrl> Spawn(int id, float distance) {
        const auto monster =
            Instantiate(std::to_string(id), {.position = Body().Position() + Vec2(distance, 0)});
        game.Frames(1);
        return monster->Require<MonsterCtrl>();
    }
    /// One whose tree does not run.
    Ref<MonsterCtrl> SpawnStill(int id, float distance = 6) {
        const auto monster = Spawn(id, distance);
        monster->bt->SetEnabled(false);
        return monster;
    }
    /// A blow that no shield covers.
    static bool Hit(MonsterCtrl& monster, float damage) {
        return monster.MonsterGetHit(damage, {}, monster.Owner());
    }
    static std::string_view StateOf(const MonsterCtrl& monster) {
        return monster.Owner().GetInChildren<Animator>()->State();
    }
    static bool IsHurt() { return Hero().CurrentHP() < HEARTS; }
};

}  // namespace cinnabar

#pragma once

#include "combat/weapons/weapon_manager.h"
#include "dungeon/monsters/monster_ctrl.h"
#include "engine/behaviour/behavior_tree.h"
#include "engine/scene/template.h"
#include "support/game_test.h"

namespace cinnabar {

/// The training hall, with a player whose attack is 3 and who never strikes critically.
class FightTest : public GameTest {
protected:
    static constexpr float STURDY = 1000;
    static constexpr const char* WALKER = "70001";

    FightTest() {
        Hero().AttackPower = 3;
        Hero().CritRate = -1;
        Hero().absInvinvible = true;
    }

    static WeaponManager& Arms() { return *WeaponManager::Instance(); }
    void Equip(int id) {
        ASSERT_TRUE(game.Command("ChangeWeaponTo " + std::to_string(id) + " false"));
        game.Frames(3);
    }
    /// A monster that far to the right of the player.
    static Ref<MonsterCtrl> Monster(float distance) {
        return Instantiate(WALKER, {Body().Position() + Vec2(distance, 0)})->Require<MonsterCtrl>();
    }
    /// One that stands still and outlasts the test.
    Ref<MonsterCtrl> Dummy(float distance) {
        const auto dummy = Monster(distance);
        dummy->Require<BehaviorTree>()->SetEnabled(false);
        game.Frames(2);
        dummy->canBeKnockedBack = false;
        dummy->healthSystem->Initialization(STURDY);
        return dummy;
    }
    /// An object written as content would write it, that far from the middle of the player.
    static Ref<GameObject> Place(const std::string& text, Vec2 offset) {
        return Instantiate(Assets::From<Template>(ParseYaml(text, "test.yaml").at(0)),
                           {Hero().PlayerPosition() + offset});
    }
    static float DamageTo(Ref<MonsterCtrl> dummy) { return STURDY - dummy->healthSystem->CurrentHP(); }
    void Strike(float holdSeconds) {
        game.Down("J");
        game.Wait(holdSeconds);
        game.Up("J");
        game.Frames(1);
    }
};

}  // namespace cinnabar

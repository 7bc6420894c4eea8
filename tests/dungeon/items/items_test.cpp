/*
 * Gives the player items, fires the event or key press each one answers to, and measures the
 * change in a hero stat or in the number of attack effects on the stage. Loading "Test0" ends a
 * run and takes the items away, while "Test1" counts as a further level and keeps them. Several
 * tests rest on that difference, and use the scene change as their reset.
 */
#include "combat/damage/player_attack_effect.h"
#include "combat/spells/spell_recognize.h"
#include "combat/weapons/weapon_manager.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_dash_state.h"
#include "dungeon/items/ui_item_ctrl.h"
#include "dungeon/loot_test.h"
#include "dungeon/monsters/health_system.h"
#include "engine/render/sprite_renderer.h"

namespace cinnabar {
namespace {

class ItemBar : public LootTest {
protected:
    static UIItemCtrl& Bar() { return *UIItemCtrl::Instance(); }
    static DungeonManager& Dungeon() { return *DungeonManager::Instance(); }
    // Static and without arguments, so that it can stand in the case table as a measure next to
    // the stat readers.
    static int Spawned() { return std::ssize(Stage().GetAllInChildren<PlayerAttackEffectCtrlBase>()); }

    void GetHit() {
        Hero().invincible = false;
        Hero().PlayerDeductHP();
    }
};

TEST_F(ItemBar, AnItemIsTakenOnceAndStaysOnTheGroundWhenTheBarIsFull) {
    Dungeon().InstantiateItem(Hero().PlayerPosition(), 20001);
    game.Frames(4);
    // The second press must find nothing left to take: the power is 2 after both, where taking the
    // item twice would add its bonus twice.
    game.Press("E");
    game.Press("E");
    EXPECT_EQ(Hero().AdditionalWeaponAttackPower, 2);
    EXPECT_TRUE(Offers("Item").empty());

    while (Bar().slots.back()->IsAvailable()) Give(20002);
    // The last slot is now occupied, so the same item that was accepted above has to be refused:
    // the power stays at 2 and the offer is still on the ground.
    Dungeon().InstantiateItem(Hero().PlayerPosition(), 20001);
    game.Frames(4);
    game.Press("E");
    EXPECT_EQ(Hero().AdditionalWeaponAttackPower, 2);
    EXPECT_EQ(Offers("Item"), std::vector{20001});
    EXPECT_FALSE(game.Command("AddItem 29999"));
}

TEST_F(ItemBar, EachEffectFiresOnItsTriggerAndIsGoneInTheNextRun) {
    struct Case {
        int item;
        std::function<void()> trigger;
        std::function<float()> measure;
    };
    const auto stat = [](const char* name) { return [name] { return Hero().Stat(name); }; };
    const auto newRoom = [] { Dungeon().EnterANewRoom.Emit(); };
    const auto dash = [this] {
        game.Press("K");
        game.Wait(0.25f);
    };
    const auto jump = [this] { game.Press("Space"); };
    const std::vector<Case> cases{
        {20008, dash, Spawned},
        {20009, newRoom, stat("Money")},
        {20010, [] { Dungeon().openChestEvent.Emit(); }, stat("Money")},
        {20011, newRoom, stat("maxSP")},
        {20012, jump, Spawned},
        {20017, [] { SpellRecognize::Instance()->OnTriggerSpell.Emit(); }, Spawned},
        {20018, [this] { GetHit(); }, stat("currentSP")},
        {20019,
         [] {
             // The measure is read only after all 50 events, so the effect need not answer each of
             // them, just raise the health at some point.
             for (int i = 0; i < 50; ++i) Hero().hitEvent.Emit();
         },
         stat("currentHP")},
        {20020, dash, Spawned},
        {20021, newRoom, stat("CritDamage")},
        {20022, newRoom, Spawned},
        {20023, newRoom, stat("currentHP")},
        {20024,
         [] {
             for (int i = 0; i < 80; ++i) Dungeon().KillMonster.Emit();
         },
         stat("AdditionalWeaponAttackPower")},
    };
    for (const auto& [item, trigger, measure] : cases) {
        Give(item);
        // The first pass runs with the item held and must raise the measure. The scene load at its
        // end starts a new run, so the second pass repeats the same trigger without the item and
        // must not raise it. That pass ends with a load too, which leaves a fresh run for the next
        // case.
        for (const bool isHeld : {true, false}) {
            // Low health and empty SP leave room for a rise. Both are set before the measure is
            // first read, so that setting them does not count as an effect.
            Hero().SetCurrentHP(2);
            Hero().SetCurrentSP(0);
            const float before = measure();
            trigger();
            EXPECT_EQ(measure() > before, isHeld) << item;
            game.Scene("Test0");
            game.Wait(0.2f);
        }
    }
}

TEST_F(ItemBar, MovementItemsGiveMoreDashesAndJumps) {
    Give(20026);
    Give(20025);
    Give(20015);
    const auto dashes = Hero().playerCtrl->dashState;
    game.Press("K");
    game.Wait(0.3f);
    // One dash is spent and two are left, so the items bring the total to three.
    EXPECT_EQ(dashes->DashesLeft(), 2);

    for (int jump = 0; jump < 3; ++jump) {
        game.Press("Space");
        EXPECT_GT(Body().velocity.y, 0) << jump;
        // The dash spent above has to be back by the first jump, and the full three must still be
        // there after the second and third.
        EXPECT_EQ(dashes->DashesLeft(), 3);
        game.Wait(0.25f);
    }
}

TEST_F(ItemBar, TheBracerAndTheCircletTogetherDoubleTheWeapon) {
    Give(20005);
    EXPECT_FLOAT_EQ(WeaponManager::Instance()->WeaponScale, 1.25f);
    Give(20007);
    // The first item alone gives 1.25. The second has to bring the scale to exactly 2, so the pair
    // is checked as a whole and not as a sum of bonuses.
    EXPECT_FLOAT_EQ(WeaponManager::Instance()->WeaponScale, 2);
}

TEST_F(ItemBar, EverySpawnedEffectHurtsMonsters) {
    for (const char* effect : {"20008", "20012", "20017", "20020", "20022"}) {
        // With its behaviour tree off the monster stays two units to the player's right, so a miss
        // is the effect's doing and not the monster's.
        const auto monster = Place("{extends: '70001', BehaviorTree: {enabled: false}}", {2, 0});
        game.Wait(0.5f);
        const auto victim = monster->Require<HealthSystem>();
        const float before = victim->CurrentHP();
        Instantiate(effect, {Hero().PlayerPosition()});
        EXPECT_TRUE(game.WaitUntil([&] { return victim->CurrentHP() == before - 10; }, 2)) << effect;
        Destroy(monster);
        // Gives what is left of this effect time to go before the next monster is placed, which
        // would otherwise risk a second hit and miss the exact loss of 10.
        game.Wait(1);
    }
}

TEST_F(ItemBar, VisualsStayForTheNextLevelButNotForTheNextRun) {
    for (const int item : {20009, 20023, 20016}) Give(item);
    game.Scene("Test1");
    game.Wait(2);
    // The two visuals keep one unit apart and stay within three units of the player, which shows
    // that they follow into the new scene and do not merely exist there.
    EXPECT_NEAR(FindByName("玉貔貅")->Position().x - FindByName("宝莲灯")->Position().x, 1, 0.1f);
    EXPECT_LT(Distance(FindByName("玉貔貅")->Position(), Body().Position()), 3);
    Walk("A", 0.1f);
    // Walking left must mirror the drawn pose, hence a horizontal scale of -1.
    EXPECT_EQ(FindByName("青鬼面")->Require<SpriteRenderer>()->DrawnPose().scale.x, -1);

    game.Scene("Test0");
    EXPECT_FALSE(FindByName("玉貔貅") || FindByName("青鬼面") || Bar().SearchForItem(20009));
}

}  // namespace
}  // namespace cinnabar

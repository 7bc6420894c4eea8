/*
 * Checks how weapons get into the player's hand and out of it: by pick-up, shop, change event,
 * console command, reset and new run. Most tests raise an event or press E, let a few frames pass,
 * then compare InHand and AtTheFeet with the expected ids. The player's stats are read as well,
 * since a weapon's effects must come and go with it. Tests that look at CritRate set it to 0 first
 * or compare it with a freshly rolled value.
 */
#include "combat/fight_test.h"
#include "combat/spells/spell_handler.h"
#include "combat/weapons/weapon_ctrl.h"
#include "core/data/rows.h"
#include "core/framework/events.h"
#include "dungeon/objects/interaction_hint.h"

namespace cinnabar {
namespace {

class WeaponManagerTest : public FightTest {
protected:
    // Searches the whole stage, so an old weapon that was not removed shows up as a second id.
    static std::vector<int> InHand() {
        std::vector<int> ids;
        for (const auto& weapon : Stage().GetAllInChildren<WeaponCtrl>()) ids.push_back(weapon->ID());
        return ids;
    }
    static std::vector<int> AtTheFeet() {
        std::vector<int> ids;
        for (const auto& hint : Stage().GetAllInChildren<InteractionHint>()) {
            // Only hints less than 2 from the player count as being at the feet.
            if (Distance(hint->Position(), Body().Position()) < 2) ids.push_back(hint->id);
        }
        return ids;
    }
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(WeaponManagerTest, PickingUpSwapsTheWeaponAndItsEffects) {
    Hero().CritRate = 0;
    Arms().InstantiateWeapon(Body().Position(), 40007);
    game.Wait(0.3f);
    game.Press("E");
    EXPECT_THAT(InHand(), ElementsAre(40007));
    EXPECT_THAT(AtTheFeet(), IsEmpty());
    EXPECT_FLOAT_EQ(Hero().CritRate, 0.05f);

    // The change drops 40007 on the ground and takes back its 0.05 of CritRate. 40030 raises
    // AttackPower itself, from 3 to 8.
    events::ChangeWeapon.Emit(40030, nullptr);
    game.Wait(0.3f);
    EXPECT_THAT(AtTheFeet(), ElementsAre(40007));
    EXPECT_EQ(Hero().CritRate, 0);
    EXPECT_EQ(Hero().AttackPower, 8);

    events::ResetWeapon.Emit();
    EXPECT_THAT(InHand(), IsEmpty());
    EXPECT_EQ(Hero().AttackPower, 3);
    EXPECT_EQ(Arms().currentAtk, 0);
}

TEST_F(WeaponManagerTest, TwoChangesInOneFrameLeaveTheLaterWeapon) {
    Hero().CritRate = 0;
    // No frame runs between the two events, so the second arrives before the first change has
    // settled. A CritRate of 0 shows that 40007 left nothing behind.
    events::BuyWeaponFromShop.Emit(40007, false);
    events::BuyWeaponFromShop.Emit(40002, false);
    game.Frames(3);
    EXPECT_THAT(InHand(), ElementsAre(40002));
    EXPECT_EQ(Hero().CritRate, 0);

    events::BuyWeaponFromShop.Emit(40030, false);
    events::ChangeWeapon.Emit(40001, nullptr);
    game.Frames(3);
    EXPECT_THAT(InHand(), ElementsAre(40001));
    EXPECT_EQ(Arms().currentAtk, 7);
    EXPECT_EQ(Hero().AttackPower, 3);
}

TEST_F(WeaponManagerTest, ANewRunStartsWithExactlyItsRolledStats) {
    const auto newRun = [&] {
        // The same seed rolls the same stats, so any difference must come from the weapon held
        // before.
        game.Reseed(7);
        events::NewGame.Emit();
        game.Frames(3);
        return std::pair(Hero().AttackPower, Hero().CritRate);
    };
    const auto rolled = newRun();
    for (const int id : {40007, 40030, 40031}) {
        // With 0 frames the new run begins in the very frame of the purchase.
        for (const int framesHeld : {0, 1, 5}) {
            events::BuyWeaponFromShop.Emit(id, false);
            game.Frames(framesHeld);
            EXPECT_EQ(newRun(), rolled) << id << " after " << framesHeld;
            EXPECT_THAT(InHand(), IsEmpty());
        }
    }
}

TEST_F(WeaponManagerTest, EnlargingWhileUnarmedLengthensTheNextWeapon) {
    events::EnlargeWeapon.Emit(0.5f);
    Equip(40001);
    // Unenlarged, 40001 does not reach a dummy at 3.
    const auto dummy = Dummy(3.2f);
    Strike(0.05f);
    game.Wait(0.3f);
    EXPECT_EQ(DamageTo(dummy), 10);
}

TEST_F(WeaponManagerTest, AnUnknownIdChangesNothing) {
    Equip(40001);
    EXPECT_FALSE(game.Command("ChangeWeaponTo 49999 true"));
    events::BuyWeaponFromShop.Emit(49999, true);
    Arms().InstantiateWeapon(Body().Position(), 49999);
    game.Frames(3);
    EXPECT_THAT(InHand(), ElementsAre(40001));
    EXPECT_THAT(AtTheFeet(), IsEmpty());
    EXPECT_GE(log.Count("there is no weapon 49999"), 2);
}

TEST_F(WeaponManagerTest, RollsGiveTheirQualities) {
    // The pairs sit on the borders: 51 to 75 is green, 76 to 90 blue, 91 to 98 purple, and 99
    // orange.
    for (const auto& [roll, quality] : {std::pair{50, "white"},
                                        {51, "green"},
                                        {75, "green"},
                                        {76, "blue"},
                                        {90, "blue"},
                                        {91, "purple"},
                                        {98, "purple"},
                                        {99, "orange"}}) {
        EXPECT_EQ(WeaponManager::QualityOfRoll(roll), quality);
    }
    // The argument is no roll: a roll of 2 would be white.
    EXPECT_EQ(WeaponManager::GetRandomWeapon(2)->quality, "blue");
    EXPECT_EQ(WeaponManager::GetRandomWeapon(-1)->quality, "orange");
}

TEST_F(WeaponManagerTest, OnePressTakesOnlyTheNearestPickUp) {
    // The nearer weapon is also the older one, so taking the latest arrival would fail.
    Arms().InstantiateWeapon(Body().Position() + Vec2(0.5f, 0), 40002);
    game.Wait(0.2f);
    Arms().InstantiateWeapon(Body().Position() + Vec2(-0.9f, 0), 40001);
    game.Wait(0.2f);
    game.Press("E");
    EXPECT_THAT(InHand(), ElementsAre(40002));
    EXPECT_THAT(AtTheFeet(), ElementsAre(40001));

    events::ResetWeapon.Emit();
    game.Press("E");
    EXPECT_THAT(InHand(), ElementsAre(40001));
}

// An offer on an altar is met by walking up to it: a player who stops a step short of its middle still takes
// it.
TEST_F(WeaponManagerTest, AnOfferIsTakenFromAStepBesideIt) {
    constexpr float STEP = 1.4f;
    Arms().InstantiateWeapon(Body().Position() + Vec2(STEP, 0), 40002);
    game.Wait(0.3f);
    game.Press("E");
    EXPECT_THAT(InHand(), ElementsAre(40002));

    // Where a talisman altar holds it, with the card rising and falling over the stone.
    SpellHandler::Instance()->InstantiateSpell(Body().Position() + Vec2(-STEP, 2.1f), 30032, {});
    game.Wait(0.3f);
    // The card may be out of reach at one press, so up to four are made, 0.3 s apart.
    for (int tries = 0; tries < 4 && !SpellHandler::Instance()->CheckHaveSpell(30032); ++tries) {
        game.Press("E");
        game.Wait(0.3f);
    }
    EXPECT_TRUE(SpellHandler::Instance()->CheckHaveSpell(30032));
}

}  // namespace
}  // namespace cinnabar

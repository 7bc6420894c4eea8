/*
 * Checks what things other than monsters do when the player strikes them or casts a spell nearby.
 * Target places an object with a trigger box 1.5 to the right, within reach of the weapon that the
 * fixture equips, and Cut strikes once and waits the blow out. The elemental objects are reached
 * by an event instead of a blow.
 */
#include "combat/fight_test.h"
#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "dungeon/objects/five_elements.h"
#include "engine/physics/physics.h"

namespace cinnabar {
namespace {

class Targets : public FightTest {
protected:
    Targets() { Equip(40001); }

    static Ref<GameObject> Target(const std::string& entries) {
        return Place("{layer: MapObjects, BoxCollider: {trigger: true}, SpriteRenderer: {}, " + entries + "}",
                     {1.5f, 0});
    }
    /// For 10.
    void Cut() {
        Strike(0.05f);
        game.Wait(0.4f);
    }
};

// Both objects have 15 hp and stand on the same spot, so each cut of 10 reaches both. Two cuts add
// up to 20 and break the box, but the rock compares each cut with its hp on its own.
TEST_F(Targets, OnlyABoxAddsItsDamageUp) {
    const auto box =
        Target("tag: MapObject, MapObjectInteraction: {interactionType: Box, hp: 15}")->Require<Collider>();
    const auto rock = Target("tag: MapObject, MapObjectInteraction: {interactionType: CanHit, hp: 15}")
                          ->Require<Collider>();
    Cut();
    EXPECT_TRUE(box->Enabled());
    Cut();
    EXPECT_FALSE(box->Enabled());
    EXPECT_TRUE(rock->Enabled());
    // Up from 3, which makes a single cut strong enough for the rock.
    Hero().AttackPower = 8;
    Cut();
    EXPECT_FALSE(rock->Enabled());
}

TEST_F(Targets, TheThirdHitFreesTheBoxedSpiritOnce) {
    Target("tag: NPC, NPC09Ctrl: {}, Animator: {controller: {states: {Idle: {}}}}");
    // The saved count expected after each cut: the third raises it to 1, and the fourth must not
    // raise it again.
    for (const int freed : {0, 0, 1, 1}) {
        Cut();
        EXPECT_EQ(GameHandler::Instance()->SaveCount(), freed);
    }
}

TEST_F(Targets, AnElementalObjectAnswersOnlyItsOwnElementFromNearby) {
    const auto altar = [](const std::string& element, float distance) {
        return Place("{FiveElementsIntercation: {distance: 4, TargetElement: " + element + "}}",
                     {distance, 0})
            ->Require<FiveElementsIntercation>();
    };
    // With a range of 4, the altar at 3 is near enough and the one at 5 is not. The water altar is
    // near enough but has the wrong element, so each refusal has a single cause.
    const auto fire = altar("Fire", 3), farFire = altar("Fire", 5), water = altar("Water", 3);
    game.Frames(1);
    constexpr int FIRE_TRAIL = 30001;
    events::PlayerActivateOneSpell.Emit(FIRE_TRAIL);
    EXPECT_TRUE(fire->isEffect);
    EXPECT_FALSE(farFire->isEffect);
    EXPECT_FALSE(water->isEffect);
}

}  // namespace
}  // namespace cinnabar

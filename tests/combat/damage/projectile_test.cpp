/*
 * Checks the flight of projectiles written as content: a lob under physics, a shot ended early and
 * a weapon that comes back. Each is placed relative to the player with flyWhenEnable set, so it
 * flies without a further call, and the test looks at its position after fixed waits.
 */
#include "combat/damage/projectile_ctrl.h"
#include "combat/fight_test.h"

namespace cinnabar {
namespace {

using Projectile = FightTest;

// The negative x scale turns the lob to the left, and it starts 1 left of the player's middle.
// Equal minimum and maximum forces leave nothing to chance. By 0.45 s it has to be more than 2 to
// the left, and by 0.75 s it has landed and is gone.
TEST_F(Projectile, AMonstersLobGoesByItsOwnFacingAndEndsOnLanding) {
    const auto lob = Place(R"(
        tag: MonsterProjectile
        layer: Effects
        scale: [-1, 1]
        Rigidbody: {}
        BoxCollider: {size: [0.4, 0.4]}
        ProjectileCtrl: {flyWhenEnable: true, initializeType: SpecificRoute, noTargetRoute: ImpulseForce, isWaitToLand: true,
                         horizontalForceMinMax: [4, 4], verticalForceMinMax: [9, 9]}
    )",
                           {-1, 0});
    game.Wait(0.45f);
    ASSERT_TRUE(lob);
    EXPECT_LT(lob->Position().x, Body().Position().x - 2);
    game.Wait(0.3f);
    EXPECT_FALSE(lob);
}

TEST_F(Projectile, AShotThatEndsInItsFirstFrameDoesNotFlyOn) {
    const auto shot = Place(
        "{Rigidbody: {bodyType: Kinematic}, ProjectileCtrl: {flyWhenEnable: true, speed: 10, "
        "projectileOnCompleteEvent: DoNothing}}",
        {});
    const Vec2 start = shot->Position();
    // Ended before a single frame has passed. At speed 10 a shot that flew on would be 5 away
    // after the half second.
    shot->Require<ProjectileCtrl>()->OnComplete();
    game.Wait(0.5f);
    EXPECT_EQ(shot->Position(), start);
}

TEST_F(Projectile, AThrownWeaponReturnsToItsOwner) {
    const auto owner = Place(R"(
        children:
          Blade:
            Rigidbody: {bodyType: Kinematic}
            ProjectileCtrl: {flyWhenEnable: true, speed: 10, projectileDuration: 0.5, projectileOnCompleteEvent: BackToOwner,
                             flyingBackTime: 0.3, onBackToOwner: GameObject.SetActive(false)}
    )",
                             {});
    const auto blade = owner->Child(0);
    // Just before the turn at 0.5 s: 0.48 s at speed 10 is 4.8. The way back takes 0.3 s and ends
    // near 0.8 s, so the second look, at 0.88 s, finds the blade home and switched off by its own
    // event.
    game.Wait(0.48f);
    EXPECT_NEAR(blade->LocalPosition().x, 4.8f, 0.3f);
    game.Wait(0.4f);
    EXPECT_FALSE(blade->IsActive());
    EXPECT_NEAR(blade->LocalPosition().x, 0, 0.01f);
}

}  // namespace
}  // namespace cinnabar

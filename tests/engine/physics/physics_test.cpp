/*
 * Runs small worlds against the physics module and checks what colliders report and what queries
 * find. The fixture registers the components and loads the layer table before any object is made.
 * Where contacts matter, a test builds objects from text, lets frames pass and reads the string
 * that an Ear has gathered. The query test lets no frame pass, since queries must answer for the
 * shapes as they stand now.
 */
#include "engine/physics/physics.h"

#include "engine/modules.h"
#include "support/world_test.h"

#include <gmock/gmock.h>

namespace cinnabar {
namespace {

/// Spells what it hears: E, s and X for a trigger's enter, stay and exit; C for a collision.
struct Ear : Component {
    void OnTriggerEnter(Collider&) override { heard += 'E'; }
    // Adds an s only when the last letter is not one already, so a long stay and a short one both
    // read EsX, whatever the number of steps.
    void OnTriggerStay(Collider&) override { heard += heard.ends_with('s') ? "" : "s"; }
    void OnTriggerExit(Collider&) override { heard += 'X'; }
    void OnCollisionEnter(const Collision& collision) override {
        heard += 'C';
        normal = collision.normal;
    }

    std::string heard;
    Vec2 normal;
};

struct Bubble : Component {
    void OnTriggerEnter(Collider&) override { Destroy(Owner()); }
};

class PhysicsTest : public WorldTest {
protected:
    PhysicsTest() {
        RegisterPhysics(registry);
        registry.Add<Ear>("Ear").Add<Bubble>("Bubble");
        Begin(R"(
{asset: Layers, key: Layers, layers: {Default: 0, High: 31, Ghost: 17}}
---
{asset: Physics, key: Physics, meets: {Default: [Default, High]}})");
    }
};

TEST_F(PhysicsTest, AKinematicBodyTriggersStaticAreasOnTheLayersItMeets) {
    const auto met = Make("{layer: High, position: [2, 0], BoxCollider: {trigger: true}, Ear: {}}");
    const auto unmet = Make("{layer: Ghost, position: [2, 0], BoxCollider: {trigger: true}, Ear: {}}");
    // At 4 units a second the mover goes from x 0 to 4 during the wait. The boxes are one unit
    // wide, so they overlap while it is between 1 and 3, and it has left by the end.
    const auto mover = Make("{BoxCollider: {}, Rigidbody: {bodyType: Kinematic, velocity: [4, 0]}, Ear: {}}");
    Wait(1);
    EXPECT_EQ(met->Get<Ear>()->heard, "EsX");
    EXPECT_EQ(mover->Get<Ear>()->heard, "EsX");
    EXPECT_EQ(unmet->Get<Ear>()->heard, "");
}

TEST_F(PhysicsTest, WhatIsDestroyedOnEnteringNeverLeavesWithoutHavingEntered) {
    const char* area = "{BoxCollider: {trigger: true}, Ear: {}}";
    const auto one = Make(area), other = Make(area);
    Frames(2);
    Make("{CircleCollider: {}, Rigidbody: {bodyType: Kinematic}, Bubble: {}}");
    Frames(2);
    // Which of the two coinciding areas is met first is left open. Bubble dies inside that first
    // call, so one area hears E and X and the other hears nothing.
    EXPECT_THAT((std::array{one->Get<Ear>()->heard, other->Get<Ear>()->heard}),
                testing::UnorderedElementsAre("EX", ""));
}

TEST_F(PhysicsTest, WhatIsDestroyedInsideAnAreaLeavesIt) {
    const auto area = Make("{BoxCollider: {trigger: true}, Ear: {}}");
    const auto guest = Make("{CircleCollider: {}, Rigidbody: {bodyType: Kinematic}}");
    Frames(3);
    Destroy(guest);
    Frames(3);
    EXPECT_EQ(area->Get<Ear>()->heard, "EsX");
}

TEST_F(PhysicsTest, ABodyRisesThroughAPlatformAndComesToRestOnIt) {
    Make("{position: [0, 2], BoxCollider: {size: [10, 0.4], oneWay: true}}");
    const auto ball = Make("{CircleCollider: {radius: 0.3}, Rigidbody: {mass: 2}, Ear: {}}");
    // An impulse of 32 on a mass of 2 gives 16 units a second upward. The ball must rest with its
    // centre at 2 + 0.2 + 0.3 = 2.5, and the single C shows that passing upward through the
    // platform is no collision.
    ball->Get<Rigidbody>()->AddImpulse({0, 32});
    Wait(2);
    EXPECT_NEAR(ball->Position().y, 2.5, 0.03);
    EXPECT_EQ(ball->Get<Rigidbody>()->velocity.y, 0);
    EXPECT_EQ(ball->Get<Ear>()->heard, "C");
    EXPECT_NEAR(ball->Get<Ear>()->normal.y, 1, 1e-3);
}

TEST_F(PhysicsTest, QueriesSeeScaledAndMirroredShapesAtOnce) {
    // The mirrored scale puts Arm's box at x -4 with a width of 2, so a ray from the origin meets
    // it at 3. The circle begins at 9 - 0.5 = 8.5.
    const auto near = Make("{scale: [-2, 1], children: {Arm: {BoxCollider: {offset: [2, 0]}}}}");
    const auto far = Make("{layer: High, position: [-9, 0], CircleCollider: {}}");
    const LayerMask all = LayerMask::All();

    const auto hits = Physics::RaycastAll({}, {-5, 0}, 20, all);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].distance, 3, 1e-3);
    EXPECT_NEAR(hits[1].distance, 8.5, 1e-3);
    EXPECT_EQ(Physics::Raycast({}, {-1, 0}, 20, LayerMask::Of(31))->collider, far->Get<Collider>());
    EXPECT_NEAR(Physics::BoxCast({0, 1}, {2, 2}, {-1, 0}, 20, all)->distance, 2, 0.03);

    // Arm's box now spans x 3 to 5, and the circle below reaches back to 4.9.
    near->SetLocalScale({2, 1});
    EXPECT_THAT(Physics::OverlapPoint({-4, 0}), testing::IsEmpty());
    EXPECT_THAT(Physics::OverlapCircle({5.4f, 0}, 0.5f), testing::SizeIs(1));
}

}  // namespace
}  // namespace cinnabar

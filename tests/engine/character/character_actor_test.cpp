/*
 * Moves a kinematic character through walls built by the tests and checks contacts, positions and
 * changes of body size. Wall adds a collider to the world and the same box to `walls`, and
 * IsInAWall compares the body with that list, independently of the physics. The tests set the
 * velocity and call Simulate themselves, one step of Time::FRAME at a time.
 */
#include "engine/character/character_actor.h"

#include "engine/base/random.h"
#include "engine/modules.h"
#include "support/world_test.h"

#include <algorithm>

namespace cinnabar {
namespace {

class Character : public WorldTest {
protected:
    Character() {
        RegisterPhysics(registry);
        RegisterCharacter(registry);
        actor =
            Make("{BoxCollider: {}, Rigidbody: {bodyType: Kinematic}, CharacterActor: {size: [0.8, 1.6]}}")
                ->Get<CharacterActor>();
    }
    void Wall(const Rect& box) {
        const auto wall = Make("BoxCollider: {}");
        // The box's size is applied as the scale of a default collider, so the solid matches the
        // recorded rectangle as long as that collider is a unit square.
        wall->SetLocalPose({box.Centre(), 0, box.Size()});
        walls.push_back(box);
    }
    bool IsInAWall() const {
        // The actor's position is at its feet, so the centre of the body lies half its height
        // above.
        const Rect body =
            Rect::Around(actor->Position() + Vec2(0, actor->BodySize().y / 2), actor->BodySize());
        return std::ranges::any_of(walls, [&](const Rect& wall) { return wall.Overlaps(body); });
    }

    Ref<CharacterActor> actor;
    std::vector<Rect> walls;
};

TEST_F(Character, SlidesOverSeamsFarFromTheOrigin) {
    // Forty unit boxes side by side form a floor with a seam at every whole number. The slight
    // downward velocity keeps the actor pressed on it, and a seam that caught it would show as a
    // wall contact.
    for (int x = 2000; x < 2040; ++x) Wall({{x, -2001}, {x + 1, -2000}});
    actor->Teleport({2001, -2000});
    for (int step = 0; step < 300; ++step) {
        actor->velocity = {6, -1};
        actor->Simulate(Time::FRAME);
        ASSERT_TRUE(actor->IsGrounded() && !actor->WallContact()) << "at step " << step;
    }
    // 300 steps at 6 units a second and 60 steps a second cover 30 units, from 2001 to 2031.
    EXPECT_NEAR(actor->Position().x, 2031, 0.05);
}

TEST_F(Character, NeverTunnelsAndNeverEndsInAWall) {
    const Rect cage{{-6, -6}, {6, 6}};
    for (const float side : {-6.f, 6.f}) {
        Wall(Rect::Around({side, 0}, {0.1f, 13}));
        Wall(Rect::Around({0, side}, {13, 0.1f}));
    }
    Wall({{-1, -1}, {1, 1}});
    Wall({{1, -1}, {2, 0}});
    for (int step = 0; step < 5000; ++step) {
        // The range overlaps the two blocks in the middle, so a teleport may aim inside one. The
        // assertion that follows requires Teleport to leave the actor clear of them.
        if (step % 20 == 0) actor->Teleport({Random().Range(-2, 3), Random().Range(-3, 2)});
        ASSERT_FALSE(IsInAWall()) << "at step " << step;
        // At 300 units a second one step covers 5 units, fifty times the thickness of the cage's
        // sides, so testing the end position alone would not stop the actor.
        actor->velocity = Random().Direction() * Random().Range(0, 300);
        actor->Simulate(Time::FRAME);
        ASSERT_TRUE(cage.Contains(actor->Position())) << "at step " << step;
    }
}

TEST_F(Character, CannotStandUpUnderALowCeiling) {
    ASSERT_TRUE(actor->SetBodySize({0.8f, 1}));
    Wall({{-1, 1.2f}, {1, 2}});
    // The ceiling at 1.2 leaves room for a height of 1 but not for the default 1.6. The wall ends
    // at x = 1, so at x = 5 the same call succeeds.
    EXPECT_FALSE(actor->SetBodySize(actor->DefaultBodySize()));
    actor->Teleport({5, 0});
    EXPECT_TRUE(actor->SetBodySize(actor->DefaultBodySize()));
}

}  // namespace
}  // namespace cinnabar

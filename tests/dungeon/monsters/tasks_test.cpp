/*
 * Runs single behaviour-tree tasks on a monster built from text and checks their geometry,
 * duration and failure. Running puts the tasks into a sequence that sets "done" after the last
 * one, and Finishes waits for that variable, so it tells both that a task succeeded and how long
 * it took. A task that fails or never ends leaves "done" false.
 */
#include "dungeon/monsters/arena_test.h"
#include "engine/base/value.h"

namespace cinnabar {
namespace {

class MonsterTasks : public ArenaTest {
protected:
    /// A walker facing right, whose tree runs these tasks once and then sets "done".
    static Ref<MonsterCtrl> Running(const std::string& tasks, Vec2 position) {
        // The closing Idle keeps the tree from starting over once "done" is set. ShootPoint sits
        // one unit above the monster, and the extra of 2 is the distance at which Appear puts it
        // beside the player.
        const std::string text =
            "{extends: '70001', BehaviorTree: {tree: {variables: {done: false}, root: {Sequence: [" + tasks +
            ", {Set: {$done: true}}, Idle]}}}, children: {ShootPoint: {position: [0, 1]}, Animation: "
            "{MonsterAnimationEvent: {extra: [2, 0]}}}}";
        return Instantiate(Assets::From<Template>(ParseYaml(text, "tasks.yaml").front()),
                           {.position = position})
            ->Require<MonsterCtrl>();
    }
    bool Finishes(MonsterCtrl& monster, float seconds) {
        return game.WaitUntil([&] { return monster.bt->Get<bool>("done"); }, seconds);
    }
};

TEST_F(MonsterTasks, ShotsSpreadEvenlyInDegrees) {
    // The texts lack their closing braces, which the loop adds together with the projectile. A
    // shootRange is centred on the aim: 60 degrees over three shots give -30, 0 and 30, and a lone
    // shot goes down the middle. The range from 30 to 120 has three gaps between four shots, so 30
    // degrees each.
    const std::pair<std::string, std::vector<float>> cases[] = {
        {"InstantiateThrowToPlayer: {totalProjectiles: 3, shootRange: 60", {-30, 0, 30}},
        {"InstantiateThrowToPlayer: {totalProjectiles: 1, shootRange: 60", {0}},
        {"InstantiateThrowToPlayer: {isLookAtPlayer: true, playerPos: [20, 104]", {90}},
        {"InstantiateProjectiles: {totalProjectiles: 4, shootRangeMinMax: [30, 120]", {30, 60, 90, 120}},
        {"InstantiateAtPlayerPostion: {totalProjectiles: 2, shootRange: 90", {-45, 45}},
    };
    for (const auto& [task, angles] : cases) {
        SCOPED_TRACE(task);
        const auto shooter = Running("{" + task + ", projectile: {tag: MonsterProjectile}}}", {20, 3.02f});
        ASSERT_TRUE(Finishes(*shooter, 0.1f));
        std::vector<float> fired;
        for (const auto& shot : FindAllByTag("MonsterProjectile")) {
            fired.push_back(shot->Rotation());
            // Leftover shots would be counted in the next case.
            Destroy(shot);
        }
        EXPECT_THAT(fired, testing::Pointwise(testing::FloatNear(0.1f), angles));
    }
}

TEST_F(MonsterTasks, StraightMovesWaitOutTheirTimeAtALedge) {
    for (const char* task : {"{MonsterSprint: 3}", "{MonsterOnlyMoveOneDirection: 3}"}) {
        SCOPED_TRACE(task);
        // The platform ends at x = 25.
        const auto monster = Running(task, {21, 9.02f});
        // The ledge stops the monster after a few units, but the task still lasts its three
        // seconds: unfinished at 2.9, finished by 3.1.
        EXPECT_FALSE(Finishes(*monster, 2.9f));
        EXPECT_TRUE(Finishes(*monster, 0.2f));
        EXPECT_NEAR(monster->Position().x, 24.3f, 0.3f);
        // Still at the height of the platform, so it did not walk over the edge.
        EXPECT_NEAR(monster->Position().y, 9, 0.1f);
    }
}

TEST_F(MonsterTasks, OnlyADurationOfMinusOneIsEndless) {
    // The comparison with -1 has a small tolerance: -1.005 still counts as endless, while -1.02 is
    // an ordinary negative duration and over at once.
    EXPECT_FALSE(Finishes(*Running("{MonsterPatrolOnTheGround: -1.005}", {20, 3.02f}), 2));
    EXPECT_TRUE(Finishes(*Running("{MonsterPatrolOnTheGround: -1.02}", {20, 3.02f}), 0.05f));
}

TEST_F(MonsterTasks, ATaskThatLacksItsComponentFailsWithAWarning) {
    // The failing task ends the sequence before "done" is set.
    EXPECT_FALSE(Finishes(*Running("{SetSpriteColor: '#ff0000'}", {20, 3.02f}), 0.05f));
    EXPECT_GT(log.Count("Renderer is null"), 0);
}

TEST_F(MonsterTasks, FacingTasksWaitUnturnedWhileThereIsNoPlayer) {
    Destroy(Body().Owner());
    game.Wait(0.05f);
    const auto monster = Running("{SetLocalScaleFacePlayer: {}}", {20, 3.02f});
    // Having nobody to face, the task keeps running instead of failing, gives no warning and
    // leaves the scale as it was.
    EXPECT_FALSE(Finishes(*monster, 0.2f));
    EXPECT_EQ(log.Count("not set"), 0);
    EXPECT_EQ(monster->Owner().LocalScale().x, 1);
}

TEST_F(MonsterTasks, FlightsReachThePlayerAndThenStop) {
    // The actor is switched off first, so that it does not steer the body against the flight. From
    // 12 units to a distance of 2 there are 10 to cover at speed 10, so one second: not done at
    // 0.9, done by 1.2.
    const auto monster =
        Running("{Call: CharacterActor.SetEnabled(false)}, {MoveRb2dToPlayerPos: {speed: 10, distance: 2}}",
                Hero().PlayerPosition() + Vec2(12, 0));
    EXPECT_FALSE(Finishes(*monster, 0.9f));
    ASSERT_TRUE(Finishes(*monster, 0.3f));
    // Any speed left over would carry it away from the distance of 2 in this time.
    game.Wait(0.5f);
    EXPECT_NEAR(monster->DetectionPlayer(), 2, 0.2f);
}

TEST_F(MonsterTasks, ADampedFlightSetsOutFromRestEachTime) {
    const Vec2 start = Hero().PlayerPosition() + Vec2(12, 0);
    // SmoothDampingToPlayer is cut off by the Wait after 0.4 s, while the monster is still moving.
    const auto monster = Running(
        "{Call: CharacterActor.SetEnabled(false)}, {Parallel: {any: true, do: [{SmoothDampingToPlayer: 1}, "
        "{Wait: 0.4}]}}",
        start);
    std::vector<float> flown;
    for (int flight = 0; flight < 2; ++flight) {
        ASSERT_TRUE(Finishes(*monster, 0.5f));
        flown.push_back(Distance(monster->Position(), start));
        monster->Owner().SetPosition(start);
        // Must be cleared before the restart, otherwise Finishes would return at once and measure
        // no flight.
        monster->bt->Set("done", false);
        monster->bt->Restart();
    }
    EXPECT_GT(flown[0], 1);
    // Speed kept from the first flight would make the second one longer.
    EXPECT_NEAR(flown[1], flown[0], 0.05f);
}

TEST_F(MonsterTasks, AMonsterThatAppearsBesideThePlayerFacesThem) {
    for (const float side : {1, -1}) {
        const auto monster = Running(
            "{Subtree: Monster/FacePlayer}, {Wait: 0.1}, {Call: Animation/MonsterAnimationEvent.Appear}",
            Body().Position() + Vec2(7 * side, 0));
        ASSERT_TRUE(Finishes(*monster, 0.5f));
        // It starts 7 units away and ends 2 units from her on the same side, so from the right it
        // faces left and the other way round.
        EXPECT_NEAR(monster->Position().x - Body().Position().x, 2 * side, 0.01f);
        EXPECT_EQ(monster->Facing().x, -side);
    }
}

TEST_F(MonsterTasks, ASummonsSetDownInTheAirLeavesAMonsterOnTheFloorBelow) {
    const auto summons = Instantiate("MonsterSummons", {.position = Vec2(34, 12)});
    // The fire burns first; a monster this early would have come without warning.
    game.Wait(0.2f);
    EXPECT_FALSE(FindByTag("Monster"));
    ASSERT_TRUE(game.WaitUntil([&] { return !summons; }, 2));
    const auto monster = FindByTag("Monster");
    ASSERT_TRUE(monster);
    // Dropped at a height of 12, the summons has to reach the floor at 3 before its monster
    // appears.
    EXPECT_LT(Distance(monster->Position(), {34, 3}), 0.5f)
        << "it appears where the fire burnt, on the floor";
}

}  // namespace
}  // namespace cinnabar

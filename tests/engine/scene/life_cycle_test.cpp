/*
 * Drives objects, routines, events, scenes, pools and threads through their lives and checks the
 * order and timing of what happens. Probes write their hooks into the shared diary and count their
 * updates and ticks; a test steps the world with Frames or Wait, then compares. Several tests
 * destroy, cancel or add things from inside a running call, because the engine has to keep its
 * lists sound while it walks them.
 */
#include "engine/scene/event_bus.h"
#include "engine/scene/pool.h"
#include "engine/scene/probe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/threads.h"

namespace cinnabar {
namespace {

using testing::ElementsAre;
using LifeCycle = ProbeTest;

TEST_F(LifeCycle, ObjectsWakeInFileOrderAndDieWithinTheCall) {
    // Off is inactive, so its Probe writes nothing at all, not even Awake.
    const auto a = Make("{name: A, Probe: {}, children: {B: {Probe: {}}, Off: {active: false, Probe: {}}}}");
    EXPECT_THAT(TakeDiary(), ElementsAre("A.Awake", "B.Awake", "A.OnEnable", "B.OnEnable"));
    Frames(2);
    EXPECT_THAT(TakeDiary(), ElementsAre("A.Start", "B.Start"));

    const auto probe = a->Get<Probe>();
    Destroy(a);
    EXPECT_THAT(TakeDiary(), ElementsAre("A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"));
    // The reference tests false at once, though the object behind it can be read until the frame
    // ends. Once another Probe has taken the slot, reaching through the old reference throws
    // instead of touching the newcomer.
    EXPECT_FALSE(probe);
    EXPECT_EQ(probe->updates, 2) << "usable until the frame ends";
    Frames(1);
    Make("Probe: {}");
    EXPECT_FALSE(probe) << "its slot has a new tenant";
    EXPECT_THROW(probe->Tick(), std::logic_error);
}

TEST_F(LifeCycle, SwitchingOffAndOnUpdatesOnceAFrame) {
    const auto probe = Make("Probe: {}")->Get<Probe>();
    // First off and on again within one frame, then off for three frames. Either way the next
    // frame must update the probe once, which makes two updates in all.
    for (const int framesOff : {0, 3}) {
        probe->SetEnabled(false);
        Frames(framesOff);
        probe->SetEnabled(true);
        Frames(1);
    }
    EXPECT_EQ(probe->updates, 2);
}

TEST_F(LifeCycle, ChildrenFollowAMirroredTurnedParent) {
    // The child's (1, 0) is scaled to (-2, 0), turned by 90 degrees to (0, -2) and moved to (10,
    // -2). Mirroring reverses its own turn, so it faces 90 - 30 = 60 degrees.
    const auto parent = Make(
        "{position: [10, 0], rotation: 90, scale: [-2, 2], children: {C: {position: [1, 0], rotation: 30}}}");
    const auto child = parent->Find("C");
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_NEAR(Distance(child->Position(), {10, -2}), 0, 1e-4);
        EXPECT_FLOAT_EQ(child->Rotation(), 60);
        EXPECT_EQ(child->Scale(), Vec2(-2, 2));
        // Letting go of the parent must leave the pose in the world as it was, which the second
        // pass checks.
        child->SetParent(nullptr);
    }
}

Routine CountThenDie(Ref<Probe> probe) {
    co_await Seconds(0.4f);
    probe->Tick();
    // The routine still runs on to its next co_await after its owner is destroyed, so the note is
    // written, but it is never resumed from there.
    Destroy(probe->Owner());
    probe->Note("last words");
    co_await NextFrame();
    ADD_FAILURE() << "outlived its object";
}

Routine Outer(Ref<Probe> probe) {
    probe->Tick();
    co_await RealSeconds(1);
    co_await CountThenDie(probe);
}

TEST_F(LifeCycle, RoutinesKeepTheirClocksAndMayDestroyTheirOwner) {
    const auto probe = Make("{name: A, Probe: {}}")->Get<Probe>();
    probe->StartRoutine(Outer(probe));
    EXPECT_EQ(probe->number, 1);
    // With the scale at 0 the real second still passes, and the 0.4 scaled seconds that follow
    // stand still. They end on the 24th frame after the scale returns to 1.
    Time::SetScale(0);
    Wait(2);
    Time::SetScale(1);
    Frames(23);
    EXPECT_EQ(probe->number, 1);
    Frames(1);
    EXPECT_EQ(TakeDiary().back(), "A.last words");
    Frames(2);
}

TEST_F(LifeCycle, AFailingRoutineIsLoggedWithItsPath) {
    const auto probe = Make("{name: A, Probe: {}}")->Get<Probe>();
    // A routine runs up to its first wait inside StartRoutine, so the unset reference fails there,
    // and the routine has already ended when the call returns.
    EXPECT_FALSE(probe->StartRoutine(Outer(nullptr)).IsRunning());
    EXPECT_EQ(log.TakeErrors("not set (in A/Probe)"), 1);
}

TEST_F(LifeCycle, ScheduledCallsRepeatUntilCancelledOrDeactivated) {
    const auto probe = Make("Probe: {}")->Get<Probe>();
    // Ticks fall at 0.5, 0.75 and 1 second, which makes three. Stopping all routines does not
    // touch scheduled calls.
    probe->InvokeRepeating("Tick", 0.5f, 0.25f);
    probe->StopAllRoutines();
    Wait(1);
    EXPECT_EQ(probe->number, 3);
    probe->CancelInvoke("Tick");
    Wait(1);
    probe->Invoke("Tick", 0);
    // Switching the object off drops the pending call, and switching it on again in the same frame
    // does not bring it back.
    probe->Owner().SetActive(false);
    probe->Owner().SetActive(true);
    Wait(1);
    EXPECT_EQ(probe->number, 3);
}

TEST_F(LifeCycle, ListenersRunInOrderAndMayChangeTheList) {
    constexpr Event<int> Ping{"Ping"};
    const auto make = [&](const std::string& name) {
        return Make("{name: " + name + ", Probe: {}}")->Get<Probe>().Get();
    };
    Probe *first = make("First"), *removed = make("Removed"), *dead = make("Dead"), *last = make("Last");
    // Changes the list while it is being walked: removed must not be called any more, and the
    // listener added here must wait for the next emission, or first would end at 8 instead of 7.
    Ping.Listen(first, [&](int number) {
        first->number = number;
        Ping.StopListening(removed, &Probe::Tick);
        Ping.Listen(first, &Probe::Tick);
    });
    Ping.Listen(removed, &Probe::Tick);
    Ping.Listen(dead, &Probe::Tick);
    Ping.Listen(last, [&] { last->number = first->number + 1; });
    Destroy(dead->Owner());

    Ping.EmitFrom(last, 7);
    EXPECT_THAT((std::array{first->number, removed->number, dead->number, last->number}),
                ElementsAre(7, 0, 0, 8));
    // Events are matched by name, so one declared with float reads the int 7 that was sent.
    EXPECT_EQ(std::get<0>(Event<float>{"Ping"}.LastData()), 7);
    EXPECT_EQ(Ping.Sender<Probe>().Get(), last);
}

TEST_F(LifeCycle, ASceneChangeSparesSurvivorsAndLeaksNoLoads) {
    // New refers to Second, which stands after it in the file, so links must be set once both
    // exist.
    Begin(
        "{key: Stray}\n---\n{asset: Scene, key: Next, children: {New: {Probe: {other: ../Second}}, Second: "
        "{Probe: {}}}}");
    const auto old = Make("Probe: {}"), survivor = Make("Probe: {}");
    survivor->SurviveSceneLoads();
    // Still loading when the scene changes, so it must not turn up in the new scene.
    InstantiateAsync("Stray");
    EXPECT_FALSE(FindByName("Stray"));
    Scenes::Get().Load("Next");
    Frames(2);
    EXPECT_TRUE(!old && survivor && !FindByName("Stray"));
    EXPECT_EQ(FindByName("New")->Get<Probe>()->other, FindByName("Second")->Get<Probe>());

    Scenes::Get().Load("Nowhere");
    Frames(1);
    EXPECT_EQ(log.TakeErrors("Nowhere"), 1);
    EXPECT_EQ(Scenes::Get().Active(), "Next");
}

TEST_F(LifeCycle, PoolsReuseObjectsAsTheTemplateHasThem) {
    Begin("{asset: Pool, key: Effects, Spark: {scale: 2, Probe: {}}}");
    const auto pool = Assets::Get<Pool>("Effects");
    pool->Start();
    const auto first = pool->Take("Spark", {1, 1}, 45), second = pool->Take("Spark", {});
    EXPECT_NE(first, second);
    first->SetLocalScale({5, 5});
    Pool::Return(*first);
    EXPECT_EQ(pool->Take("Spark", {3, 0}), first);
    // The pose comes from the call and the scale from the template: neither the earlier 45 degrees
    // nor the scale of 5 remains.
    EXPECT_EQ(first->LocalPose(), (Pose{{3, 0}, 0, {2, 2}}));
    pool->Stop();
    EXPECT_FALSE(first || second || pool->Take("Spark", {}));
}

TEST_F(LifeCycle, OtherThreadsHandWorkOverUntilTheWorldEnds) {
    Begin();
    int handed = 0;
    const Mailbox mailbox = Threads::Get().MainThread();
    const Job job = Threads::Get().Launch([&] { mailbox.Post([&] { ++handed; }); });
    // A job counts as done only once a frame has passed, however soon its work finishes.
    EXPECT_FALSE(job.IsDone());
    Frames(1);
    EXPECT_TRUE(job.IsDone());
    world.reset();
    // The mailbox outlives the world, and what is posted to it then is dropped.
    mailbox.Post([&] { ++handed; });
    EXPECT_EQ(handed, 1);
}

}  // namespace
}  // namespace cinnabar

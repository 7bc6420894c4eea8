/*
 * Builds objects from template text, steps the game by frames or seconds, and checks animator
 * states, the values that tracks drive, events and tweens. The animator tests share the FIGHTER
 * template, whose events write to a Probe and whose tracks act on a child collider. Expected
 * moments are counted at 60 frames a second, so 0.1 seconds is 6 frames.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/modules.h"
#include "engine/physics/collider.h"
#include "engine/scene/content_check.h"
#include "engine/scene/probe.h"

namespace cinnabar {
namespace {

class Animation : public ProbeTest {
protected:
    // Physics is registered too because FIGHTER's child carries a BoxCollider. The types must be
    // known before a template that names them is built.
    Animation() {
        RegisterPhysics(registry);
        RegisterAnimation(registry);
    }
};

// Strike lasts 4 animation frames at 10 a second, 0.4 seconds, and then goes on to Rest. Claw
// starts disabled at (9, 9), values that differ from what the tracks set, so a test can tell
// whether they were put back.
constexpr const char* FIGHTER = R"(
Probe: {}
Animator:
  controller:
    parameters: {Hit: trigger, Speed: 0}
    states:
      Idle: {loop: true, fps: 10, events: {0: Probe.Tick}, transitions: [{to: Strike, when: [Hit, Speed < 1]}]}
      Strike:
        fps: 10
        length: 4
        next: Rest
        events: {2: Probe.Note(blow)}
        tracks: {Claw/BoxCollider.enabled: {2: true}, Claw/GameObject.position: {0: [0, 0], 4: [4, 0]}}
      Rest: {transitions: [{to: Strike, when: [Hit]}]}
children:
  Claw: {position: [9, 9], BoxCollider: {enabled: false}})";

TEST_F(Animation, TransitionsEventsAndTracksKeepTime) {
    const auto fighter = Make(FIGHTER);
    const auto animator = fighter->Get<Animator>();
    const auto claw = fighter->Find("Claw")->Get<Collider>();
    animator->SetFloat("Speed", 2);
    // Hit alone is not enough while Speed is 2, so Idle goes on and ticks 10 times in the second.
    // The trigger stays set, and lowering Speed later starts Strike without a new Hit.
    animator->SetTrigger("Hit");
    Wait(1);
    EXPECT_EQ(fighter->Get<Probe>()->number, 10) << "once a round";

    TakeDiary();
    animator->SetFloat("Speed", 0);
    // Animation frame 2 at 10 a second is reached after 0.2 seconds, 12 game frames. After 11
    // nothing may have happened yet. On the 12th the collider, the event and x = 4 * 2 / 4 = 2
    // arrive together.
    Frames(11);
    EXPECT_FALSE(claw->IsRunning() || !TakeDiary().empty());
    Frames(1);
    EXPECT_TRUE(claw->IsRunning() && TakeDiary().size() == 1);
    EXPECT_NEAR(claw->Position().x, 2, 0.01);

    Wait(1);
    // Rest would also go to Strike on Hit, so staying there shows that the first transition used
    // the trigger up.
    EXPECT_EQ(animator->State(), "Rest") << "the trigger is spent";
}

TEST_F(Animation, AnInterruptedStateLeavesNothingSwitchedOn) {
    const auto fighter = Make(FIGHTER);
    fighter->Get<Animator>()->Play("Strike");
    // At 0.3 seconds Strike is past frame 2, so its tracks have already enabled and moved the
    // claw. Leaving early must restore both values from before the state, not those at the start
    // of the track.
    Wait(0.3f);
    fighter->Get<Animator>()->Play("Rest");
    EXPECT_FALSE(fighter->Find("Claw")->Get<Collider>()->Enabled());
    EXPECT_EQ(fighter->Find("Claw")->Position(), Vec2(9, 9));
}

TEST_F(Animation, TheCheckFindsUnknownStatesInCalls) {
    Begin(
        "Probe: {onPoke: [Arm/Animator.Play(Idle), Arm/Animator.Play(Dance)]}\nchildren: {Arm: {Animator: "
        "{controller: {states: {Idle: {}}}}}}");
    ContentCheck::Run();
    EXPECT_EQ(log.TakeErrors("test.yaml:1: expected a known state, found 'Dance'"), 1);
}

TEST_F(Animation, TweensEndWhereAndWhenTheyShould) {
    // Along this route one round gains (3, 1), so three incremental rounds end at (9, 3), after 3
    // * 12 = 36 frames.
    const Route corner = Route::Linear({{0, 0}, {3, 0}, {3, 1}});
    const struct {
        const char* name;
        std::function<Tween(GameObject&)> start;
        // The exact frame of completion: the loop below also checks that nothing completes one
        // frame sooner.
        int frames;
        Vec2 end;
    } cases[] = {
        {"plain",
         [](GameObject& o) {
             return Tweens::Move(o, {2, 0}, 0.5f);
         },
         30,
         {2, 0}},
        {"by speed",
         [](GameObject& o) {
             // With SpeedBased the 10 is units per second: the distance is 5, so the move takes
             // 0.5 seconds, 30 frames.
             return Tweens::Move(o, {3, 4}, 10).SpeedBased().OnPhysicsStep();
         },
         30,
         {3, 4}},
        {"yoyo",
         [](GameObject& o) {
             // Four rounds of 6 frames make 24, and an even number of them ends back at the start.
             return Tweens::Move(o, {2, 0}, 0.1f).Loops(4, Loop::Yoyo);
         },
         24,
         {0, 0}},
        {"incremental",
         [&](GameObject& o) { return Tweens::Follow(o, corner, 0.2f).Loops(3, Loop::Incremental); },
         36,
         {9, 3}},
        {"curve",
         [](GameObject& o) {
             return Tweens::Follow(o, Route::CatmullRom({{0, 0}, {1, 5}, {2, 0}}), 1);
         },
         60,
         {2, 0}},
        {"no time",
         [](GameObject& o) {
             return Tweens::Move(o, {2, 0}, 0);
         },
         1,
         {2, 0}},
    };
    for (const auto& [name, start, frames, end] : cases) {
        const auto object = Make("name: Mover");
        int completions = 0;
        start(*object).OnComplete(*object, [&] { ++completions; });
        Frames(frames - 1);
        EXPECT_EQ(completions, 0) << name;
        Frames(1);
        EXPECT_EQ(completions, 1) << name;
        EXPECT_NEAR(Distance(object->Position(), end), 0, 1e-3) << name;
    }
}

TEST_F(Animation, KilledAndOrphanedTweensStayQuiet) {
    const auto killed = Make("name: B"), orphaned = Make("name: C");
    const auto start = [&](GameObject& object) {
        // Handed the stage, which outlives both movers, the callback fails the test if either
        // tween still completes.
        return Tweens::Move(object, {10, 0}, 1).With(Ease::Linear).OnComplete(Stage(), [] { ADD_FAILURE(); });
    };
    start(*killed);
    start(*orphaned);
    Wait(0.5f);
    Tweens::Kill(*killed);
    Destroy(orphaned);
    Wait(1);
    // Killed halfway through a linear move of 10, the object stays at 5 and does not jump to the
    // end.
    EXPECT_NEAR(killed->Position().x, 5, 1e-3);
}

}  // namespace
}  // namespace cinnabar

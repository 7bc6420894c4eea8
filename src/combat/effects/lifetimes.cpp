/*
 * Decides how long effects stay and how they go: destroyed, returned to the pool, switched off or
 * faded out. The waiting routines begin in OnEnable and so run again at each reuse, while
 * AnimationAutoDestroy sets its delay once in Start. Delays that depend on a clip come from
 * TimeToPlay. The rest clears trails between uses and moves an effect along a path before its
 * closing animation.
 */
#include "combat/effects/helpers.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/lines.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"

namespace cinnabar {
namespace {

/// Ends a frame early, so that a looping clip never shows its first picture again.
float TimeToPlay(const GameObject& object, float loops = 1) {
    // Needs an Animator on the object or below it, and reads the length of the state that is
    // current at the call. A state of 0.5 seconds, 2 loops and a frame of 0.02 give 0.98 seconds.
    return object.GetInChildren<Animator>()->StateLength() * loops - Time::Delta();
}

enum class AnimationDestroyType { AfterSeconds, AfterLoops };
constexpr auto NamesOf(AnimationDestroyType) {
    return std::array{"AfterSeconds", "AfterLoops"};
}

/// Destroys its parent, or its own object when it has none or hangs on the player.
class AnimationAutoDestroy : public Component {
public:
    static void Describe(Type<AnimationAutoDestroy>& type) {
        type.Field("animationDestroyType", &AnimationAutoDestroy::animationDestroyType)
            .Field("loops", &AnimationAutoDestroy::loops)
            .Field("seconds", &AnimationAutoDestroy::seconds);
    }
    void Start() override {
        const Ref<GameObject> parent = Owner().Parent();
        const Ref<GameObject> victim = parent && !parent->HasTag("Player") ? parent : Owner();
        // `seconds` counts only for AfterSeconds and `loops` only for AfterLoops. The delay is
        // fixed here, so later changes to either have no effect.
        Destroy(victim, animationDestroyType == AnimationDestroyType::AfterSeconds
                            ? seconds
                            : TimeToPlay(Owner(), loops));
    }

private:
    AnimationDestroyType animationDestroyType = AnimationDestroyType::AfterLoops;
    float loops = 1;
    float seconds = 0;
};

// Lets the clip play once and gives the object back. The wait hangs on OnEnable because Start
// would run only for the first use of a pooled object.
class AnimationAutoDestroyByPool : public Component {
public:
    void OnEnable() override { StartRoutine(Expire()); }

private:
    Routine Expire() {
        co_await Seconds(TimeToPlay(Owner()));
        Pool::Return(Owner());
    }
};

class AnimationAutoInactive : public Component {
public:
    static void Describe(Type<AnimationAutoInactive>& type) {
        type.Field("target", &AnimationAutoInactive::target);
    }
    void OnEnable() override { StartRoutine(Expire()); }

private:
    Routine Expire() {
        // Gives the animator a frame to enter its state before the length is read. The frame that
        // TimeToPlay takes off roughly makes up for this wait.
        co_await NextFrame();
        co_await Seconds(TimeToPlay(Owner()));
        target->SetActive(false);
    }

    Ref<GameObject> target;
};

// Switches `target` off a set time after this object is enabled, whatever its clips are doing.
class AutoInActive : public Component {
public:
    static void Describe(Type<AutoInActive>& type) {
        type.Field("target", &AutoInActive::target).Field("time", &AutoInActive::time);
    }
    void OnEnable() override { StartRoutine(Expire()); }

private:
    Routine Expire() {
        co_await Seconds(time);
        target->SetActive(false);
    }

    Ref<GameObject> target;
    float time = 0;
};

class FadeAndDetroyByPool : public Component {
public:
    static void Describe(Type<FadeAndDetroyByPool>& type) {
        type.Method("FadeAndDestroyByPool", &FadeAndDetroyByPool::FadeAndDestroyByPool);
    }
    void Awake() override {
        sprite = Require<SpriteRenderer>();
        // Remembered before any fade, since a finished fade leaves the sprite at 0; OnEnable puts
        // this value back for the next use.
        opacity = sprite->color.a;
    }
    void OnEnable() override { sprite->color.a = opacity; }
    // Without this, a fade cut short could go on into the next use and return the object in the
    // middle of it.
    void OnDisable() override { Tweens::Kill(*sprite); }

    void FadeAndDestroyByPool(float duration) {
        Tweens::Fade(*sprite, 0, duration).OnComplete(*this, [this] { Pool::Return(Owner()); });
    }

private:
    Ref<SpriteRenderer> sprite;
    float opacity = 1;
};

/// Keeps a pooled object from drawing a line from where it was last used.
class TrailCtrl : public Component {
public:
    static void Describe(Type<TrailCtrl>& type) { type.Field("trail", &TrailCtrl::trail); }
    void OnDisable() override {
        // The trail is optional. Clearing it on the way out means the next use starts with no old
        // points.
        if (trail) trail->Clear();
    }

private:
    Ref<TrailRenderer> trail;
};

/// Walks through its points several times, each round from where the last one ended, and then disappears.
class TransformWayPointPathMovement : public Component {
public:
    static void Describe(Type<TransformWayPointPathMovement>& type) {
        type.Field("duration", &TransformWayPointPathMovement::duration)
            .Field("easeType", &TransformWayPointPathMovement::easeType)
            .Field("points", &TransformWayPointPathMovement::points)
            .Method("StartWayPointPath", &TransformWayPointPathMovement::StartWayPointPath)
            .Method("PlayerDisappearAnimation", &TransformWayPointPathMovement::PlayerDisappearAnimation);
    }
    void StartWayPointPath() {
        // The path starts where the object is at the call. The points are copied as positions, so
        // moving them later does not bend it.
        std::vector<Vec2> path{Position()};
        for (const auto& point : points) path.push_back(point->Position());
        // Each round adds its whole displacement: a path that leads 4 units to the right ends 20
        // units away after the five rounds.
        Tweens::Follow(Owner(), Route::Linear(std::move(path)), duration)
            .With(easeType)
            .Loops(ROUNDS, Loop::Incremental)
            .OnComplete(*this, [this] { PlayerDisappearAnimation(); });
    }
    // Only plays the state; it neither destroys the object nor switches it off.
    void PlayerDisappearAnimation() { Require<Animator>()->Play("Disappear"); }

private:
    static constexpr int ROUNDS = 5;

    float duration = 3;
    Ease easeType = Ease::Linear;
    std::vector<Ref<GameObject>> points;
};

}  // namespace

void RegisterLifetimes(Registry& registry) {
    registry.Add<AnimationAutoDestroy>("AnimationAutoDestroy")
        .Add<AnimationAutoDestroyByPool>("AnimationAutoDestroyByPool")
        .Add<AnimationAutoInactive>("AnimationAutoInactive")
        .Add<AutoInActive>("AutoInActive")
        .Add<FadeAndDetroyByPool>("FadeAndDetroyByPool")
        .Add<TrailCtrl>("TrailCtrl")
        .Add<TransformWayPointPathMovement>("TransformWayPointPathMovement");
}

}  // namespace cinnabar

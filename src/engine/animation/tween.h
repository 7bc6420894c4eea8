#pragma once

#include "engine/animation/ease.h"
#include "engine/animation/route.h"
#include "engine/scene/system.h"

#include <unordered_map>

namespace cinnabar {

enum class Loop {
    Restart,
    Yoyo,
    Incremental,  ///< each round starts where the last one ended
};

/// A change over game time, set up by chaining. It ends with its target; dropping the handle does not end it.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    /// Calls `apply` every frame with the eased progress: 0 to 1, or beyond that in incremental loops.
    /// `distance` is what a speed-based tween covers.
    Tween(const Object& target, float duration, std::function<void(float)> apply, float distance = 1);

    /// Without this it is `OutQuad`.
    Tween& With(Ease ease);
    Tween& Loops(int count, Loop kind);
    /// What was given as the duration is a speed.
    Tween& SpeedBased();
    Tween& OnPhysicsStep();
    Tween& InRealTime();
    /// Not called if the tween is killed, or `owner` is gone.
    Tween& OnComplete(const Object& owner, std::function<void()> callback);

    void Kill();
    bool IsOver() const;

private:
    friend class Tweens;
    struct State;
    std::shared_ptr<State> state;
};

/// Runs the tweens, and makes the usual ones. They start from what they change as it is now.
class Tweens : public Service<Tweens> {
public:
    static Tween Move(GameObject& object, Vec2 to, float duration);
    /// The same, under a target of its own, so that it can be killed apart from the object's other tweens.
    static Tween Move(GameObject& object, Vec2 to, float duration, const Object& target);
    static Tween MoveLocal(GameObject& object, Vec2 to, float duration);
    static Tween Scale(GameObject& object, Vec2 to, float duration);
    static Tween Follow(GameObject& object, Route route, float duration, bool faceAlong = false);
    /// For any component with a `color`.
    template <class Colored>
    static Tween Fade(Colored& target, float alpha, float duration) {
        return Tween(target, duration, [&target, from = target.color.a, alpha](float share) {
            target.color.a = Lerp(from, alpha, share);
        });
    }
    /// Ends all tweens of a target where they are.
    static void Kill(const Object& target);

    void Run(Phase phase) override;

private:
    friend class Tween;
    std::vector<std::shared_ptr<Tween::State>> running;
    std::unordered_multimap<const Object*, Tween::State*> byTarget;
};

}  // namespace cinnabar

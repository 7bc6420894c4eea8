/*
 * Runs changes over time. Each new `Tween` files its shared state with the `Tweens` service twice:
 * in `running`, which `Run` walks, and in `byTarget`, through which `Kill` finds it. Killing only
 * marks the state as over. `Run` later drops it from both lists together, so that `byTarget` holds
 * no pointer to a freed state.
 */
#include "engine/animation/tween.h"

#include "engine/scene/time.h"

#include <algorithm>

namespace cinnabar {

struct Tween::State {
    void Advance(float dt) {
        // Rounding must not cost a whole frame.
        constexpr float TOLERANCE = 1e-4f;
        elapsed += dt;
        const bool finished = loops != FOREVER && elapsed + TOLERANCE >= duration * loops;
        // Counts rounds with their fraction: 5 seconds at a duration of 2 make 2.5, which is round
        // 2 and share 0.5. A finished tween is pinned to its last round with share 1, so it does
        // not wrap to the start of another.
        const float rounds = finished || duration <= 0 ? loops : elapsed / duration;
        const int round = finished ? loops - 1 : static_cast<int>(rounds);
        const float share = rounds - round;
        // Odd rounds run back, so two Yoyo loops end at progress 0, where they began.
        const bool backwards = loop == Loop::Yoyo && round % 2 == 1;
        apply(Eased(ease, backwards ? 1 - share : share) + (loop == Loop::Incremental ? round : 0));
        if (!finished) return;
        // `apply` may itself have killed this tween, and then the callback must not run.
        if (over) return;
        // Set before the callback, which therefore already sees the tween as over.
        over = true;
        if (listener) Guarded(*listener, onComplete);
    }

    Ref<const Object> target;
    float duration;
    std::function<void(float)> apply;
    float distance;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loop = Loop::Restart;
    Phase phase = Phase::Tweens;
    bool realTime = false;
    Ref<const Object> listener{};
    std::function<void()> onComplete{};
    float elapsed = 0;
    bool over = false;
    /// The target's address, which is still needed when the target is gone.
    const Object* filedUnder = nullptr;
};

Tween::Tween(const Object& target, float duration, std::function<void(float)> apply, float distance)
    : state(std::make_shared<State>(State{target, duration, std::move(apply), distance})) {
    Tweens::Get().running.push_back(state);
    Tweens::Get().byTarget.emplace(state->filedUnder = &target, state.get());
}

Tween& Tween::With(Ease ease) {
    state->ease = ease;
    return *this;
}

Tween& Tween::Loops(int count, Loop kind) {
    // Counts below 1 other than `FOREVER` play once.
    state->loops = count == FOREVER ? FOREVER : std::max(count, 1);
    state->loop = kind;
    return *this;
}

Tween& Tween::SpeedBased() {
    // A distance of 6 at speed 3 takes 2 seconds. Call this once: a second call would turn the
    // duration back into the speed.
    state->duration = state->duration > 0 ? state->distance / state->duration : 0;
    return *this;
}

Tween& Tween::OnPhysicsStep() {
    state->phase = Phase::Fixed;
    return *this;
}

Tween& Tween::InRealTime() {
    state->realTime = true;
    return *this;
}

Tween& Tween::OnComplete(const Object& owner, std::function<void()> callback) {
    state->listener = owner;
    state->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() {
    if (state) state->over = true;
}

bool Tween::IsOver() const {
    return !state || state->over || !state->target;
}

Tween Tweens::Move(GameObject& object, Vec2 to, float duration) {
    return Move(object, to, duration, object);
}

Tween Tweens::Move(GameObject& object, Vec2 to, float duration, const Object& target) {
    const Vec2 from = object.Position();
    const auto apply = [moved = Ref<GameObject>(object), from, to](float share) {
        moved->SetPosition(Lerp(from, to, share));
    };
    return Tween(target, duration, apply, Distance(from, to));
}

Tween Tweens::MoveLocal(GameObject& object, Vec2 to, float duration) {
    const Vec2 from = object.LocalPosition();
    return Tween(
        object, duration,
        [&object, from, to](float share) { object.SetLocalPosition(Lerp(from, to, share)); },
        Distance(from, to));
}

Tween Tweens::Scale(GameObject& object, Vec2 to, float duration) {
    const Vec2 from = object.LocalScale();
    return Tween(object, duration,
                 [&object, from, to](float share) { object.SetLocalScale(Lerp(from, to, share)); });
}

Tween Tweens::Follow(GameObject& object, Route route, float duration, bool faceAlong) {
    constexpr float LOOK_AHEAD = 0.01f;
    // Read before the lambda below takes the route by move.
    const float length = route.Length();
    const auto apply = [&object, route = std::move(route), faceAlong](float progress) {
        // A whole progress stays at the end of its round: 2 gives one full round and share 1.
        // `fmax` keeps progress 0 in round 0. Each full round shifts the route by the way from its
        // start to its end.
        const float rounds = std::fmax(std::ceil(progress) - 1, 0), share = progress - rounds;
        object.SetPosition(route.At(share) + (route.At(1) - route.At(0)) * rounds);
        if (faceAlong)
            object.SetRotation(AngleOf(route.At(share + LOOK_AHEAD) - route.At(share - LOOK_AHEAD)));
    };
    return Tween(object, duration, apply, length);
}

void Tweens::Kill(const Object& target) {
    for (auto [entry, end] = Get().byTarget.equal_range(&target); entry != end; ++entry)
        entry->second->over = true;
}

void Tweens::Run(Phase phase) {
    if (phase != Phase::Fixed && phase != Phase::Tweens) return;
    // The count is fixed up front, so tweens started by a callback wait for the next run. Going by
    // index survives the growth of `running` that they cause.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        Tween::State& tween = *running[i];
        // Real-time tweens take a fixed step, so they go on while game time stands still and the
        // others are skipped.
        const float dt = tween.realTime ? Time::FRAME : Time::Delta();
        if (tween.over || !tween.target || tween.phase != phase || dt == 0) continue;
        Guarded(*tween.target, [&] { tween.Advance(dt); });
    }
    // Removal waits until the loop is done, so its indexes stay valid. The entry is looked up by
    // the stored address because the target may be gone, and then by state because a target can
    // have several tweens.
    std::erase_if(running, [this](const auto& tween) {
        if (!tween->over && tween->target) return false;
        const auto [first, end] = byTarget.equal_range(tween->filedUnder);
        byTarget.erase(
            std::find_if(first, end, [&](const auto& entry) { return entry.second == tween.get(); }));
        return true;
    });
}

}  // namespace cinnabar

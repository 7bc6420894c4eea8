/*
 * Plays controller states on game objects. In its phase the `Animators` service steps the running
 * animators: behaviours update, transitions may change the state, the frame position advances, the
 * picture and tracks are shown, due events fire, and the end of a state loops or leads on. A state
 * is bound to its object once and then cached as a `Clip`. Events and tracks can change the state
 * in the middle of a step, so `Leave` raises `entries`, and a step that finds it changed stops
 * working on the old clip.
 */
#include "engine/animation/animator.h"

#include "engine/animation/timeline.h"
#include "engine/animation/track.h"
#include "engine/animation/tween.h"
#include "engine/modules.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/content_check.h"
#include "engine/scene/event_list.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace cinnabar {
namespace {

/// Keeps the rounding of frame times from showing a frame one step late.
constexpr float FRAME_TOLERANCE = 1e-3f;

// Text after a star repeats each sprite in place: a clip of frames a and b, written with `*3`,
// gives a a a b b b. A count below 1 is taken as 1.
void AppendFrames(std::vector<Asset<Sprite>>& frames, const Value& name, const SpriteSheet* sheet) {
    const std::string& text = name.AsString();
    const std::size_t star = text.find('*');
    const int times = star == text.npos ? 1 : Value::Scalar(text.substr(star + 1), name.Where()).AsInt();
    if (!sheet) name.Fail("expected a sheet for these frames");
    const auto found = sheet->Find(text.substr(0, star));
    if (found.empty()) name.Expected("a clip or frame of the sheet " + sheet->texture->name);
    for (const auto& sprite : found) frames.insert(frames.end(), std::max(times, 1), sprite);
}

}  // namespace

/// Steps the running animators.
class Animators : public Service<Animators> {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Animators) return;
        // A step may enable other animators, which adds to `list` and can move its storage. Hence
        // the index instead of an iterator, and the count taken beforehand, which leaves newcomers
        // for the next run.
        for (std::size_t i = 0, count = list.size(); i < count; ++i) {
            Animator* animator = list[i].Get();
            if (!animator || !animator->IsRunning()) continue;
            const float dt = animator->realTime ? Time::FRAME : Time::Delta();
            // While game time stands still nothing is stepped, not even behaviours and
            // transitions, except on animators with `realTime`.
            if (dt > 0) Guarded(*animator, [&] { animator->Step(dt); });
        }
        // The test also stores its result in `isListed`. A dropped animator can so be listed again
        // by `OnEnable`, while one that was switched off and on between two runs keeps its single
        // entry.
        std::erase_if(list, [](const auto& animator) {
            return !animator || !(animator->isListed = animator->IsRunning());
        });
    }

    std::vector<Ref<Animator>> list;
};

/// A state with everything it names looked up on this animator's object.
struct Animator::Clip {
    std::string name;
    AnimatorState state;
    // In frames, not seconds.
    float length;
    Ref<SpriteRenderer> renderer;
    std::vector<Asset<Sprite>> frames;
    std::vector<std::pair<float, EventList>> events;
    std::vector<std::unique_ptr<Track>> tracks;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
};

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::controller)
        .Field("sheet", &Animator::sheet)
        .Field("speed", &Animator::speed)
        .Field("realTime", &Animator::realTime)
        .Field("fireEvents", &Animator::fireEvents)
        .Method(
            "Play", +[](Animator& self, std::string state) { self.Play(state); }, "state")
        .Method(
            "SetTrigger", +[](Animator& self, std::string parameter) { self.SetTrigger(parameter); });
}

Animator::Animator() = default;

Animator::~Animator() = default;

void Animator::OnLoaded() {
    if (!controller) return;
    // A copy, because the controller is shared and each animator sets its own values.
    parameters = controller->parameters;
    clips.assign(controller->states.size(), nullptr);
}

// Binds all the states, so that a wrong frame name or event fails here and not when the state
// first plays.
void Animator::Check() {
    for (std::size_t state = 0; state < clips.size(); ++state) Bound(state);
}

void Animator::OnEnable() {
    if (!isListed) {
        isListed = true;
        Animators::Get().list.emplace_back(this);
    }
    if (!playing && controller) Enter(0);
}

void Animator::OnDisable() {
    // With the object still active, only the component was switched off: `playing` stays, and
    // `OnEnable` carries on from the same frame.
    if (Owner().IsActive()) return;
    Leave();
    if (controller) parameters = controller->parameters;
}

void Animator::Play(std::string_view state) {
    if (!HasState(state)) throw ContentError(Path() + " has no state '" + std::string(state) + "'");
    if (!playing || playing->name != state || !playing->state.loop) Enter(controller->Find(state));
}

void Animator::Restart() {
    if (playing) Enter(controller->Find(playing->name));
}

void Animator::SetController(Asset<AnimatorController> newController) {
    // Comes first so that the old state's tracks put their values back, and so that `OnEnable`
    // finds nothing playing and enters the new controller's first state.
    Leave();
    controller = std::move(newController);
    OnLoaded();
    if (IsRunning()) OnEnable();
}

void Animator::SetFloat(std::string_view parameter, float value) {
    const auto found = std::ranges::find(parameters, parameter, &AnimatorController::Parameter::name);
    if (found != parameters.end()) found->value = value;
}

std::string_view Animator::State() const {
    return playing ? std::string_view(playing->name) : "";
}

float Animator::StateLength() {
    if (!controller) return 0;
    // Before anything plays, the answer is for the first state. Six frames at 12 fps and speed 1
    // last 0.5 seconds; at speed 2, 0.25.
    const Clip& clip = *(playing ? playing : Bound(0));
    return clip.length / (clip.state.fps * speed);
}

// Looks up what a state names, on first use. The clip enters the cache only when complete, so
// after a throw the next call starts afresh.
std::shared_ptr<Animator::Clip> Animator::Bound(int index) {
    if (clips[index]) return clips[index];
    const auto clip = std::make_shared<Clip>();
    std::tie(clip->name, clip->state) = controller->states[index];
    const AnimatorState& state = clip->state;

    for (const Value& name : state.frames.IsScalar() ? std::span(&state.frames, 1) : state.frames.AsList()) {
        AppendFrames(clip->frames, name, sheet ? sheet.get() : controller->sheet.get());
    }
    if (!clip->frames.empty()) clip->renderer = Require<SpriteRenderer>();
    // Without a written length a state lasts one frame per sprite, and at least 1, so that a state
    // with only tracks or events has a length too.
    clip->length = state.length.value_or(std::max<std::size_t>(clip->frames.size(), 1));
    for (const Value::Entry& event : state.events.AsMap()) {
        if (FrameOf(event) > clip->length) event.value.Fail("this event comes after the end of the state");
        clip->events.emplace_back(FrameOf(event), ReadAs<EventList>(event.value, {Owner()}));
    }
    // Firing walks this list by index and needs it in order of frame; being stable, the sort keeps
    // events of the same frame as written.
    std::ranges::stable_sort(clip->events, {}, &std::pair<float, EventList>::first);
    for (const auto& [target, keys] : state.tracks.AsMap())
        clip->tracks.push_back(Track::Bind(target, keys, Owner()));
    for (const std::string& name : state.behaviours) {
        clip->behaviours.push_back(World::Current().Types().Create<StateBehaviour>(name));
    }
    return clips[index] = clip;
}

void Animator::Enter(int state) {
    // Bound before `Leave`, so that a state that fails to bind leaves the present one playing.
    // `Leave` in turn must precede `Remember`, or the new tracks would remember values that the
    // old ones had changed.
    const auto clip = Bound(state);
    Leave();
    playing = clip;
    frame = 0;
    nextEvent = 0;
    for (const auto& track : clip->tracks) track->Remember();
    Show();
    for (const auto& behaviour : clip->behaviours) behaviour->OnStateEnter(*this);
}

void Animator::Leave() {
    // Raised even when the same state is entered again, which comparing `playing` could miss.
    ++entries;
    const auto clip = playing;
    playing = nullptr;
    if (clip) {
        for (const auto& track : clip->tracks) track->Restore();
    }
}

void Animator::Step(float dt) {
    if (!playing) return;
    for (const auto& behaviour : playing->behaviours) behaviour->OnStateUpdate(*this);
    FollowTransitions();

    // Read after the transitions, so a state just entered already advances in this step.
    const auto clip = playing;
    if (!clip) return;
    // A loop may overshoot by up to one length, which the single subtraction below can take back:
    // with length 4, 3.5 plus 1.5 gives 5 and wraps to 1. Other states stop at their end.
    frame =
        std::fmin(frame + dt * speed * clip->state.fps, clip->state.loop ? 2 * clip->length : clip->length);
    const int entry = entries;
    // First the picture and the tracks, so that an event finds its frame's hit area in place.
    Show();
    if (entries != entry) return;
    if (!FireEventsUpTo(frame)) return;
    if (frame + FRAME_TOLERANCE < clip->length) return;
    if (!clip->state.next.empty()) return Enter(controller->Find(clip->state.next));
    if (!clip->state.loop) return;
    // The tolerance can end a loop slightly early, at 3.9995 of 4, and the difference would be
    // negative. Events in the part already wrapped into fire on the next step.
    frame = std::fmax(frame - clip->length, 0);
    nextEvent = 0;
    Show();
}

void Animator::FollowTransitions() {
    // The result of `find` needs no test, because `AnimatorController::ReadFrom` rejects
    // conditions on unknown parameters.
    const auto parameterOf = [&](const AnimatorCondition& condition) -> auto& {
        return *std::ranges::find(parameters, condition.parameter, &AnimatorController::Parameter::name);
    };
    // The first transition whose conditions all hold wins, in written order, and one at most is
    // taken per step. Only its own triggers are cleared; others stay set for later.
    for (const AnimatorTransition& transition : playing->state.transitions) {
        if (!std::ranges::all_of(transition.when,
                                 [&](const auto& test) { return test.Holds(parameterOf(test).value); }))
            continue;
        for (const AnimatorCondition& condition : transition.when) {
            if (auto& parameter = parameterOf(condition); parameter.isTrigger) parameter.value = 0;
        }
        return Enter(controller->Find(transition.to));
    }
}

bool Animator::FireEventsUpTo(float lastFrame) {
    const auto clip = playing;
    const int entry = entries;
    while (fireEvents && nextEvent < clip->events.size() &&
           clip->events[nextEvent].first <= lastFrame + FRAME_TOLERANCE) {
        // Advanced before the call: an event that throws isn't repeated, and if it enters a state,
        // the 0 that `Enter` puts into `nextEvent` stands.
        clip->events[nextEvent++].second.Invoke();
        if (entries != entry) return false;
        if (!IsRunning()) return false;
    }
    return true;
}

void Animator::Show() {
    const auto clip = playing;
    const float shown = std::fmin(frame + FRAME_TOLERANCE, clip->length);
    // The position is cut to a whole index, so 1.9995 plus the tolerance shows frame 2. At the
    // end, 4 of 4 frames gives index 3, and a state longer than its sprites holds the last one.
    if (clip->renderer)
        clip->renderer->sprite = clip->frames[std::min<std::size_t>(shown, clip->frames.size() - 1)];
    for (const auto& track : clip->tracks) {
        // Applying a track can itself change the state; the remaining tracks must then not write
        // over the new one.
        if (playing == clip) track->Apply(shown);
    }
}

void RegisterAnimation(Registry& registry) {
    registry.AddSystem<Tweens>()
        .AddSystem<Animators>()
        .AddAsset<AnimatorController>("AnimatorController")
        .Add<Animator>("Animator")
        .Add<PlayableDirector>("PlayableDirector")
        .AddVocabulary("state", [](std::string_view state, Ref<GameObject> object) {
            const auto animator = object->GetInChildren<Animator>();
            return animator && animator->HasState(state);
        });
}

}  // namespace cinnabar

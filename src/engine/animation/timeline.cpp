/*
 * Plays cut-scenes as routines. `PlayAll` makes a behaviour for each clip, starts a `PlayClip` for
 * each and waits until `unfinished` has been counted down to 0 before it stops the graph.
 */
#include "engine/animation/timeline.h"

#include "engine/animation/tween.h"
#include "engine/scene/world.h"

namespace cinnabar {

void PlayableDirector::Describe(Type<PlayableDirector>& type) {
    type.Field("clips", &PlayableDirector::clips).Method("Play", &PlayableDirector::Play);
}

void PlayableDirector::Clip::ReadFrom(const Value& value, const ReadContext& context) {
    for (const auto& [key, entry] : value.AsMap()) {
        if (key == "start") {
            start = entry.AsFloat();
        } else if (key == "duration") {
            duration = entry.AsFloat();
        } else if (key == "onStart") {
            Read(entry, onStart, context);
        } else {
            // A key that is none of the above names the asset's type, and its value holds the
            // fields.
            asset = World::Current().Types().Create<PlayableAsset>(key, entry, context);
        }
    }
}

void PlayableDirector::Play() {
    // Routines left from an earlier run would otherwise count down the new run's `unfinished`.
    StopAllRoutines();
    StartRoutine(PlayAll());
}

void PlayableDirector::Stop() {
    StopAllRoutines();
    Tweens::Kill(*this);
    // `PlayAll` was stopped before its own reset, so the flag is cleared here.
    playing = false;
}

Routine PlayableDirector::PlayAll() {
    playing = true;
    std::vector<std::shared_ptr<PlayableBehaviour>> behaviours;
    for (const Clip& clip : clips) {
        // A clip without an asset gets a behaviour that does nothing, so it still keeps its time
        // and calls `onStart`.
        behaviours.push_back(clip.asset ? clip.asset->CreatePlayable(Owner())
                                        : std::make_unique<PlayableBehaviour>());
        behaviours.back()->OnGraphStart();
    }
    // Set before the clips start, so each counts down from the full number.
    unfinished = static_cast<int>(clips.size());
    for (std::size_t i = 0; i < clips.size(); ++i) StartRoutine(PlayClip(i, behaviours[i]));
    co_await Until([this] { return unfinished == 0; });
    playing = false;
    for (const auto& behaviour : behaviours) behaviour->OnGraphStop();
}

Routine PlayableDirector::PlayClip(std::size_t index, std::shared_ptr<PlayableBehaviour> behaviour) {
    if (clips[index].start > 0) co_await Seconds(clips[index].start);
    clips[index].onStart.Invoke();
    behaviour->OnBehaviourPlay();
    for (const Time::Deadline end(clips[index].duration); !end.Passed();) {
        behaviour->PrepareFrame();
        co_await NextFrame();
    }
    behaviour->OnBehaviourPause();
    --unfinished;
}

}  // namespace cinnabar

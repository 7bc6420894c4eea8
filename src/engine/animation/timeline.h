#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event_list.h"

namespace cinnabar {

/// What a clip of a cut-scene does while the cut-scene plays.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnGraphStart() {}
    virtual void OnBehaviourPlay() {}
    /// Every frame between play and pause.
    virtual void PrepareFrame() {}
    virtual void OnBehaviourPause() {}
    virtual void OnGraphStop() {}
};

/// The settings of a clip, which content names by type.
class PlayableAsset : public Object {
public:
    virtual std::unique_ptr<PlayableBehaviour> CreatePlayable(GameObject& owner) = 0;
};

/// Plays a cut-scene: clips that each last from `start` for `duration` seconds of game time.
class PlayableDirector : public Component {
public:
    static void Describe(Type<PlayableDirector>& type);
    void Play();
    /// Cuts the cut-scene short where it is: no clip pauses and the graph does not stop, so what they would
    /// do at the end is left undone. Tweens that the clips run under the director end with it.
    void Stop();
    bool IsPlaying() const { return playing; }
    /// Its routines end with it, and so does the cut-scene, undone as by `Stop`.
    void OnDisable() override { Stop(); }

private:
    /// `{start: 0, duration: 5, Type: {fields}, onStart: calls}`
    struct Clip {
        void ReadFrom(const Value& value, const ReadContext& context);

        float start = 0;
        float duration = 0;
        std::shared_ptr<PlayableAsset> asset;
        EventList onStart;
    };

    Routine PlayAll();
    Routine PlayClip(std::size_t index, std::shared_ptr<PlayableBehaviour> behaviour);

    std::vector<Clip> clips;
    int unfinished = 0;
    bool playing = false;
};

}  // namespace cinnabar

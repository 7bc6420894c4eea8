#pragma once

#include "engine/scene/component.h"
#include "engine/scene/read.h"

namespace cinnabar {

/// Of the baked clips and of the mix.
constexpr int AUDIO_SAMPLE_RATE = 44100;

/// A baked sound. Its samples are only read when there is a device to play them on.
class AudioClip {
public:
    void ReadFrom(const Value& value, const ReadContext& context);

    std::string key;
    /// In seconds.
    float length = 0;

private:
    friend class AudioDevice;
    std::string path;
    std::shared_ptr<void> samples;
};

/// Plays one clip at a time; without a sound device it goes through the same motions in silence.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);
    void OnDisable() override { Stop(); }

    void Play();
    void Stop();
    float Volume() const { return volume; }
    void SetVolume(float share);

    Asset<AudioClip> clip;
    bool loop = false;

private:
    friend class AudioDevice;
    /// Read from disk while it plays, for music. Only one source streams at a time.
    bool stream = false;
    float volume = 1;
};

/// One thing the mixer is asked to do, for a tool that renders a stretch of play without a sound device.
struct AudioCue {
    enum class Kind { Play, Stop, Volume };

    Kind kind;
    /// Which source asks; the same for as long as it lives.
    const AudioSource* source;
    /// Seconds of real time since the start.
    float at = 0;
    /// The rest is what the source holds at that moment.
    std::string file{};
    float volume = 1;
    bool loop = false, stream = false;
};

/// Tells every cue of this world to the listener until another takes its place; an empty one hears none.
void ListenToAudio(std::function<void(const AudioCue&)> listener);

}  // namespace cinnabar

#pragma once

#include "engine/audio/audio.h"
#include "engine/storage/json.h"

namespace cinnabar {

/// Hears what the game asks of its mixer while it plays, and afterwards renders that from the baked clips as
/// the mixer would, to measure how the music and the effects sit together.
class SoundTape {
public:
    /// Listens to the current world from now on, until it is destroyed; what plays already is not heard.
    SoundTape();
    SoundTape(const SoundTape&) = delete;
    ~SoundTape();

    /// Writes music.wav, effects.wav and mix.wav into the folder, and describes the levels of each stretch
    /// played under one tune, in the order they were heard, under `stretches`, and the longest time for
    /// which the mix falls silent under `silence`.
    Json Render(const std::string& folder) const;
    /// A run may fall silent for no longer, in seconds: a player would think the sound broken.
    static constexpr float LONGEST_SILENCE = 3;

private:
    /// In seconds of real time, where the files begin.
    float start;
    std::vector<AudioCue> cues;
};

}  // namespace cinnabar

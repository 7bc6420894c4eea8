/*
 * Records audio cues while the game runs, then mixes them offline, sample by sample, into three
 * wave files and a set of measurements. The constructor hooks in a listener that appends to
 * `cues`; Render replays that list from its start, decoding each clip file once and keeping a map
 * of sounding voices. Between cues the voices are summed into music and effects, their sum goes
 * through the limiter, and Stretch and SilenceFinder measure the result. Render changes no member
 * and covers the time up to its call.
 */
#include "playtest/sound_tape.h"

#include "bake/files.h"
#include "engine/audio/limiter.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

namespace cinnabar {
namespace {

constexpr int RATE = AUDIO_SAMPLE_RATE, STEREO = 2;
/// The mixer plays this many clips at once, and drops a sound that finds them all busy.
constexpr std::size_t CHANNELS = 32;
/// The music and the effects are compared over windows this long, where both are louder than −60 dBFS.
constexpr float WINDOW_SECONDS = 0.4f;
constexpr double SOUNDING = 1e-3;
/// The mix is silent in a window this long that is softer than −50 dBFS.
constexpr float SILENCE_WINDOW_SECONDS = 0.5f;
constexpr double SILENT = 0.00316;
/// The limiter is heard while it turns the mix down by more than a decibel.
constexpr float LIMITING = 0.891f;

using Samples = std::vector<float>;

/// A baked clip as stereo samples at the mixer's rate, decoded through `scratch`.
Samples Decode(const std::string& file, const std::filesystem::path& scratch) {
    // The f32 type has no header: the scratch file holds bare floats, left and right in turn,
    // which can be copied straight into memory. Resampling to RATE here lets the mixing loop step
    // through any clip one sample at a time.
    bake::Run({"sox", file, "-t", "f32", "-r", std::to_string(RATE), "-c", std::to_string(STEREO),
               scratch.string()});
    const std::string bytes = bake::ReadFile(scratch);
    std::filesystem::remove(scratch);
    if (bytes.size() < sizeof(float)) throw std::runtime_error("cannot decode " + file);
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

/// A stereo file of 32-bit floats, whose sizes are filled in when it is closed.
class WaveFile {
public:
    explicit WaveFile(const std::filesystem::path& path) : file(path, std::ios::binary) {
        if (!file) throw std::runtime_error("cannot write " + path.string());
        file.write("RIFF\0\0\0\0WAVEfmt ", 16);
        Put(16, 4), Put(3, 2), Put(STEREO, 2), Put(RATE, 4), Put(RATE * STEREO * 4, 4), Put(STEREO * 4, 2),
            Put(32, 2);
        file.write("data\0\0\0\0", 8);
    }
    ~WaveFile() {
        // The header takes 44 bytes: 16 for the opening tags, 20 of format fields, 8 for the data
        // tag and its size. The sizes at offsets 4 and 40 were written as zeros; the first counts
        // everything after itself, hence 36 more than the samples.
        const auto bytes = static_cast<std::uint32_t>(file.tellp()) - 44;
        file.seekp(4), Put(bytes + 36, 4), file.seekp(40), Put(bytes, 4);
    }
    void Write(float left, float right) {
        file.write(reinterpret_cast<const char*>(&left), 4).write(reinterpret_cast<const char*>(&right), 4);
    }

private:
    // Writes the low byte first, as the format wants: 16 in four bytes comes out as 16, 0, 0, 0.
    void Put(std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> 8 * i & 0xff));
    }
    std::ofstream file;
};

// The floor of 1e-6 keeps zero out of log10, so pure silence reads as -120. A level of 0.5 gives
// -6.
double Decibels(double level) {
    return std::round(20 * std::log10(std::max(level, 1e-6)) * 10) / 10;
}

/// The mean and peak level of one part of the mix over a stretch.
struct Level {
    void Add(float left, float right) {
        squares += double(left) * left + double(right) * right;
        peak = std::max({peak, std::abs(left), std::abs(right)});
        ++frames;
    }
    // `squares` sums both sides, hence the division by STEREO: with left and right steady at 0.1,
    // each frame adds 0.02, and the root of 0.02 / 2 is 0.1. With no frames the result is 0.
    double Rms() const { return std::sqrt(squares / std::max(frames, 1.) / STEREO); }
    Json Describe() const { return {{"rms", Decibels(Rms())}, {"peak", Decibels(peak)}}; }

    double squares = 0, frames = 0;
    float peak = 0;
};

// Takes a copy because nth_element reorders it. An even count gives the upper of the two middle
// values: 3 for 1, 2, 3, 4.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

/// All that is heard under one tune.
struct Stretch {
    Stretch(std::string tune, float from) : tune(std::move(tune)), from(from) {}

    void Add(const float (&musicFrame)[STEREO], const float (&effectsFrame)[STEREO],
             const float (&mixFrame)[STEREO]) {
        music.Add(musicFrame[0], musicFrame[1]);
        effects.Add(effectsFrame[0], effectsFrame[1]);
        mix.Add(mixFrame[0], mixFrame[1]);
        musicWindow.Add(musicFrame[0], musicFrame[1]);
        effectsWindow.Add(effectsFrame[0], effectsFrame[1]);
        // Both windows fill in step, so one count serves for both. A last window that never fills
        // adds no gap, though its samples are in the totals above.
        if (musicWindow.frames < WINDOW_SECONDS * RATE) return;
        // Effects at -20 over music at -32 add a gap of 12; a negative gap means the music is the
        // louder.
        if (musicWindow.Rms() > SOUNDING && effectsWindow.Rms() > SOUNDING)
            gaps.push_back(Decibels(effectsWindow.Rms()) - Decibels(musicWindow.Rms()));
        musicWindow = effectsWindow = {};
    }

    Json Describe() const {
        Json mixLevel = mix.Describe();
        mixLevel["overs"] = overs;
        mixLevel["limited"] = std::round(limitedFrames / RATE * 100) / 100;
        return {{"tune", tune},
                {"from", std::round(from * 10.) / 10},
                {"seconds", std::round(mix.frames / RATE * 10) / 10},
                {"music", music.Describe()},
                {"effects", effects.Describe()},
                {"mix", mixLevel},
                {"musicUnderEffects", std::round(Median(gaps) * 10) / 10}};
    }

    std::string tune;
    float from;
    Level music, effects, mix;
    /// Samples of the sum past full scale, which the limiter has to bring back.
    int overs = 0;
    /// Frames that the limiter turns down by more than a decibel.
    double limitedFrames = 0;

private:
    Level musicWindow, effectsWindow;
    /// How far the effects are over the music, in each window in which both sound.
    std::vector<double> gaps;
};

/// The longest time for which the mix is silent, in whole windows.
class SilenceFinder {
public:
    // Judges whole windows and remembers where the last loud one ended. If that was at 2 s and
    // three silent windows follow, they end at 2.5, 3 and 3.5 s, and `longest` grows to 1.5 from
    // 2. Of equally long silences the first is kept.
    void Add(const float (&mixFrame)[STEREO]) {
        window.Add(mixFrame[0], mixFrame[1]);
        if (window.frames < SILENCE_WINDOW_SECONDS * RATE) return;
        const double end = (frames += window.frames) / RATE;
        if (window.Rms() >= SILENT) {
            soundedUntil = end;
        } else if (end - soundedUntil > longest) {
            longest = end - soundedUntil;
            longestFrom = soundedUntil;
        }
        window = {};
    }

    Json Describe() const {
        return {{"longest", std::round(longest * 10) / 10}, {"from", std::round(longestFrom * 10) / 10}};
    }

private:
    Level window;
    double frames = 0, soundedUntil = 0, longest = 0, longestFrom = 0;
};

// `samples` points into the `clips` map in Render, whose entries stay in place as others are
// added. `at` counts single samples, so it moves by two a frame.
struct Voice {
    const Samples* samples;
    std::size_t at = 0;
    float volume = 1;
    bool loop = false, stream = false;
};

}  // namespace

SoundTape::SoundTape() : start(Time::RealNow()) {
    // The listener holds `this`, so the destructor has to unhook it before `cues` is gone.
    ListenToAudio([this](const AudioCue& cue) { cues.push_back(cue); });
}

SoundTape::~SoundTape() {
    ListenToAudio(nullptr);
}

Json SoundTape::Render(const std::string& folder) const {
    std::filesystem::create_directories(folder);
    WaveFile musicFile(std::filesystem::path(folder) / "music.wav"),
        effectsFile(std::filesystem::path(folder) / "effects.wav"),
        mixFile(std::filesystem::path(folder) / "mix.wav");
    std::map<std::string, Samples> clips;
    std::map<const AudioSource*, Voice> voices;
    std::vector<Stretch> stretches{{"none", 0}};
    SilenceFinder silence;
    Limiter limiter(RATE);

    // Renders from `frame` up to, but not including, `end` with the voices as they stand, and
    // moves `frame` along. An `end` already reached renders nothing, so cues of the same moment
    // are applied with no sound between them.
    const auto mixUntil = [&](std::int64_t end, std::int64_t& frame) {
        for (; frame < end; ++frame) {
            float music[STEREO] = {}, effects[STEREO] = {};
            for (auto voice = voices.begin(); voice != voices.end();) {
                Voice& v = voice->second;
                // A loop is wound back before the end is tested, so the test below drops voices
                // that play once, on the frame after their last sample.
                if (v.at >= v.samples->size() && v.loop) v.at = 0;
                if (v.at >= v.samples->size()) {
                    voice = voices.erase(voice);
                    continue;
                }
                float* into = v.stream ? music : effects;
                for (int side = 0; side < STEREO; ++side) into[side] += (*v.samples)[v.at++] * v.volume;
                ++voice;
            }
            Stretch& stretch = stretches.back();
            float mix[STEREO];
            for (int side = 0; side < STEREO; ++side) {
                mix[side] = music[side] + effects[side];
                // Counted for each side on the raw sum, so it has to come before the limiter; a
                // frame with both sides past full scale adds two.
                stretch.overs += std::abs(mix[side]) > 1;
            }
            limiter.Process(mix);
            stretch.limitedFrames += limiter.Gain() < LIMITING;
            stretch.Add(music, effects, mix);
            silence.Add(mix);
            musicFile.Write(music[0], music[1]);
            effectsFile.Write(effects[0], effects[1]);
            mixFile.Write(mix[0], mix[1]);
        }
    };

    std::int64_t frame = 0;
    for (const AudioCue& cue : cues) {
        // The time before a cue is rendered before the cue is applied; otherwise a stop would cut
        // its sound off too early.
        mixUntil(std::llround((cue.at - start) * RATE), frame);
        const auto voice = voices.find(cue.source);
        if (cue.kind == AudioCue::Kind::Stop && voice != voices.end()) voices.erase(voice);
        // After an erase above, `voice` is no longer valid; the kind is tested first, so it is not
        // touched then.
        if (cue.kind == AudioCue::Kind::Volume && voice != voices.end()) voice->second.volume = cue.volume;
        if (cue.kind != AudioCue::Kind::Play) continue;
        if (cue.stream) {
            // One tune plays at a time: a new stream ends the old one and opens a new stretch.
            // Stopping a tune opens none, so what follows still counts towards that tune.
            std::erase_if(voices, [](const auto& other) { return other.second.stream; });
            stretches.emplace_back(std::filesystem::path(cue.file).stem().string(), cue.at - start);
        } else if (std::ranges::count(voices, false, [](const auto& other) { return other.second.stream; }) >=
                   static_cast<std::ptrdiff_t>(CHANNELS)) {
            continue;
        }
        auto clip = clips.find(cue.file);
        if (clip == clips.end())
            clip =
                clips.emplace(cue.file, Decode(cue.file, std::filesystem::path(folder) / "clip.f32")).first;
        // A source has one voice, so playing on it again replaces what it was sounding and starts
        // from the first sample.
        voices[cue.source] = {&clip->second, 0, cue.volume, cue.loop, cue.stream};
    }
    // Renders the tail after the last cue, in which loops and long clips may still sound.
    mixUntil(std::llround((Time::RealNow() - start) * RATE), frame);

    Json described = Json::array();
    for (const Stretch& stretch : stretches) {
        if (stretch.mix.frames > 0) described.push_back(stretch.Describe());
    }
    return {{"stretches", described}, {"silence", silence.Describe()}};
}

}  // namespace cinnabar

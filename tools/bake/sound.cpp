#include "bake/sound.h"

#include "engine/base/value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <sstream>

namespace cinnabar::bake {
namespace {

constexpr int RATE = 44100;
/// Peaks, as shares of full scale: encoding needs some headroom. A jingle is as loud as the loudest effect,
/// so that it stands out over the music.
constexpr float MUSIC_PEAK = 0.7f, LOUDEST_PEAK = 0.8f;
/// Every tune is brought to this mean level, which comes out at −26 dBFS: in a fight, where the effects
/// keep up a mean of −19 to −22 dBFS, the music is heard 3 to 6 dB under them, and a quiet tune is no
/// harder to hear than a loud one.
constexpr float MUSIC_RMS = 0.072f;
/// Every sound is baked this much softer than its peak says, so that a blow and a hit on a monster that
/// fall together still fit in the mix over the music; the game's limiter takes care of bigger crowds.
constexpr float HEADROOM = 0.7f;
constexpr float SILENCE = 0.001f;

using Samples = std::vector<float>;

/// A file beside the results that is removed again.
struct Scratch {
    Scratch(const Source& source, const char* ending) : path((source.baked / source.name).string() + ending) {
        fs::create_directories(fs::path(path).parent_path());
    }
    ~Scratch() { fs::remove(path); }

    Samples Read() const {
        const std::string bytes = ReadFile(path);
        Samples samples(bytes.size() / sizeof(float));
        std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
        return samples;
    }

    std::string path;
};

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Mean(const Samples& samples) {
    double sum = 0;
    for (const float sample : samples) sum += sample;
    return samples.empty() ? 0 : static_cast<float>(sum / samples.size());
}

float Rms(const Samples& samples) {
    double sum = 0;
    for (const float sample : samples) sum += double(sample) * sample;
    return samples.empty() ? 0 : static_cast<float>(std::sqrt(sum / samples.size()));
}

void Encode(const Source& source, const std::string& variant, Samples samples, int channels, float peak,
            Outputs& outputs) {
    const float loudest = Peak(samples);
    if (loudest < SILENCE) Origin::In(source.name).Fail("expected a sound, found silence");
    for (float& sample : samples) sample *= HEADROOM * peak / loudest;
    const Scratch raw(source, ".mix");
    WriteFile(raw.path, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});

    const fs::path stem = source.name.parent_path() / (source.name.stem().string() + variant);
    const std::string ogg = stem.string() + ".ogg", document = stem.string() + ".yaml";
    Run({"sox", "-R", "-t", "f32", "-r", std::to_string(RATE), "-c", std::to_string(channels), raw.path,
         source.baked / ogg});
    WriteFile(source.baked / document,
              fmt::format("asset: AudioClip\nfile: ./{}.ogg\nlength: {}\n", stem.filename().string(),
                          static_cast<float>(samples.size()) / channels / RATE));
    outputs.insert(outputs.end(), {ogg, document});
}

/// The seconds up to the end of the beat in which a MIDI file's last note ends.
double MusicalLength(const std::string& midi) {
    std::size_t at = 12;
    const auto number = [&](int bytes) {
        unsigned value = 0;
        while (bytes-- > 0) value = value << 8 | static_cast<unsigned char>(midi.at(at++));
        return value;
    };
    const auto variable = [&] {
        unsigned value = 0, byte;
        do {
            value = value << 7 | ((byte = number(1)) & 127);
        } while (byte & 128);
        return value;
    };
    const unsigned ticksPerBeat = number(2);
    std::map<unsigned, unsigned> microsecondsPerBeat{{0, 500'000}};
    unsigned lastTick = 0;
    while (at < midi.size()) {
        at += 4;
        const std::size_t length = number(4), end = at + length;
        for (unsigned tick = 0; at < end;) {
            tick += variable();
            const unsigned status = number(1), kind = status >> 4;
            if (kind == 0xf) {
                const bool isTempo = status == 0xff && number(1) == 0x51;
                const unsigned size = variable(), data = number(size);
                if (isTempo) microsecondsPerBeat[tick] = data;
            } else {
                at += kind == 0xc || kind == 0xd ? 1 : 2;
            }
            // The ends of the tracks count too, for a tune that closes on a rest.
            lastTick = std::max(lastTick, tick);
        }
    }
    // abc2midi ends its tracks a few ticks late.
    const unsigned beats = (lastTick + ticksPerBeat * 3 / 4) / ticksPerBeat;
    double seconds = 0;
    for (unsigned beat = 0; beat < beats; ++beat)
        seconds += std::prev(microsecondsPerBeat.upper_bound(beat * ticksPerBeat + 1))->second / 1e6;
    return seconds;
}

}  // namespace

Outputs BakeTune(const Source& source) {
    constexpr int STEREO = 2;
    const Scratch midi(source, ".mid"), raw(source, ".raw");
    const std::string report = Run({"abc2midi", source.Path(), "-o", midi.path});
    if (const std::size_t error = report.find("Error"); error != report.npos) {
        const std::string line = report.substr(error, report.find('\n', error) - error);
        Origin::In(source.name,
                   std::atoi(line.c_str() + std::min(line.find_first_of("0123456789"), line.size())))
            .Fail(line);
    }
    Run({"fluidsynth", "-niq", "-r", std::to_string(RATE), "-T", "raw", "-O", "float", "-F", raw.path,
         SOUND_FONT, midi.path});
    Samples samples = raw.Read();

    const bool loops = source.name.parent_path().filename() == "music";
    if (loops) {
        // What rings on past the end is heard at the start of the next round.
        const std::size_t length =
            std::max<std::size_t>(std::lround(MusicalLength(ReadFile(midi.path)) * RATE), 1) * STEREO;
        for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
        samples.resize(length);
    } else {
        const float floor = Peak(samples) * SILENCE;
        while (!samples.empty() && std::abs(samples.back()) < floor) samples.resize(samples.size() - STEREO);
    }
    // The peak at which the tune has its mean level, unless that peak is too high.
    const float rms = Rms(samples), peak = loops && rms > 0
                                               ? std::min(MUSIC_PEAK, Peak(samples) * MUSIC_RMS / rms)
                                               : LOUDEST_PEAK;
    Outputs outputs;
    Encode(source, "", std::move(samples), STEREO, peak, outputs);
    return outputs;
}

Outputs BakeRecipe(const Source& source) {
    const Scratch raw(source, ".raw");
    std::vector<Samples> variants(1);
    std::istringstream lines(ReadFile(source.Path()));
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        std::istringstream text(line.substr(0, line.find('#')));
        const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
        if (words.empty()) continue;
        if (words.front() == "---") {
            variants.emplace_back();
            continue;
        }
        // Without an end of its own, a chain would fill the disk.
        std::vector<std::string> command{"sox", "-R",  "-r",    std::to_string(RATE), "-n", "-c", "1",
                                         "-t",  "f32", raw.path};
        command.insert(command.end(), words.begin(), words.end());
        command.insert(command.end(), {"trim", "0", "30"});
        try {
            Run(command);
        } catch (const std::exception& error) {
            Origin::In(source.name, lineNumber).Fail(error.what());
        }
        const Samples voice = raw.Read();
        // sox draws some falling sweeps, such as `square 400/200`, as a bare offset, which is heard as a
        // thump.
        if (const float rms = Rms(voice); rms > 0 && std::abs(Mean(voice)) > 0.9f * rms)
            Origin::In(source.name, lineNumber).Fail("expected a sound that swings, found a bare offset");
        Samples& mix = variants.back();
        mix.resize(std::max(mix.size(), voice.size()));
        for (std::size_t i = 0; i < voice.size(); ++i) mix[i] += voice[i];
    }
    Outputs outputs;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        Encode(source, variants.size() > 1 ? fmt::format("_{}", i) : "", variants[i], 1,
               std::min(Peak(variants[i]), LOUDEST_PEAK), outputs);
    }
    return outputs;
}

}  // namespace cinnabar::bake

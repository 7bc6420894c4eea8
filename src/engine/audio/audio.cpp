/*
 * Plays sources through SDL_mixer. An `AudioSource` hands its requests to the `AudioDevice`
 * service, which tells the listener first and then turns to the mixer if a device is open. Sounds
 * take one of the mixer's channels, while a streaming source takes the single music slot.
 * `channels` and `streaming` record which source was given which, so that later stops and volume
 * changes find their way.
 */
#include "engine/audio/audio.h"

#include "engine/audio/limiter.h"
#include "engine/base/log.h"
#include "engine/modules.h"
#include "engine/scene/host.h"
#include "engine/scene/registry.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace cinnabar {

/// The mixer, and which source plays on which of its channels.
class AudioDevice : public Service<AudioDevice> {
public:
    AudioDevice() {
        constexpr int STEREO = 2, BUFFER_SAMPLES = 512;
        // With `isOpen` left false, no source is ever recorded as playing, so `Stop` and
        // `ApplyVolume` find nothing to pass to the mixer.
        if (Host().headless) return;
        // The mixer sums floats without clipping them, so the limiter gets what lies past full scale.
        isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(AUDIO_SAMPLE_RATE, AUDIO_F32SYS, STEREO, BUFFER_SAMPLES) == 0;
        if (!isOpen) {
            Log::Warning("no sound device, so the game is silent: {}", SDL_GetError());
            return;
        }
        Mix_AllocateChannels(CHANNELS);
        int rate = AUDIO_SAMPLE_RATE, channels = STEREO;
        Uint16 format = 0;
        // The limiter counts its times in samples, so it is built for the rate the mixer reports,
        // not the one asked for.
        Mix_QuerySpec(&rate, &format, &channels);
        limiter = Limiter(rate);
        // The mixer calls this from its audio thread, so the limiter must be ready before this
        // line. 512 stereo samples arrive as 4096 bytes, which make 1024 floats.
        Mix_SetPostMix(
            [](void* limiter, Uint8* stream, int bytes) {
                static_cast<Limiter*>(limiter)->Process(
                    {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
            },
            &limiter);
    }
    ~AudioDevice() override {
        if (!isOpen) return;
        // Music has to be freed while the mixer is still open; the member's own destructor would
        // run after it has closed.
        music.reset();
        Mix_CloseAudio();
    }

    void Play(AudioSource& source) {
        AudioClip& clip = *source.clip;
        Tell(AudioCue::Kind::Play, source);
        if (!isOpen) return;
        const int repeats = source.loop ? -1 : 0;
        if (source.stream) {
            // Replacing the music frees the previous piece and so ends it, whichever source was
            // streaming.
            music.reset(Mix_LoadMUS(clip.path.c_str()));
            if (!music) return Log::Error("cannot play {}: {}", clip.key, SDL_GetError());
            streaming = source;
            ApplyVolume(source);
            Mix_PlayMusic(music.get(), repeats);
            return;
        }
        // Loaded on first play and kept by the clip, so later plays do not read the file again.
        if (!clip.samples)
            clip.samples = std::shared_ptr<Mix_Chunk>(Mix_LoadWAV(clip.path.c_str()), Mix_FreeChunk);
        if (!clip.samples) return Log::Error("cannot play {}: {}", clip.key, SDL_GetError());
        const int channel = Mix_GroupAvailable(-1);
        // When all channels are busy the new sound is dropped and none is cut off.
        if (channel < 0) return;
        // Recorded first, because `ApplyVolume` finds the channel by its source. The volume is set
        // before playing, so the sound does not start at the level of the channel's last user.
        channels[channel] = source;
        ApplyVolume(source);
        Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(clip.samples.get()), repeats);
    }

    void Stop(const AudioSource& source) {
        Tell(AudioCue::Kind::Stop, source);
        if (streaming.Get() == &source) music.reset();
        if (const int channel = ChannelOf(source); channel < CHANNELS) {
            Mix_HaltChannel(channel);
            channels[channel] = nullptr;
        }
    }

    void ApplyVolume(const AudioSource& source) {
        Tell(AudioCue::Kind::Volume, source);
        // Full volume is 128 in the mixer, so 0.5 becomes 64.
        const int level = std::lround(source.volume * MIX_MAX_VOLUME);
        if (streaming.Get() == &source) Mix_VolumeMusic(level);
        if (const int channel = ChannelOf(source); channel < CHANNELS) Mix_Volume(channel, level);
    }

    std::function<void(const AudioCue&)> listener;

private:
    // Both the number of mixer channels and the size of `channels`, so a channel's number is also
    // its index there.
    static constexpr int CHANNELS = 32;

    void Tell(AudioCue::Kind kind, const AudioSource& source) const {
        if (!listener) return;
        listener({.kind = kind,
                  .source = &source,
                  .at = Time::RealNow(),
                  .file = source.clip ? source.clip->path : "",
                  .volume = source.volume,
                  .loop = source.loop,
                  .stream = source.stream});
    }

    int ChannelOf(const AudioSource& source) const {
        // Gives `CHANNELS` when the source has no channel, which callers must check before using
        // the number.
        return std::ranges::find(channels, &source, &Ref<AudioSource>::Get) - channels.begin();
    }

    bool isOpen = false;
    Limiter limiter{AUDIO_SAMPLE_RATE};
    std::array<Ref<AudioSource>, CHANNELS> channels;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
    Ref<AudioSource> streaming;
};

void AudioClip::ReadFrom(const Value& value, const ReadContext&) {
    value.AllowOnly({"file", "length"});
    path = Assets::PathOf(Assets::KeyFrom(value["file"]));
    length = value["length"].AsFloat();
}

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("stream", &AudioSource::stream)
        .Field("volume", &AudioSource::volume)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    // Lets go of the channel from the last play, so a source holds at most one and `ChannelOf` can
    // take the first match. The listener hears a stop before each play.
    Stop();
    if (clip) AudioDevice::Get().Play(*this);
}

void AudioSource::Stop() {
    AudioDevice::Get().Stop(*this);
}

void AudioSource::SetVolume(float share) {
    volume = Clamp01(share);
    AudioDevice::Get().ApplyVolume(*this);
}

void ListenToAudio(std::function<void(const AudioCue&)> listener) {
    AudioDevice::Get().listener = std::move(listener);
}

void RegisterAudio(Registry& registry) {
    registry.AddSystem<AudioDevice>().AddAsset<AudioClip>("AudioClip").Add<AudioSource>("AudioSource");
}

}  // namespace cinnabar

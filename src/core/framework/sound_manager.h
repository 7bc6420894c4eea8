#pragma once

#include "core/framework/mono_singleton.h"
#include "core/framework/sound_names.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"

#include <unordered_map>

namespace cinnabar {

struct AudioSFX {
    static void Describe(Type<AudioSFX>& type);

    std::string audioType;
    std::optional<std::vector<Asset<AudioClip>>> audioClips;
};

/// The sound list: every name with the clips among which it picks.
struct AudioSO {
    static void Describe(Type<AudioSO>& type);

    std::vector<AudioSFX> sfxs;
};

/// One voice. It is busy for its clip's length in game time.
struct AudioPlayer {
    void PlayAudio(const Asset<AudioClip>& clip, std::function<void()> callBack);
    void OnUpdate();

    Ref<AudioSource> audioSource;
    bool isPlaying = false;
    Time::Deadline end{};
    std::function<void()> completedCallBack{};
};

/// Plays every sound by name, on as many voices as it takes, and the music on a channel of its own.
class SoundManager : public MonoSingleton<SoundManager> {
public:
    static void Describe(Type<SoundManager>& type);
    void Start() override;
    void Update() override;

    void PlayAudio(const std::string& name);
    void PlaySFX(const std::string& audioName, std::function<void()> callBack);
    /// Enters a name unless it is there already.
    void Add(const AudioSFX& sound) { audioDic.emplace(sound.audioType, sound); }
    bool Has(const std::string& name) const { return audioDic.contains(name); }
    const std::vector<AudioPlayer>& Voices() const { return audioSources; }

    /// Fades over to this music, and loops it; the music that is playing just goes on.
    void PlayBGM(const std::string& name);
    void StopBGM() { PlayBGM(""); }
    /// Fades back to the tune that played before this music, as a level's after its boss.
    void ResumeBGM();
    const std::string& Music() const { return music; }

private:
    void StartUp() override;
    /// Null when there is nothing to play.
    Asset<AudioClip> PickClip(const std::string& name) const;
    void FadeMusicTo(float volume, float duration);
    /// By value: the name may be the one that it replaces.
    void ChangeMusicTo(std::string name, Asset<AudioClip> clip);
    Routine ChangeMusic(Asset<AudioClip> next);
    /// The share of the full volume for one more copy of this sound.
    float CrowdShare(const std::string& name);

    Asset<AudioSO> audioSo;
    Ref<AudioSource> currentBGM;
    float allVol = 1, currentSFXVol = 1, currentBGMVol = 1;

    std::unordered_map<std::string, AudioSFX> audioDic;
    std::vector<AudioPlayer> audioSources;
    /// How many copies of each sound have begun together, and when the first of them did, in real time.
    struct Crowd {
        int copies = 0;
        float since = 0;
    };
    std::unordered_map<std::string, Crowd> crowds;
    std::string music, previousMusic;
    Asset<AudioClip> musicClip, previousMusicClip;
    RoutineHandle musicChange;
    Tween musicFade;
};

/// Short for asking the sound manager.
inline void PlaySound(const std::string& name) {
    SoundManager::Instance()->PlayAudio(name);
}

}  // namespace cinnabar

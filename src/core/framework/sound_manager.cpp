#include "core/framework/sound_manager.h"

#include "core/framework/extensions.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"

#include <algorithm>
#include <cmath>

namespace cinnabar {
namespace {

/// In real time.
constexpr float MUSIC_FADE_OUT = 3, MUSIC_FADE_IN = 5;
/// Copies of one clip that begin together add up wave on wave, twice as loud for each doubling, where
/// different sounds add up to half that: the hits of a sweep through six monsters would be as loud as
/// thirty-six different sounds. So copies of a sound that begin within this many seconds of the first share
/// the loudness that different sounds would have, each coming in softer than the one before.
constexpr float TOGETHER_SECONDS = 0.05f;

}  // namespace

void AudioSFX::Describe(Type<AudioSFX>& type) {
    type.Field("audioType", &AudioSFX::audioType).Field("audioClips", &AudioSFX::audioClips);
}

void AudioSO::Describe(Type<AudioSO>& type) {
    type.Field("sfxs", &AudioSO::sfxs);
}

void AudioPlayer::PlayAudio(const Asset<AudioClip>& clip, std::function<void()> callBack) {
    isPlaying = true;
    end = Time::Deadline(clip->length);
    completedCallBack = std::move(callBack);
    audioSource->clip = clip;
    audioSource->Play();
}

void AudioPlayer::OnUpdate() {
    if (!isPlaying) return;
    if (!end.Passed()) return;
    isPlaying = false;
    const std::function<void()> callBack = std::move(completedCallBack);
    completedCallBack = nullptr;
    if (callBack) callBack();
}

void SoundManager::Describe(Type<SoundManager>& type) {
    type.Field("audioSo", &SoundManager::audioSo)
        .Field("currentBGM", &SoundManager::currentBGM)
        .Field("allVol", &SoundManager::allVol)
        .Field("currentSFXVol", &SoundManager::currentSFXVol)
        .Field("currentBGMVol", &SoundManager::currentBGMVol)
        .Method("PlayAudio", &SoundManager::PlayAudio, "sound")
        .Method("PlayBGM", &SoundManager::PlayBGM, "sound")
        .Method("StopBGM", &SoundManager::StopBGM)
        .Method("ResumeBGM", &SoundManager::ResumeBGM);
}

void SoundManager::Start() {
    DungeonManager::Instance()->EnterARoom.Add(this, [this] { PlayAudio(sounds::ROOM_CHANGE); });
}

void SoundManager::Update() {
    // By index: a callback may add a voice.
    for (std::size_t i = 0; i < audioSources.size(); ++i) audioSources[i].OnUpdate();
}

void SoundManager::PlayAudio(const std::string& name) {
    const auto entry = audioDic.find(name);
    if (entry == audioDic.end()) return Log::Warning("NoAudio: {}", name);
    if (!entry->second.audioClips) return Log::Error("No{}", name);
    PlaySFX(name, nullptr);
}

void SoundManager::PlaySFX(const std::string& audioName, std::function<void()> callBack) {
    const Asset<AudioClip> clip = PickClip(audioName);
    if (!clip) return;
    const auto idle = std::ranges::find(audioSources, false, &AudioPlayer::isPlaying);
    AudioPlayer& voice = idle != audioSources.end()
                             ? *idle
                             : audioSources.emplace_back(AudioPlayer{Owner().Add<AudioSource>()});
    voice.audioSource->SetVolume(currentSFXVol * allVol * CrowdShare(audioName));
    voice.PlayAudio(clip, std::move(callBack));
}

void SoundManager::PlayBGM(const std::string& name) {
    if (name == music) return;
    if (name.empty()) return ChangeMusicTo(name, nullptr);
    ChangeMusicTo(name, PickClip(name));
}

void SoundManager::ResumeBGM() {
    if (previousMusic == music) return;
    ChangeMusicTo(previousMusic, previousMusicClip);
}

void SoundManager::ChangeMusicTo(std::string name, Asset<AudioClip> clip) {
    previousMusic = music;
    previousMusicClip = musicClip;
    music = std::move(name);
    musicClip = clip;
    musicChange.Stop();
    musicChange = StartRoutine(ChangeMusic(std::move(clip)));
}

void SoundManager::StartUp() {
    if (!audioSo) throw ContentError("expected a sound list");
    for (const AudioSFX& sound : audioSo->sfxs) Add(sound);
}

Asset<AudioClip> SoundManager::PickClip(const std::string& name) const {
    const auto entry = audioDic.find(name);
    if (entry == audioDic.end()) {
        Log::Warning("No Audience: {}", name);
        return nullptr;
    }
    const auto& clips = entry->second.audioClips;
    return clips && !clips->empty() ? PickRandom(*clips) : nullptr;
}

float SoundManager::CrowdShare(const std::string& name) {
    Crowd& crowd = crowds[name];
    const float now = Time::RealNow();
    if (now - crowd.since > TOGETHER_SECONDS) {
        crowd.copies = 0;
        crowd.since = now;
    }
    // The first n copies together sound as loud as the square root of n copies would one by one.
    const float copies = static_cast<float>(++crowd.copies);
    return std::sqrt(copies) - std::sqrt(copies - 1);
}

void SoundManager::FadeMusicTo(float volume, float duration) {
    musicFade.Kill();
    musicFade = Tween(*this, duration, [this, from = currentBGM->Volume(), volume](float share) {
        currentBGM->SetVolume(Lerp(from, volume, share));
    });
    musicFade.InRealTime();
    // A tune comes in evenly, to be heard within a moment of the last one's end: easing it in would leave
    // the screen silent for seconds. The last one goes out fast, then lingers, as tweens ease by default.
    if (volume > 0) musicFade.With(Ease::Linear);
}

Routine SoundManager::ChangeMusic(Asset<AudioClip> next) {
    if (currentBGM->clip) {
        FadeMusicTo(0, MUSIC_FADE_OUT);
        co_await Until([this] { return musicFade.IsOver(); });
    }
    currentBGM->clip = next;
    currentBGM->loop = true;
    currentBGM->SetVolume(0);
    currentBGM->Play();
    if (next) FadeMusicTo(currentBGMVol * allVol, MUSIC_FADE_IN);
}

}  // namespace cinnabar

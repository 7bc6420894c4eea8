#include "core/framework/sound_manager.h"

#include "core/framework/extensions.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"

#include <algorithm>

namespace cinnabar {
namespace {

/// In real time.
constexpr float MUSIC_FADE_OUT = 3, MUSIC_FADE_IN = 5;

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
    if (!isPlaying || !end.Passed()) return;
    isPlaying = false;
    if (const auto callBack = std::exchange(completedCallBack, nullptr)) callBack();
}

void SoundManager::Describe(Type<SoundManager>& type) {
    type.Field("audioSo", &SoundManager::audioSo)
        .Field("currentBGM", &SoundManager::currentBGM)
        .Field("allVol", &SoundManager::allVol)
        .Field("currentSFXVol", &SoundManager::currentSFXVol)
        .Field("currentBGMVol", &SoundManager::currentBGMVol)
        .Method("PlayAudio", &SoundManager::PlayAudio, "sound")
        .Method("PlayBGM", &SoundManager::PlayBGM, "sound")
        .Method("StopBGM", &SoundManager::StopBGM);
}

void SoundManager::Start() {
    DungeonManager::Instance()->EnterARoom.Add(this, [this] { PlayAudio("地牢房间切换"); });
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
    voice.audioSource->SetVolume(currentSFXVol * allVol);
    voice.PlayAudio(clip, std::move(callBack));
}

void SoundManager::PlayBGM(const std::string& name) {
    if (std::exchange(music, name) == name) return;
    musicChange.Stop();
    musicChange = StartRoutine(ChangeMusic(name.empty() ? nullptr : PickClip(name)));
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

void SoundManager::FadeMusicTo(float volume, float duration) {
    musicFade.Kill();
    musicFade = Tween(*this, duration, [this, from = currentBGM->Volume(), volume](float share) {
        currentBGM->SetVolume(Lerp(from, volume, share));
    });
    musicFade.With(volume > 0 ? Ease::InSine : Ease::OutQuad).InRealTime();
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

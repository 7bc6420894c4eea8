/*
 * Moves the game between scenes in two halves. LoadScene checks the name, announces the change and
 * starts a routine that loads once the mask is black; OnSceneChanged, which StartUp subscribes to
 * the scene system, then announces the new scene, starts a run where one begins and picks the
 * music. Requests come from the methods here or through the LoadScene event.
 */
#include "core/framework/scene_handler.h"

#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "core/framework/sound_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "platform/cloud_archive_manager.h"

namespace cinnabar {
namespace {

/// Empty where the music that is playing goes on.
std::string MusicOf(const std::string& scene) {
    if (scene == scenes::TUTORIAL || scene == scenes::LEVEL_1 || scene == scenes::LEVEL_2)
        return sounds::MUSIC_DUNGEON;
    if (scene == scenes::HOME) return sounds::MUSIC_HOME;
    // The title has the sect's own tune, also heard under the agreement, in place of the run's.
    if (scene == scenes::TITLE) return sounds::MUSIC_SECT;
    return scene == scenes::LEVEL_3 ? sounds::MUSIC_PALACE : "";
}

}  // namespace

void SceneHandler::Describe(Type<SceneHandler>& type) {
    type.Field("loadSceneInEditor", &SceneHandler::loadSceneInEditor, "scene")
        .Method("LoadScene", &SceneHandler::LoadScene, "scene")
        .Method("GameStartButtonHit", &SceneHandler::GameStartButtonHit)
        .Method("SkipGuide", &SceneHandler::SkipGuide)
        .Method("Guide", &SceneHandler::Guide)
        .Method("BackToStart", &SceneHandler::BackToStart);
}

void SceneHandler::LoadScene(const std::string& sceneName) {
    // Before the announcement, which parks the player outside the level.
    if (!Scenes::Has(sceneName)) return Log::Error("there is no scene '{}'", sceneName);
    // No new player will start the clock there, and the mask fades in game time.
    if (sceneName == scenes::TITLE) Time::SetScale(1);
    events::LoadingScene.Emit();
    StartRoutine(WaitForBlack(sceneName));
}

void SceneHandler::GoHome() {
    LoadScene(Scenes::Has(scenes::HOME) ? scenes::HOME : scenes::TRAINING);
}

void SceneHandler::StartUp() {
    Scenes::Get().changed.Add(this, &SceneHandler::OnSceneChanged);
    // An empty name in the event stands for home, without the fallback to the training hall that
    // GoHome has.
    events::LoadScene.Listen(
        this, [this](const std::string& name) { LoadScene(name.empty() ? scenes::HOME : name); });
}

void SceneHandler::LeaveTitle(const std::string& sceneName) {
    LoadScene(sceneName);
    // The same test as in LoadScene: after an unknown name no change is coming, so the title keeps
    // its canvas.
    if (Scenes::Has(sceneName)) Destroy(FindByName("Canvas"));
}

// The name is taken by value, as the routine needs it after a wait, when the caller's string may
// be gone.
Routine SceneHandler::WaitForBlack(std::string sceneName) {
    if (UIManager::Instance()) {
        co_await Until([] { return UIManager::Instance()->maskBlack; });
    } else {
        co_await NextFrame();
    }
    Assets::FreeUnused();
    Scenes::Get().Load(sceneName);
}

void SceneHandler::OnSceneChanged(const std::string&, const std::string& next) {
    events::NewSceneLoaded.Emit();
    if (next == scenes::LEVEL_1) enterDungeonTime = Time::Now();
    // The flag is set before the save is asked for, and keeps later arrivals at home from
    // repeating this.
    if (const auto game = GameHandler::Instance(); next == scenes::HOME && !game->HasEnterLesson()) {
        game->SetHasEnterLesson(true);
        Log::Info("{}", game->HasEnterLesson());
        CloudArhiveManager::Instance()->SaveData();
    }
    // Going on from home to Level1 does not emit this, so the run carries on.
    if (next == scenes::HOME || next == scenes::TRAINING || next == scenes::TUTORIAL) events::NewGame.Emit();

    // Level5, for one, has no music here, so the tune goes on; passing the empty name to PlayBGM
    // would fade it out.
    if (const std::string music = MusicOf(next); !music.empty()) SoundManager::Instance()->PlayBGM(music);
}

}  // namespace cinnabar

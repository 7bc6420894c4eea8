#pragma once

#include "core/framework/mono_singleton.h"

namespace cinnabar {

namespace scenes {
inline const std::string LEVEL_1 = "Level1", LEVEL_2 = "Level2", LEVEL_3 = "Level3", THRONE = "Level5";
inline const std::string INTRO = "Intro", TITLE = "Start", TUTORIAL = "Level-1", HOME = "Level0",
                         TRAINING = "Test0";
}  // namespace scenes

/// Changes scenes behind the black mask, and applies each scene's rules once it is active.
class SceneHandler : public MonoSingleton<SceneHandler> {
public:
    static void Describe(Type<SceneHandler>& type);

    /// A name that no scene has is logged as an error, and nothing else happens.
    void LoadScene(const std::string& sceneName);
    /// These three leave the title screen.
    void GameStartButtonHit() { LeaveTitle(loadSceneInEditor); }
    void SkipGuide() { LeaveTitle(scenes::HOME); }
    void Guide() { LeaveTitle(scenes::TUTORIAL); }
    void BackToStart() { LoadScene(scenes::TITLE); }
    /// Begins a new run: at home, or in the training hall if the content has no home.
    void GoHome();

    /// The game time at which the first dungeon level was last entered.
    float enterDungeonTime = 0;

private:
    void StartUp() override;
    void LeaveTitle(const std::string& sceneName);
    Routine WaitForBlack(std::string sceneName);
    void OnSceneChanged(const std::string& previous, const std::string& next);

    std::string loadSceneInEditor;
};

}  // namespace cinnabar

#pragma once

#include "core/framework/game_handler.h"
#include "core/framework/input_manager.h"
#include "core/ui/interface_test.h"
#include "engine/dialogue/dialogue.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace cinnabar {

/// The game, played on foot. Paths start at the scene's root objects.
class JourneyTest : public InterfaceTest {
protected:
    static GameObject& Thing(const std::string& path) { return *Stage().Require(path); }
    static float X() { return Body().Position().x; }
    static Vec2 OnScreen(Vec2 point) { return GameHandler::Instance()->mainCamera->WorldToScreen(point); }

    void Click(const std::string& path) {
        game.Tap(Thing(path).Require<RectTransform>()->ScreenBox().Centre());
        game.Frames(1);
    }
    /// Whether nothing barred the way. Returns once the camera has come to rest.
    bool WalkTo(float x) {
        const float side = Sign(x - X());
        const std::string key = side < 0 ? "A" : "D";
        game.Down(key);
        const bool arrived =
            game.WaitUntil([&] { return (x - X()) * side < 0.2f; }, std::abs(x - X()) / 4 + 1);
        game.Up(key);
        game.Wait(0.7f);
        return arrived;
    }
    void Use(const std::string& path) {
        ASSERT_TRUE(WalkTo(Thing(path).Position().x)) << path;
        game.Press("E");
        game.Wait(0.3f);
    }
    /// Takes the first choice wherever there is one.
    void HearOut() {
        for (int line = 0; line < 10 && At("Dialogue/Box").ActiveSelf(); ++line) {
            game.Wait(0.2f);
            game.Press("E");
        }
    }
    bool Arrives(const std::string& scene) {
        return game.WaitUntil([&] { return Scenes::Get().Active() == scene && !Ui().maskBlack; }, 4);
    }
};

}  // namespace cinnabar

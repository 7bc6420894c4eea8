#pragma once

#include "core/framework/events.h"
#include "core/ui/ui_base_panel.h"
#include "core/ui/ui_manager.h"
#include "engine/ui/graphic.h"
#include "support/game_test.h"

namespace cinnabar {

/// The game, with short ways to the objects of its interface. Paths start at the interface's root.
class InterfaceTest : public GameTest {
protected:
    using Kind = PointerEvent::Kind;

    static UIManager& Ui() { return *UIManager::Instance(); }
    static GameObject& At(const std::string& path) { return *Ui().Owner().Require(path); }
    static const std::string& TextAt(const std::string& path) { return At(path).Require<Text>()->text; }
    static bool IsShown(const std::string& path) { return At(path).Require<UIBasePanel>()->IsVisible(); }
    static bool Shows(const GameObject& object, const std::string& sprite) {
        return object.Require<Image>()->sprite == Assets::Get<Sprite>(sprite);
    }
    static Vec2 MiddleOf(const std::string& path) {
        return At(path).Require<RectTransform>()->ScreenBox().Centre();
    }

    void Tap(const std::string& path) {
        game.Tap(MiddleOf(path));
        game.Frames(1);
    }
    /// Pauses and turns to a tab; returns the path of its page.
    std::string OpenPage(const std::string& name) {
        const std::string pages = "UI_Setting/Window/Pages/";
        if (!IsShown("UI_Setting")) game.Press("Escape");
        Tap(pages + "Tabs/" + name);
        return pages + name;
    }
    void Resize(Vec2 screen) {
        Host().screenSize = screen;
        game.Frames(2);
    }
};

}  // namespace cinnabar

/*
 * Joins the interface tests with a pilot that plays the game on foot.
 */
#pragma once

#include "core/framework/game_handler.h"
#include "core/framework/input_manager.h"
#include "core/ui/interface_test.h"
#include "engine/dialogue/dialogue.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "playtest/pilot/newcomer.h"

namespace cinnabar {

/// The game, played on foot.
class JourneyTest : public InterfaceTest, protected Newcomer {
protected:
    // InterfaceTest is the first base, so the game exists before Newcomer is given it.
    JourneyTest() : Newcomer(game) {}

    static Vec2 OnScreen(Vec2 point) { return GameHandler::Instance()->mainCamera->WorldToScreen(point); }
};

}  // namespace cinnabar

#pragma once

#include "core/player/player_manager.h"
#include "engine/character/character_actor.h"
#include "playtest/driver.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

namespace cinnabar {

/// The whole game, with the player standing at the start of the training hall.
class GameTest : public testing::Test {
protected:
    GameTest() {
        game.Scene("Test0");
        game.Wait(0.2f);
    }

    static PlayerManager& Hero() { return *PlayerManager::Instance(); }
    static CharacterActor& Body() { return *Hero().playerActor; }

    LogWatch log;
    Driver game;
};

}  // namespace cinnabar

#pragma once

#include "engine/scene/library.h"
#include "engine/scene/world.h"

namespace cinnabar {

/// Every module of the engine and the game.
const Registry& GameTypes();
/// The game's content, parsed on first use.
const Library& GameContent();

/// Creates the managers, which live as long as the world does.
void StartGame();

}  // namespace cinnabar

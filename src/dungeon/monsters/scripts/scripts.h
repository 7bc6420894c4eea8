#pragma once

// What the monsters with a trick of their own need beyond a tree. Most carry their monster's ID in their
// name.

#include "engine/animation/tween.h"

namespace cinnabar {

class Registry;

/// The direction from `from` to the middle of the player's body, in degrees.
float AngleToPlayer(Vec2 from);
/// Turns the object the short way round, until it points at where the player is now.
Tween TurnToPlayer(GameObject& object);
/// The part of the world that is on the screen.
Rect ViewOfTheWorld();

void RegisterAimedShots(Registry& registry);
void RegisterFallingStrike(Registry& registry);
void RegisterStuns(Registry& registry);
void RegisterSupporters(Registry& registry);
void RegisterThieves(Registry& registry);

}  // namespace cinnabar

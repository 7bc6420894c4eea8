#pragma once

// The parts of spell objects, which only content names, by family.

#include "engine/base/geometry.h"

namespace cinnabar {

class Collider;
class Registry;

/// Where a spell object begins.
void RegisterSpellAppearances(Registry& registry);
/// How it moves while it lives, and how it ends.
void RegisterSpellTicks(Registry& registry);
/// What flies on a rigid body.
void RegisterSpellMovers(Registry& registry);
/// What creates further objects.
void RegisterSpellEmitters(Registry& registry);
/// What sets off the next stage of a spell.
void RegisterSpellCues(Registry& registry);
/// What changes the player for as long as it is there.
void RegisterSpellAuras(Registry& registry);
/// What joins in the player's attacks.
void RegisterSpellEchoes(Registry& registry);
void RegisterWhirlpool(Registry& registry);
void RegisterSummons(Registry& registry);

/// (1, 0) or (-1, 0), as the player last steered.
Vec2 FaceDirection();
/// The point of the world under the mouse or the last finger.
Vec2 PointerInWorld();
/// Whether it is a monster or something breakable.
bool IsSpellTarget(const Collider& collider);

}  // namespace cinnabar

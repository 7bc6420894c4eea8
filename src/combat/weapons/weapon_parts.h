#pragma once

// The small pieces of weapons that only content names.

namespace cinnabar {

class Registry;

/// The tasks of the weapons' trees.
void RegisterWeaponTasks(Registry& registry);
/// The state behaviours that chain attacks, the passive scripts, and the scaling of effects.
void RegisterWeaponScripts(Registry& registry);

}  // namespace cinnabar

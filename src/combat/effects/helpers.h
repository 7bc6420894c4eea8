#pragma once

// The small components that only content names, by family.

namespace cinnabar {

class Registry;

/// When an effect vanishes.
void RegisterLifetimes(Registry& registry);
/// Which way an effect faces.
void RegisterFacing(Registry& registry);
/// What an effect's clips and contacts set off.
void RegisterAnimationEvents(Registry& registry);

}  // namespace cinnabar

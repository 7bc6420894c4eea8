/*
 * Declares the call that registers the boss components and tasks.
 */
#pragma once

namespace cinnabar {

class Registry;

void RegisterBosses(Registry& registry);

}  // namespace cinnabar

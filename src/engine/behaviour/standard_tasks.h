#pragma once

namespace cinnabar {

class Registry;

/// The tasks that every tree may use; docs/content.md lists them.
void RegisterComposites(Registry& registry);
void RegisterDecorators(Registry& registry);
void RegisterActions(Registry& registry);

}  // namespace cinnabar

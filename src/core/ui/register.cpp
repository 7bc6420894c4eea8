#include "app/modules.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/registry.h"

namespace cinnabar {

void RegisterInterface(Registry& registry) {
    registry.Add<UIManager>("UIManager");
}

}  // namespace cinnabar

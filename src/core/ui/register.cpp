#include "app/modules.h"
#include "core/ui/ui_draw_area.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_simple_flash.h"
#include "engine/scene/registry.h"

namespace cinnabar {

void RegisterInterface(Registry& registry) {
    registry.Add<UIManager>("UIManager");
    registry.Add<UIDrawArea>("UIDrawArea");
    registry.Add<UISimpleFlash>("UISimpleFlash");
}

}  // namespace cinnabar

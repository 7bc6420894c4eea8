#include "engine/modules.h"
#include "app/game.h"

namespace cinnabar {

const Registry& GameTypes() {
    static const Registry types = [] {
        Registry registry;
        RegisterScene(registry);
        RegisterBehaviour(registry);
        return registry;
    }();
    return types;
}

}  // namespace cinnabar

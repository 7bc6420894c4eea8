#include "engine/modules.h"
#include "app/game.h"
#include "combat/recognizer/recognizer.h"

namespace cinnabar {

const Registry& GameTypes() {
    static const Registry types = [] {
        Registry registry;
        RegisterScene(registry);
        RegisterBehaviour(registry);
        RegisterRecognizer(registry);
        return registry;
    }();
    return types;
}

}  // namespace cinnabar

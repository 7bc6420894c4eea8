/*
 * Builds the single type registry by passing it through the registration function of each engine
 * and game module. A new game module needs its declaration in app/modules.h and a call here, or
 * its types stay out of the registry.
 */
#include "app/modules.h"

#include "app/game.h"
#include "combat/recognizer/recognizer.h"
#include "engine/modules.h"

namespace cinnabar {

const Registry& GameTypes() {
    // A local static is initialised once, even if threads arrive together, and callers share the
    // finished object by reference. They get it as const, so registration has to be complete
    // inside this lambda.
    static const Registry types = [] {
        Registry registry;
        RegisterScene(registry);
        RegisterPhysics(registry);
        RegisterRender(registry);
        RegisterAnimation(registry);
        RegisterAudio(registry);
        RegisterInput(registry);
        RegisterUi(registry);
        RegisterStorage(registry);
        RegisterCharacter(registry);
        RegisterCameraRig(registry);
        RegisterBehaviour(registry);
        RegisterLevel(registry);
        RegisterDialogue(registry);
        RegisterConsole(registry);

        RegisterFramework(registry);
        RegisterData(registry);
        RegisterPlayer(registry);
        RegisterInterface(registry);
        RegisterRecognizer(registry);
        RegisterWeapons(registry);
        RegisterSpells(registry);
        RegisterSpellObjects(registry);
        RegisterDamage(registry);
        RegisterEffects(registry);
        RegisterTraps(registry);
        RegisterDungeon(registry);
        RegisterObjects(registry);
        RegisterItems(registry);
        RegisterMonsters(registry);
        RegisterHome(registry);
        RegisterPlatform(registry);
        return registry;
    }();
    return types;
}

}  // namespace cinnabar

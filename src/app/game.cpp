/*
 * Builds the shared content library once and puts the managers on the stage.
 */
#include "app/game.h"

#include "app/folders.h"
#include "engine/level/map_importer.h"
#include "engine/scene/scenes.h"

namespace cinnabar {

const Library& GameContent() {
    static const Library content = [] {
        Library library;
        library.AddImporter(".tmx", ImportMap);
        for (const std::string& folder : ContentFolders()) library.AddFolder(folder);
        return library;
    }();
    return content;
}

void StartGame() {
    Scenes::Get().Add("Managers");
    // This marks whatever is on the stage, so run it before loading a scene that should be
    // replaceable.
    for (const auto& manager : Stage().Children()) manager->SurviveSceneLoads();
}

}  // namespace cinnabar

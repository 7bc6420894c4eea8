/*
 * Enters the framework's components, its sound list type and two systems in the registry under
 * fixed names, then adds what is needed to check content: two vocabularies and the sound list
 * check.
 */
#include "app/modules.h"
#include "core/framework/camera_ctrl.h"
#include "core/framework/commands.h"
#include "core/framework/cut_scene.h"
#include "core/framework/event_so.h"
#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "core/framework/input_manager.h"
#include "core/framework/notices.h"
#include "core/framework/scene_handler.h"
#include "core/framework/sound_check.h"
#include "core/framework/sound_manager.h"
#include "engine/scene/registry.h"

#include <algorithm>

namespace cinnabar {

void RegisterFramework(Registry& registry) {
    registry.Add<GameHandler>("GameHandler");
    registry.Add<SceneHandler>("SceneHandler");
    registry.Add<InputManager>("InputManager");
    registry.Add<SoundManager>("SoundManager");
    registry.Add<CameraCtrl>("CameraCtrl");
    registry.Add<LineRendererCameraCtrl>("LineRendererCameraCtrl");
    registry.Add<TimeLineCtrl>("TimeLineCtrl");
    registry.Add<Player>("Player");
    registry.Add<EventSO>("EventSO");
    registry.AddAsset<AudioSO>("AudioSO");
    registry.AddSystem<Commands>().AddSystem<Notices>();
    // The sound manager is asked when a name is checked, not on registration, so it must have
    // woken by then. A sound entered without clips still counts as known.
    registry.AddVocabulary("sound", [](std::string_view name, auto) {
        return SoundManager::Instance()->Has(std::string(name));
    });
    registry.AddCheck(CheckSoundLists);
    // The comparison is exact, so an event missing from FOR_CONTENT is unknown to content.
    registry.AddVocabulary("event", [](std::string_view name, auto) {
        return std::ranges::count(events::FOR_CONTENT, name) > 0;
    });
}

}  // namespace cinnabar

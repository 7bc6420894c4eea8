#include "app/modules.h"
#include "engine/scene/registry.h"
#include "platform/ad_player_ctrl.h"
#include "platform/cloud_archive_manager.h"
#include "platform/rewarded_video.h"

namespace cinnabar {

void RegisterPlatform(Registry& registry) {
    registry.Add<CloudArhiveManager>("CloudArhiveManager");
    registry.Add<main>("main");
    registry.Add<ADPlayerCtrl>("ADPlayerCtrl");
}

}  // namespace cinnabar

/*
 * Enters the platform's types in the registry: Providers as a system without a name, the settings
 * as an asset type, and the others each under a string that equals the class name, odd spellings
 * included.
 */
#include "app/modules.h"
#include "engine/scene/registry.h"
#include "platform/ad_player_ctrl.h"
#include "platform/cloud_archive_manager.h"
#include "platform/pages.h"
#include "platform/platform_dialog.h"
#include "platform/providers.h"
#include "platform/rewarded_video.h"
#include "platform/sdk_manager.h"

namespace cinnabar {

void RegisterPlatform(Registry& registry) {
    registry.AddSystem<Providers>();
    registry.AddAsset<PlatformSettings>("PlatformSettings");
    registry.Add<PlatformDialog>("PlatformDialog");
    registry.Add<SDKManager>("SDKManager");
    registry.Add<CloudArhiveManager>("CloudArhiveManager");
    registry.Add<main>("main");
    registry.Add<ADPlayerCtrl>("ADPlayerCtrl");
}

}  // namespace cinnabar

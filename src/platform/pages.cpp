#include "platform/pages.h"

#include "engine/base/log.h"
#include "engine/input/window.h"
#include "engine/scene/asset.h"
#include "engine/scene/host.h"
#include "engine/scene/type.h"

namespace cinnabar {

void PlatformSettings::Describe(Type<PlatformSettings>& type) {
    type.Field("gameKey", &PlatformSettings::gameKey)
        .Field("hubKey", &PlatformSettings::hubKey)
        .Field("publicKey", &PlatformSettings::publicKey)
        .Field("adApplicationId", &PlatformSettings::adApplicationId)
        .Field("adPositionId", &PlatformSettings::adPositionId)
        .Field("agreementPage", &PlatformSettings::agreementPage)
        .Field("privacyPage", &PlatformSettings::privacyPage)
        .Field("communityPage", &PlatformSettings::communityPage);
}

PlatformSettings PlatformSettings::Get() {
    return *Assets::Get<PlatformSettings>("Platform");
}

void OpenPage(const std::string& page) {
    const bool isOnTheWeb = page.starts_with("https://") || page.starts_with("http://");
    const std::string address = isOnTheWeb ? page : "file://" + Assets::PathOf(page);
    Log::Info("opening {}", address);
    if (!Host().headless) Window::Browse(address);
}

}  // namespace cinnabar

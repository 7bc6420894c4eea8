#pragma once

#include "engine/scene/system.h"
#include "platform/advertising.h"
#include "platform/cloud_service.h"
#include "platform/game_services.h"

namespace cinnabar {

/// Who serves the game. A port or a test puts its own in place before the managers start.
class Providers : public Service<Providers> {
public:
    std::shared_ptr<GameServices> services = MakeLocalServices();
    std::shared_ptr<CloudService> cloud = MakeLocalCloud();
    /// Without one, no position is valid.
    std::shared_ptr<Advertising> advertising;
};

}  // namespace cinnabar

#pragma once

#include "core/framework/mono_singleton.h"

namespace cinnabar {

/// Starts the platform's services once the player has answered their agreement, and quits through them.
class SDKManager : public MonoSingleton<SDKManager> {
public:
    /// Quits if the player confirms it.
    void ExitAPP();

private:
    void StartUp() override;
};

}  // namespace cinnabar

/*
 * Starts the platform's services once their agreement is answered, and requests the quit on the
 * main thread after a yes. The start callback holds the services weakly, so an answer that comes
 * after they are gone does nothing.
 */
#include "platform/sdk_manager.h"

#include "engine/scene/host.h"
#include "engine/scene/threads.h"
#include "platform/pages.h"
#include "platform/providers.h"

namespace cinnabar {

void SDKManager::StartUp() {
    const auto& services = Providers::Get().services;
    services->ShowAgreement([asked = std::weak_ptr(services), gameKey = PlatformSettings::Get().gameKey] {
        if (const auto services = asked.lock()) services->Start(gameKey);
    });
}

void SDKManager::ExitAPP() {
    Providers::Get().services->QueryQuit([mainThread = Threads::Get().MainThread()](bool yes) {
        if (yes) mainThread.Post([] { Host().quitRequested = true; });
    });
}

}  // namespace cinnabar

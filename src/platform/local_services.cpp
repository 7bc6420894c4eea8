/*
 * Answers the game's service requests on the machine itself, with dialogs, a stored consent key
 * and the browser. The agreement is asked for only while no consent is stored; a yes stores it, a
 * no requests the quit. Answers to both dialogs go back through Reply on a launched thread, so a
 * callback that changes the scene has to post itself to the main thread, as SDKManager::ExitAPP
 * does.
 */
#include "engine/base/log.h"
#include "engine/scene/host.h"
#include "engine/scene/threads.h"
#include "engine/storage/save_store.h"
#include "platform/game_services.h"
#include "platform/pages.h"
#include "platform/platform_dialog.h"

namespace cinnabar {
namespace {

constexpr const char* CONSENT_KEY = "Consent";

class LocalServices : public GameServices {
public:
    void ShowAgreement(std::function<void()> answered) override {
        // Only the key's presence counts, not its text. A no stores nothing, so the question comes
        // back at the next start.
        if (SaveStore::Get().KeyExists(CONSENT_KEY)) return Reply(answered);
        // The interface wakes after the managers that ask.
        Threads::Get().MainThread().Post([answered] {
            PlatformDialog::Ask("AgreementDialog", [answered](bool yes) {
                if (yes)
                    RememberConsent();
                else
                    Host().quitRequested = true;
                // Runs after a no as well: the caller learns that the question was answered, not
                // how.
                Reply(answered);
            });
        });
    }

    void Start(const std::string& gameKey) override { Log::Info("local services for game {}", gameKey); }

    void QueryQuit(std::function<void(bool)> answer) override {
        PlatformDialog::Ask("QuitDialog", [answer](bool yes) { Reply([answer, yes] { answer(yes); }); });
    }

    void PerformAction(const std::string& key) override {
        const PlatformSettings settings = PlatformSettings::Get();
        if (key != settings.hubKey) return Log::Warning("no page has the key {}", key);
        OpenPage(settings.communityPage);
    }

private:
    static void Reply(std::function<void()> answer) { Threads::Get().Launch(std::move(answer)); }
};

}  // namespace

std::unique_ptr<GameServices> MakeLocalServices() {
    return std::make_unique<LocalServices>();
}

void RememberConsent() {
    SaveStore::Get().SaveText(CONSENT_KEY, "true");
}

}  // namespace cinnabar

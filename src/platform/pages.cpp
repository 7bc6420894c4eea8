#include "platform/pages.h"

#include "core/framework/notices.h"
#include "engine/base/log.h"
#include "engine/scene/asset.h"
#include "engine/scene/host.h"
#include "engine/scene/threads.h"
#include "engine/scene/type.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

namespace cinnabar {
namespace {

/// How long the desktop's opener may take to fail before the page is taken as shown.
constexpr int PATIENCE_STEPS = 60;
constexpr timespec PATIENCE_STEP{0, 50'000'000};

/// Whether the desktop's opener took the address. Where no browser is set up it fails at once; otherwise it
/// hands the page over, or keeps running the browser that it started.
bool IsShownByTheDesktop(const std::string& address) {
    const char* const command[]{"xdg-open", address.c_str(), nullptr};
    const pid_t goBetween = fork();
    if (goBetween < 0) return false;
    if (goBetween == 0) {
        // A child of its own waits for the opener, so that a browser that goes on running belongs to no one
        // who must wait for it, and the game is not held up.
        const pid_t opener = fork();
        if (opener == 0) {
            execvp(command[0], const_cast<char* const*>(command));
            _exit(127);
        }
        for (int step = 0; opener > 0 && step < PATIENCE_STEPS; ++step) {
            int status = 0;
            if (waitpid(opener, &status, WNOHANG) == opener)
                _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
            nanosleep(&PATIENCE_STEP, nullptr);
        }
        _exit(opener > 0 ? 0 : 1);
    }
    int status = 0;
    if (waitpid(goBetween, &status, 0) != goBetween) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// A player who taps a link and sees nothing happen is told where the page is.
void TellUnshown(const std::string& address, const std::string& where) {
    Log::Warning("no browser shows the page");
    Notices::Get().Tell("page " + address, fmt::format("此处打不开浏览器，页面在：\n{}", where));
}

}  // namespace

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
    const std::string where = isOnTheWeb ? page : Assets::PathOf(page);
    const std::string address = isOnTheWeb ? page : "file://" + where;
    Log::Info("opening {}", address);
    if (Host().headless) return TellUnshown(address, where);
    Threads::Get().Launch([address, where, mainThread = Threads::Get().MainThread()] {
        if (IsShownByTheDesktop(address)) return;
        mainThread.Post([address, where] { TellUnshown(address, where); });
    });
}

}  // namespace cinnabar

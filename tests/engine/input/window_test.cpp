#include "engine/input/window.h"
#include "engine/modules.h"
#include "engine/render/graphics.h"
#include "engine/scene/host.h"
#include "support/world_test.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

extern char** environ;

namespace cinnabar {
namespace {

/// A virtual X display of 1920 x 1080 with no window manager, on a display number of its own choosing.
class BareDisplay {
public:
    BareDisplay() {
        int pipe[2];
        if (::pipe(pipe) != 0) throw std::runtime_error("cannot make a pipe");
        const std::string fd = std::to_string(pipe[1]);
        const char* arguments[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                                   "1920x1080x24", "-nolisten",  "tcp",      nullptr};
        const int failed =
            posix_spawnp(&pid, "Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ);
        close(pipe[1]);
        std::string number;
        for (char digit = 0; failed == 0 && read(pipe[0], &digit, 1) == 1 && digit != '\n';) number += digit;
        close(pipe[0]);
        if (number.empty()) throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", (":" + number).c_str(), true);
    }
    BareDisplay(const BareDisplay&) = delete;
    ~BareDisplay() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }

private:
    pid_t pid = 0;
};

class DesktopWindow : public WorldTest {
protected:
    DesktopWindow() {
        for (const auto add : {RegisterRender, RegisterInput}) add(registry);
        unsetenv("SDL_VIDEODRIVER");
        // Nothing here is looked at, and OpenGL's libraries would outlive SDL's quitting.
        setenv("SDL_RENDER_DRIVER", "software", true);
    }

    /// Runs `play` in a child process, and tells whether it succeeded. SDL leaves behind what D-Bus took when
    /// it started, so the child ends without the leak check that would take that for lost.
    bool InAChild(const std::function<bool()>& play) {
        const pid_t child = fork();
        if (child == 0) std::_Exit(play() ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    BareDisplay display;
};

TEST_F(DesktopWindow, WithoutAWindowManagerTheWindowIsLaidOutForTheSizeThatItShows) {
    EXPECT_TRUE(InAChild([&] {
        Begin();
        Window window("Window test", {1280, 720});
        Graphics::Get().fullScreen = true;
        for (int frame = 0; frame < 10; ++frame) {
            window.Draw();
            window.PollEvents();
            usleep(10'000);
        }
        fmt::print(stderr, "laid out for {} x {}\n", Host().screenSize.x, Host().screenSize.y);
        return window.Size() == Vec2(1280, 720) && Host().screenSize == Vec2(1280, 720);
    }));
}

}  // namespace
}  // namespace cinnabar

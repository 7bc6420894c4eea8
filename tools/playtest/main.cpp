#include "engine/base/log.h"
#include "engine/scene/content_check.h"
#include "engine/storage/json.h"
#include "playtest/gallery.h"
#include "playtest/script.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <set>

using namespace cinnabar;

namespace {

void Print(const Json& line) {
    std::cout << line.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

Vec2 ReadSize(const std::string& text) {
    constexpr int LARGEST = 8192;
    int width = 0, height = 0;
    if (std::sscanf(text.c_str(), "%dx%d", &width, &height) != 2 || std::min(width, height) < 1 ||
        std::max(width, height) > LARGEST) {
        throw std::invalid_argument("expected a size such as 1280x720, found '" + text + "'");
    }
    return {width, height};
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app(
        "Drives the game without a window. Prints a JSON object a line, and fails on any logged error.");
    app.require_subcommand(1);
    HostSettings settings;
    std::string file, folder, size = "1280x720";

    CLI::App* script = app.add_subcommand("script", "Plays a script of steps");
    script->add_option("file", file)->required()->check(CLI::ExistingPath);
    script->add_option("--seed", settings.seed);
    script->add_option("--size", size, "The screen, as WxH");
    CLI::App* content = app.add_subcommand("content", "Checks all content, and lists what no content uses");
    CLI::App* gallery = app.add_subcommand("gallery", "Pictures of every sprite, clip and room");
    gallery->add_option("folder", folder)->required();
    CLI11_PARSE(app, argc, argv);

    // The same fault is often met in every frame, or in every template that extends it.
    std::set<std::string> errors;
    const Log::Listener reporter([&](Log::Level level, const std::string& message) {
        if (level == Log::Level::Warning) Print({{"warning", message}});
        if (level == Log::Level::Error && errors.insert(message).second) Print({{"error", message}});
    });
    try {
        settings.screenSize = ReadSize(size);
        Driver driver(settings);
        if (*script) {
            std::ifstream steps(file);
            RunScript(driver, steps, file, std::cout);
        } else if (*content) {
            const auto unused = ContentCheck::Run();
            Print({{"documents", GameContent().Documents().size()},
                   {"errors", errors.size()},
                   {"unused", unused}});
        } else if (*gallery) {
            for (const std::string& picture : WriteGallery(driver, folder)) Print({{"picture", picture}});
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    return errors.empty() ? 0 : 1;
}

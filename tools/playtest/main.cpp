/*
 * Reads one subcommand from the command line and carries it out on a Driver, printing what it
 * finds as one JSON object a line. Failure travels through the log: a listener gathers distinct
 * error messages in a set, exceptions are logged too, and that set decides the exit code. The run
 * and monkey commands repeat for each seed, empty the set for each one and keep the verdict in a
 * separate flag. The other commands share one driver and end with the set as it stands.
 */
#include "core/framework/game_handler.h"
#include "core/framework/scene_handler.h"
#include "engine/base/log.h"
#include "engine/scene/content_check.h"
#include "engine/storage/json.h"
#include "playtest/gallery.h"
#include "playtest/monkey.h"
#include "playtest/room_check.h"
#include "playtest/run.h"
#include "playtest/script.h"
#include "playtest/sound_tape.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>

using namespace cinnabar;

namespace {

/// For what a run has let go of to be freed at the end of its frame.
constexpr float SETTLING_SECONDS = 2;

// Invalid UTF-8 in a message or path becomes a replacement character, where the default handler
// would throw. The flush at the end gets each line out even if the game crashes in the next frame.
void Print(const Json& line) {
    std::cout << line.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

Vec2 ReadSize(const std::string& text) {
    constexpr int LARGEST = 8192;
    int width = 0, height = 0;
    // Both numbers must be found and lie in 1 to 8192, so "1280" fails for its missing height, and
    // "0x720" and "9000x720" for their range.
    if (std::sscanf(text.c_str(), "%dx%d", &width, &height) != 2 || std::min(width, height) < 1 ||
        std::max(width, height) > LARGEST) {
        throw std::invalid_argument("expected a size such as 1280x720, found '" + text + "'");
    }
    return {width, height};
}

/// "7", or "1-20" with both ends.
std::pair<int, int> ReadSeeds(const std::string& text) {
    int first = 0, last = 0;
    const int found = std::sscanf(text.c_str(), "%d-%d", &first, &last);
    // For "7" only one number is found, and it serves as both ends. "5-3" is refused as running
    // backwards, and "-5" as negative.
    if (found == 1) last = first;
    if (found < 1 || first < 0 || last < first)
        throw std::invalid_argument("expected seeds such as 1-20, found '" + text + "'");
    return {first, last};
}

/// Made here, so that a folder that cannot be made fails the command instead of a game that saves nothing.
void MakeSaveFolder(const std::string& folder) {
    // With an error code the call does not throw, and a folder that is already there is no error.
    // The second test is for a path that exists but is something else.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder))
        throw std::runtime_error("cannot make the save folder " + folder);
}

/// Prints the record as the game holds it, at first and after each frame that changed it.
std::function<void()> PrintRecordChanges() {
    // The closure holds the text last printed, so one made for a new driver prints the record
    // afresh. Comparing texts keeps the parsing to frames in which something changed.
    return [printed = std::string()]() mutable {
        std::string now = GameHandler::Instance()->saveData.ToJson();
        if (now == printed) return;
        Print({{"live_record", Json::parse(now)}});
        printed = std::move(now);
    };
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app(
        "Drives the game without a window. Prints a JSON object a line, and fails on any logged error.");
    app.require_subcommand(1);
    // Several subcommands write to the same variables here. That works because just one subcommand
    // can be given, and what it leaves out keeps these defaults.
    HostSettings settings;
    std::string file, folder, size = "1280x720", seeds = "1", sound;
    RunOptions options;
    float minutes = 2;
    bool watchRecord = false;

    CLI::App* script = app.add_subcommand("script", "Plays a script of steps");
    script->add_option("file", file)->required()->check(CLI::ExistingPath);
    script->add_option("--seed", settings.seed);
    script->add_option("--size", size, "The screen, as WxH");
    script->add_option("--sound", sound, "A folder for what is heard, rendered from the baked clips");
    script->add_option("--save", settings.dataFolder,
                       "A folder to play on, made if missing and kept, instead of a temporary one");
    CLI::App* content = app.add_subcommand("content", "Checks all content, and lists what no content uses");
    CLI::App* gallery = app.add_subcommand("gallery", "Pictures of every sprite, clip and room");
    gallery->add_option("folder", folder)->required();
    CLI::App* run = app.add_subcommand("run", "An autopilot plays a run for each seed");
    run->add_option("--seeds", seeds, "As A-B");
    run->add_flag("--invincible", options.invincible);
    run->add_option("--shots", options.shots, "A folder for pictures of each run");
    run->add_option("--from", options.from, "The scene to begin in");
    run->add_option("--until", options.until, "The scene to stop at");
    run->add_option("--size", size, "The screen, as WxH");
    run->add_option("--weapon", options.weapon, "The ID of a weapon to begin with");
    run->add_option("--sound", sound,
                    "A folder for what each run sounds like, rendered from the baked clips");
    run->add_option("--save", settings.dataFolder,
                    "A folder to play every run on, made if missing and kept, instead of a temporary one "
                    "for each");
    run->add_flag(
        "--watch-record", watchRecord,
        "Prints the record whenever it changes in memory, for a soak to compare with what was saved");
    run->add_flag("--in-one-game", options.inOneGame,
                  "Plays the seeds one after another without quitting, and fails when the last run leaves "
                  "more objects, listeners or memory behind than the first");
    CLI::App* monkey = app.add_subcommand("monkey", "Random input in every scene");
    monkey->add_option("--seeds", seeds, "As A-B");
    monkey->add_option("--minutes", minutes, "Of play, for each seed")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    // The same fault is often met in every frame, or in every template that extends it.
    std::set<std::string> errors;
    bool hasFailed = false;
    // Stands outside the try block, so that it still listens when the handler below logs an
    // exception. Warnings are printed each time, errors only when the set does not hold them yet.
    const Log::Listener reporter([&](Log::Level level, const std::string& message) {
        if (level == Log::Level::Warning) Print({{"warning", message}});
        if (level == Log::Level::Error && errors.insert(message).second) Print({{"error", message}});
    });
    try {
        settings.screenSize = ReadSize(size);
        if (!settings.dataFolder.empty()) MakeSaveFolder(settings.dataFolder);
        if (*run || *monkey) {
            std::optional<Driver> driver;
            // Goes before the world it listens to.
            std::optional<SoundTape> tape;
            const auto listen = [&tape, &sound] {
                if (!sound.empty()) tape.emplace();
            };
            Json firstFootprint;
            const auto [first, last] = ReadSeeds(seeds);
            for (int seed = first; seed <= last; ++seed) {
                // From here the set is one seed's own: its size goes on that seed's line, and a
                // message met with an earlier seed is printed again. Only hasFailed remembers
                // across seeds.
                errors.clear();
                settings.seed = seed;
                const bool isFirstStart = *run && options.from == scenes::INTRO;
                // The first seed builds the driver in either mode. With --in-one-game later seeds
                // only reseed it, so what the game holds carries over, which is what the
                // footprints below compare.
                if (driver && options.inOneGame) {
                    driver->Reseed(seed);
                    listen();
                } else {
                    driver.reset();
                    // Before the managers start, to hear the agreement from its first note.
                    driver.emplace(settings, [listen, isFirstStart] {
                        listen();
                        if (!isFirstStart) RememberConsent();
                    });
                    if (watchRecord) driver->AfterEachFrame(PrintRecordChanges());
                }
                Json line{{"seed", seed}};
                if (*run) {
                    line.update(PlayRun(*driver, options));
                } else {
                    RunMonkey(*driver, seed, minutes);
                }
                if (tape) {
                    line["sound"] = tape->Render(sound + "/" + std::to_string(seed));
                    if (const Json& silence = line["sound"]["silence"];
                        silence["longest"] > SoundTape::LONGEST_SILENCE)
                        Log::Error("the game falls silent for {} s from {} s on",
                                   silence["longest"].get<double>(), silence["from"].get<double>());
                    // What it heard is not the game's to hold.
                    tape.reset();
                }
                if (options.inOneGame) {
                    driver->Wait(SETTLING_SECONDS);
                    line.update(Footprint());
                    if (firstFootprint.is_null()) firstFootprint = line;
                    // Growth is worked out after every run but reported with the last seed only.
                    // For seeds 1-20 that compares run 20 with run 1, and the message says 20
                    // runs.
                    if (const std::string growth = Growth(firstFootprint, line);
                        seed == last && !growth.empty())
                        Log::Error("the game holds more after {} runs than after one: {}", seed - first + 1,
                                   growth);
                    // The error logged here also makes the loop break below. Only the run command
                    // can set inOneGame, so a monkey's line, which has no outcome, never gets
                    // here.
                    if (line["outcome"] != "won")
                        Log::Error("a run in one game must be won for the next to begin");
                    options.from = scenes::HOME;
                }
                line["errors"] = errors.size();
                hasFailed |= !errors.empty() || line.contains("trouble");
                Print(line);
                // A faulty game would carry over into the next seed, so one game stops here;
                // separate games go on to the last seed.
                if (options.inOneGame && !errors.empty()) break;
            }
            return hasFailed;
        }
        Driver driver(settings);
        if (*script) {
            std::ifstream steps(file);
            std::optional<SoundTape> tape;
            if (!sound.empty()) tape.emplace();
            RunScript(driver, steps, file, std::cout);
            if (tape) Print({{"sound", tape->Render(sound)}});
        } else if (*content) {
            const auto unused = ContentCheck::Run();
            // Rooms are checked only when the content itself has no errors; otherwise the line
            // says 0 rooms. This stands before the Print, so the error count there takes in what
            // the rooms logged.
            const int rooms = errors.empty() ? CheckAllRooms(driver) : 0;
            Print({{"documents", GameContent().Documents().size()},
                   {"rooms", rooms},
                   {"errors", errors.size()},
                   {"unused", unused}});
        } else if (*gallery) {
            for (const std::string& picture : WriteGallery(driver, folder)) Print({{"picture", picture}});
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    // The seeded commands get here only by an exception, which has just been logged and so gives
    // 1.
    return errors.empty() ? 0 : 1;
}

#include "playtest/run.h"

#include "combat/weapons/weapon_manager.h"
#include "core/data/rows.h"
#include "core/framework/game_handler.h"
#include "core/framework/scene_handler.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_manager.h"
#include "core/ui/ui_base_panel.h"
#include "core/ui/ui_manager.h"
#include "engine/base/log.h"
#include "engine/camera/camera_rig.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "playtest/pilot/newcomer.h"
#include "playtest/pilot/pilot.h"

#include <fmt/core.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace cinnabar {
namespace {

/// A run leaves home a little different (another heart, other talismans on show, a few listeners more or
/// less), and its heap by up to a hundred kilobytes either way. A leak of one object or listener a run over
/// ten runs, or of 25 kilobytes a run, goes beyond these.
constexpr long COUNT_SLACK = 8;
constexpr double HEAP_SLACK = 0.02;

/// The parts of the interface that lie over the play area.
constexpr std::array OVER_PLAY{"UI_Fight", "InputDevice"};
/// A part drawn at more than this share of its opacity hides what lies behind it.
constexpr float HIDING_OPACITY = 0.5f;
/// More than this share of the disciple's box under such parts hides her.
constexpr float HIDDEN_SHARE = 0.25f;
constexpr double MOST_HIDDEN_PERCENT = 0.5;
/// Points across and up her box at which to look for cover: enough to tell a quarter.
constexpr int SAMPLES = 8;

long ResidentKb() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void GoToStart(Driver& driver, const RunOptions& options) {
    const std::string& from = options.from;
    if (from == scenes::HOME) {
        // Home is left the way a player leaves it: the autopilot would take the practice dummies for a fight.
        if (Scenes::Get().Active() != scenes::HOME) driver.Scene(from);
        return Newcomer(driver).SetOut();
    }
    if (from != scenes::INTRO) return driver.Scene(from);
    Scenes::Get().Load(scenes::INTRO);
    Newcomer newcomer(driver);
    if (newcomer.StartGame()) {
        // The tutorial is played like the levels, by what the autopilot sees rather than by knowing its
        // lessons.
        const Pilot::Report tutorial =
            Pilot(driver, {.invincible = options.invincible, .until = scenes::HOME}).Play();
        if (tutorial.outcome != Pilot::Outcome::arrived)
            throw std::runtime_error("the tutorial was not passed: " + tutorial.trouble);
    }
    newcomer.SetOut();
}

/// The most memory this process has held at once.
long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::lround(usage.ru_maxrss / 1024.0);
}

double Round(double value, int decimals) {
    const double scale = std::pow(10, decimals);
    return std::round(value * scale) / scale;
}

}  // namespace

HiddenWatch::HiddenWatch(Driver& driver) : driver(driver) {
    before = driver.AfterEachFrame([this] {
        if (before) before();
        Look();
    });
}

void HiddenWatch::Look() {
    const auto& player = PlayerManager::Instance()->playerCtrl;
    const UIManager& ui = *UIManager::Instance();
    const auto rig = CameraRig::Instance();
    // Frames of play: with a player and a camera, the heads-up display showing, and no mask or pause over it.
    if (!player) return;
    if (!rig) return;
    if (ui.maskBlack) return;
    if (Time::Scale() <= 0) return;
    if (!ui.Owner().Require(OVER_PLAY[0])->Require<UIBasePanel>()->IsVisible()) return;
    ++played;

    const Camera& camera = *rig->Require<Camera>();
    const Rect body = player->Require<Collider>()->Bounds();
    const Rect box{camera.WorldToScreen(body.min), camera.WorldToScreen(body.max)};
    std::vector<Rect> covers;
    for (const char* part : OVER_PLAY) {
        for (const DrawnGraphic& drawn : DrawnBelow(*ui.Owner().Require(part))) {
            if (drawn.opacity > HIDING_OPACITY && drawn.screenBox.Overlaps(box))
                covers.push_back(drawn.screenBox);
        }
    }
    if (covers.empty()) return;
    int covered = 0;
    for (int x = 0; x < SAMPLES; ++x) {
        for (int y = 0; y < SAMPLES; ++y) {
            const Vec2 point = box.min + box.Size() * (Vec2(x, y) + 0.5f) / float(SAMPLES);
            covered += std::ranges::any_of(covers, [&](const Rect& cover) { return cover.Contains(point); });
        }
    }
    hidden += covered > HIDDEN_SHARE * SAMPLES * SAMPLES;
}

double HiddenWatch::Percent() const {
    return played > 0 ? 100.0 * hidden / played : 0;
}

Json Footprint() {
    return {{"objects", World::Current().ObjectCount()},
            {"listeners", detail::SignalBase::KeptEverywhere()},
            {"heap_kb", mallinfo2().uordblks / 1024},
            {"resident_kb", ResidentKb()}};
}

std::string Growth(const Json& first, const Json& later) {
    std::string growth;
    for (const auto& [measure, slack] :
         {std::pair("objects", COUNT_SLACK), std::pair("listeners", COUNT_SLACK),
          std::pair("heap_kb", std::lround(first["heap_kb"].get<long>() * HEAP_SLACK))}) {
        const long before = first[measure], after = later[measure];
        if (after > before + slack)
            growth += fmt::format("{}{} {} after {}", growth.empty() ? "" : ", ", measure, after, before);
    }
    return growth;
}

Json PlayRun(Driver& driver, const RunOptions& options) {
    const auto wallStart = std::chrono::steady_clock::now();
    driver.Steps() = {};
    const HiddenWatch watch(driver);
    GoToStart(driver, options);
    if (options.weapon && !driver.Command(fmt::format("ChangeWeaponTo {} false", options.weapon))) {
        throw std::invalid_argument(fmt::format("there is no weapon {}", options.weapon));
    }
    Pilot::Settings settings{.invincible = options.invincible, .until = options.until};
    int shots = 0;
    if (!options.shots.empty()) {
        std::filesystem::create_directories(options.shots);
        settings.onMoment = [&](const std::string& what) {
            driver.Shot().Save(fmt::format("{}/{}-{:02}-{}-{}.png", options.shots, Host().seed, shots++,
                                           Scenes::Get().Active(), what));
        };
    }
    const float gameStart = Time::RealNow();
    const Pilot::Report report = Pilot(driver, settings).Play();

    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    const StepTimes& steps = driver.Steps();
    const double played = static_cast<double>(steps.Count()) / Time::FRAMES_PER_SECOND;
    const Weapons* weapon = WeaponManager::Instance()->currentWeapon;
    const SaveData& record = GameHandler::Instance()->saveData;
    Json line{{"outcome", NamesOf(report.outcome)[static_cast<int>(report.outcome)]},
              {"scene", Scenes::Get().Active()},
              {"rooms", report.rooms},
              {"rooms_missed", report.roomsMissed},
              {"hearts_lost", report.heartsLost},
              {"chests", report.chests},
              {"purchases", report.purchases},
              {"weapon", weapon ? weapon->ID : 0},
              {"boss_seconds", report.bossSeconds},
              {"hidden", Round(watch.Percent(), 2)},
              {"record",
               {{"bosses", {record.Boss1, record.Boss2, record.Boss3}}, {"successes", record.SuccessCount}}},
              {"game_seconds", std::lround(Time::RealNow() - gameStart)},
              {"wall_seconds", Round(wall.count(), 1)},
              // How many times faster than real time: all of the way with the autopilot, and the game alone.
              {"speed", std::lround(played / wall.count())},
              {"simulation_speed", std::lround(played / steps.TotalSeconds())},
              {"step_ms",
               {{"median", Round(steps.Quantile(0.5), 2)},
                {"99.9%", Round(steps.Quantile(0.999), 2)},
                {"most", Round(steps.MostMilliseconds(), 2)}}},
              {"peak_mb", PeakMegabytes()}};
    if (!report.trouble.empty()) line["trouble"] = report.trouble;
    if (watch.Percent() > MOST_HIDDEN_PERCENT) {
        Log::Error("the interface hid the disciple in {:.2f} % of the frames of play, more than {} %",
                   watch.Percent(), MOST_HIDDEN_PERCENT);
    }
    if (report.outcome == Pilot::Outcome::died && settings.onMoment) {
        Newcomer(driver).AwaitReviveOffer();
        settings.onMoment("failure-panel");
    }
    const bool isOver = report.outcome == Pilot::Outcome::won || report.outcome == Pilot::Outcome::died;
    if (isOver && (options.from == scenes::INTRO || options.from == scenes::HOME)) {
        Newcomer newcomer(driver);
        if (report.outcome == Pilot::Outcome::won) {
            newcomer.GoHome();
        } else {
            newcomer.GiveUp();
        }
        line["returned_to"] = Scenes::Get().Active();
    }
    return line;
}

}  // namespace cinnabar

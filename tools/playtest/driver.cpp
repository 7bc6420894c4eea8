/*
 * Steps the game's world frame by frame on the caller's thread and feeds it key and finger events.
 * Whatever passes time ends in Frames, which steps the world, times the step and then calls the
 * watcher. Input is only pushed here, so it needs a following frame to act. Start builds the world
 * and begins the game; Restart drops the old world and goes through Start again with the same
 * settings.
 */
#include "playtest/driver.h"

#include "core/framework/scene_handler.h"
#include "core/player/player_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/base/random.h"
#include "engine/console/console.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace cinnabar {
namespace {

constexpr float LONGEST_SCENE_CHANGE = 10;
constexpr float FINGER_PIXELS_PER_FRAME = 25;

std::string MakeFolder() {
    // mkdtemp replaces the six X in place, so the string that is returned holds the real name.
    std::string pattern = std::filesystem::temp_directory_path() / "cinnabar-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

}  // namespace

void StepTimes::Add(std::chrono::nanoseconds time) {
    const std::chrono::duration<double, std::milli> milliseconds = time;
    // Rounds up, so a bucket's number times its width is the most that its steps took: 0.234 ms
    // falls in bucket 24, up to 0.24 ms.
    const auto bucket = static_cast<std::size_t>(std::ceil(milliseconds.count() / BUCKET_MILLISECONDS));
    ++buckets[std::min(bucket, buckets.size() - 1)];
    ++count;
    total += time;
    most = std::max(most, milliseconds);
}

// Walks up from the fastest bucket until enough steps are seen. For half of 3 steps that is
// ceil(1.5) = 2, so the edge of the second fastest step's bucket comes back. With no steps at all
// the result is 0.
double StepTimes::Quantile(double share) const {
    const auto wanted = static_cast<int>(std::ceil(share * count));
    int seen = 0;
    for (std::size_t bucket = 0; bucket + 1 < buckets.size(); ++bucket) {
        seen += buckets[bucket];
        if (seen >= wanted) return std::min(static_cast<double>(bucket) * BUCKET_MILLISECONDS, most.count());
    }
    return most.count();
}

TemporaryFolder::TemporaryFolder() : path(MakeFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code remove_all reports failure without throwing, as a destructor must not
    // throw.
    std::filesystem::remove_all(path, ignored);
}

Driver::Driver(HostSettings given, std::function<void()> prepare)
    : settings(std::move(given)), prepare(std::move(prepare)) {
    // The folder goes into the settings, so a restart finds the same saves. `saves` is declared
    // before `world` and so is destroyed after it.
    if (settings.dataFolder.empty()) settings.dataFolder = saves.emplace().path;
    Start();
}

// Defined here because the header only declares Painter, and unique_ptr needs the whole type to
// delete it.
Driver::~Driver() = default;

// The step times belong to the driver, not to the world, so they go on counting across a restart.
void Driver::Restart() {
    settings.screenSize = Host().screenSize;
    world.reset();
    Start();
}

void Driver::Reseed(std::uint64_t seed) {
    // The settings keep the seed too, since Start hands them to the next world.
    Random() = RandomSource(settings.seed = seed);
}

void Driver::Scene(const std::string& name) {
    if (!Scenes::Has(name)) throw std::invalid_argument("there is no scene '" + name + "'");
    const std::array below{scenes::LEVEL_1, scenes::LEVEL_2, scenes::LEVEL_3, scenes::THRONE};
    // These levels take over a run that has begun elsewhere.
    if (std::ranges::count(below, name) > 0 && !PlayerManager::Instance()->playerCtrl)
        Scene(scenes::TRAINING);
    if (Scenes::Get().Active().empty()) {
        Scenes::Get().Load(name);
    } else {
        SceneHandler::Instance()->LoadScene(name);
    }
    // WaitUntil asks before it steps, so a mask that has yet to go black would otherwise count as
    // lifted.
    Frames(3);
    if (!WaitUntil([] { return !UIManager::Instance()->maskBlack; }, LONGEST_SCENE_CHANGE)) {
        throw std::runtime_error("the screen stays black in '" + name + "'");
    }
}

void Driver::Frames(int count) {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        world->Step();
        // Taken before the watcher runs, so its work is not counted as part of the step.
        steps.Add(Clock::now() - start);
        if (afterFrame) afterFrame();
    }
}

void Driver::Wait(float seconds) {
    Frames(std::lround(seconds * Time::FRAMES_PER_SECOND));
}

bool Driver::WaitUntil(const std::function<bool()>& done, float seconds) {
    // Asks before each step and once more after the last: two frames' time means up to three
    // questions, and zero seconds still asks once.
    for (int left = std::lround(seconds * Time::FRAMES_PER_SECOND); !done(); --left) {
        if (left <= 0) return false;
        Frames(1);
    }
    return true;
}

void Driver::Press(const std::string& key) {
    Down(key);
    Frames(2);
    Up(key);
    Frames(1);
}

// Steps no frame itself; the caller has to run one for the events to be handled.
void Driver::Flick(const std::string& key) {
    Down(key);
    Up(key);
}

void Driver::Touch(PointerEvent::Kind kind, Vec2 point, int finger) {
    Input::Get().Push(PointerEvent{kind, finger, point});
}

void Driver::Tap(Vec2 point) {
    Draw({point});
}

// The finger lands on the first corner, so a single corner makes a tap. An empty list throws from
// at().
void Driver::Draw(const std::vector<Vec2>& corners, int finger) {
    Vec2 point = corners.at(0);
    Touch(PointerEvent::Kind::Down, point, finger);
    Frames(1);
    for (const Vec2& corner : corners) {
        // Ends only once the point equals the corner exactly. A stretch of 60 pixels takes three
        // frames, of 25, 25 and 10.
        while (point != corner) {
            point = MoveTowards(point, corner, FINGER_PIXELS_PER_FRAME);
            Touch(PointerEvent::Kind::Move, point, finger);
            Frames(1);
        }
    }
    Touch(PointerEvent::Kind::Up, point, finger);
    Frames(1);
}

bool Driver::Command(const std::string& line) {
    return Console::Get().Execute(line);
}

Bitmap Driver::Shot() {
    // The painter is kept from shot to shot and replaced only when the screen size has changed.
    if (!painter || painter->TargetSize() != Host().screenSize)
        painter = std::make_unique<Painter>(Host().screenSize);
    Graphics::Get().Draw(*painter);
    Bitmap picture = painter->Capture();
    painter->Present();
    return picture;
}

void Driver::Start() {
    world.emplace(GameTypes(), GameContent(), settings);
    if (prepare) prepare();
    StartGame();
    // One frame for the cloud to start, and one for its record to arrive.
    Frames(2);
}

void Driver::SetControl(const std::string& key, float value) {
    // "Space" becomes "Key/Space", while "Pad/a" is a control already and stays as it is. The
    // second check makes a misspelt name throw instead of pushing an event for an unknown control.
    const std::string control = Input::IsControl(key) ? key : "Key/" + key;
    if (!Input::IsControl(control)) throw std::invalid_argument("unknown key '" + key + "'");
    Input::Get().Push(ControlEvent{control, value});
}

}  // namespace cinnabar

#pragma once

#include "app/game.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "platform/game_services.h"

#include <array>
#include <chrono>

namespace cinnabar {

class Painter;

/// A new empty folder that is removed again with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string path;
};

/// How long the world's steps took, kept finely enough to tell the slowest thousandth, in a fixed space.
class StepTimes {
public:
    void Add(std::chrono::nanoseconds time);
    int Count() const { return count; }
    double TotalSeconds() const { return total.count(); }
    /// The time in milliseconds that the given share of the steps took at most, to a hundredth.
    double Quantile(double share) const;
    double MostMilliseconds() const { return most.count(); }

private:
    static constexpr double BUCKET_MILLISECONDS = 0.01;
    /// From 0 to 20 ms; a slower step falls in the last, which `most` then bounds.
    std::array<int, 2001> buckets{};
    int count = 0;
    std::chrono::duration<double> total{};
    std::chrono::duration<double, std::milli> most{};
};

/// The real game without a window or a sound device, fed the events that keys and fingers would cause.
/// Points are screen pixels from the bottom left. An event takes effect in the next frame.
class Driver {
public:
    /// Starts the managers and no scene. Saves go to a temporary folder unless the settings name one.
    /// `prepare` runs before the managers start; as given, it spares the player the agreement.
    explicit Driver(HostSettings settings = {}, std::function<void()> prepare = RememberConsent);
    ~Driver();
    /// Quits as closing the window does, running no callbacks, and starts again on the same saves.
    void Restart();
    void Reseed(std::uint64_t seed);

    /// Goes straight there, and returns when the player has control.
    void Scene(const std::string& name);
    void Frames(int count);
    /// In real time, so it also passes while the game is paused.
    void Wait(float seconds);
    /// Whether `done` came true in time.
    bool WaitUntil(const std::function<bool()>& done, float seconds);

    /// A key's name such as "Space", or any control such as "Pad/a".
    void Down(const std::string& key) { SetControl(key, 1); }
    void Up(const std::string& key) { SetControl(key, 0); }
    /// Down for two frames, then up for one.
    void Press(const std::string& key);
    /// Down and up again within the next frame.
    void Flick(const std::string& key);
    void Touch(PointerEvent::Kind kind, Vec2 point, int finger = 0);
    void Tap(Vec2 point);
    /// One stroke through the corners, at the pace of a finger.
    void Draw(const std::vector<Vec2>& corners, int finger = 0);
    /// Whether the console accepted the line.
    bool Command(const std::string& line);

    Bitmap Shot();
    /// Those of the steps since the start, or since they were last cleared.
    StepTimes& Steps() { return steps; }
    /// Runs after every frame from now on, also after a restart; an empty function stops it. Returns the
    /// watcher it replaces, for one who watches a while to call on and to hand back.
    std::function<void()> AfterEachFrame(std::function<void()> watcher) {
        std::function<void()> replaced = std::move(afterFrame);
        afterFrame = std::move(watcher);
        return replaced;
    }

private:
    void Start();
    void SetControl(const std::string& key, float value);

    /// Only when the settings name no folder of their own.
    std::optional<TemporaryFolder> saves;
    HostSettings settings;
    std::function<void()> prepare;
    std::function<void()> afterFrame;
    std::optional<World> world;
    std::unique_ptr<Painter> painter;
    StepTimes steps;
};

}  // namespace cinnabar

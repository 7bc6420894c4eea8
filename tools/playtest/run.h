#pragma once

#include "engine/storage/json.h"
#include "playtest/driver.h"

namespace cinnabar {

struct RunOptions {
    bool invincible = false;
    /// Where pictures go, if anywhere.
    std::string shots{};
    std::string from = "Intro", until{};
    /// Plays every seed in one game, each run setting out from home where the last one ended.
    bool inOneGame = false;
    /// Handed over before the start, for a scene that offers none; 0 for none.
    int weapon = 0;
};

/// What the game holds at this moment: the objects in the world, the listeners of all signals, the bytes
/// the allocator has handed out and the resident memory, to compare one run with many.
Json Footprint();
/// The ways in which `later` holds more than `first`; empty when it holds no more.
std::string Growth(const Json& first, const Json& later);

/// Counts the frames of play in which the heads-up display or the on-screen controls hide the disciple: more
/// than a quarter of her box lies under parts of them that are drawn at more than half their opacity.
/// It looks after every frame that the driver plays for as long as it lives.
class HiddenWatch {
public:
    explicit HiddenWatch(Driver& driver);
    HiddenWatch(const HiddenWatch&) = delete;
    ~HiddenWatch() { driver.AfterEachFrame(std::move(before)); }
    /// Of the frames of play, in percent.
    double Percent() const;

private:
    void Look();

    Driver& driver;
    /// Whoever watched before, who goes on watching.
    std::function<void()> before;
    int played = 0, hidden = 0;
};

/// Lets the autopilot play a new run of a game that has just started, and describes how that went. From the
/// intro it takes the whole way: title, tutorial, home, the levels, and home again after a win or a death.
/// From home, where the last run ended, it sets out as a player would. A run in which the disciple is hidden
/// in more than half a percent of the frames of play is an error.
Json PlayRun(Driver& driver, const RunOptions& options);

}  // namespace cinnabar

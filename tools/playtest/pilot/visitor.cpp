/*
 * Plays the plain parts of a visit through the driver: it taps the middle of an object's box on
 * the screen, holds a direction key until a place is reached, and presses E to use things or move
 * talk along. Using a thing builds on the walk and turns its failure into an exception.
 */
#include "playtest/pilot/visitor.h"

#include "core/player/player_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/character/character_actor.h"
#include "engine/dialogue/dialogue.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"

namespace cinnabar {
namespace {

constexpr float SLOWEST_WALK = 4, NEAR_ENOUGH = 0.2f;
constexpr float CAMERA_SETTLES = 0.7f;
constexpr int MOST_LINES = 10;

}  // namespace

GameObject& Visitor::Thing(const std::string& path) {
    return *Stage().Require(path);
}

float Visitor::X() {
    return PlayerManager::Instance()->playerActor->Position().x;
}

void Visitor::Click(const std::string& path) {
    driver.Tap(Thing(path).Require<RectTransform>()->ScreenBox().Centre());
    driver.Frames(1);
}

bool Visitor::WalkTo(float x) {
    const float side = Sign(x - X());
    const std::string key = side < 0 ? "A" : "D";
    driver.Down(key);
    // The side is fixed at the start, so overshooting makes the product negative and counts as
    // arriving. For 8 units the limit is 8 / 4 + 1 = 3 seconds.
    const bool arrived = driver.WaitUntil([&] { return (x - X()) * side < NEAR_ENOUGH; },
                                          std::abs(x - X()) / SLOWEST_WALK + 1);
    driver.Up(key);
    driver.Wait(CAMERA_SETTLES);
    return arrived;
}

void Visitor::Use(const std::string& path) {
    if (!WalkTo(Thing(path).Position().x)) throw std::runtime_error("the way to " + path + " is barred");
    driver.Press("E");
    driver.Wait(0.3f);
}

void Visitor::HearOut() {
    // Gives up after ten lines, so talk that never reaches an empty page cannot hold up the run.
    for (int line = 0; line < MOST_LINES && !Dialogue::Get().CurrentPage().text.empty(); ++line) {
        driver.Wait(0.2f);
        driver.Press("E");
    }
}

bool Visitor::Arrives(const std::string& scene, float seconds) {
    return driver.WaitUntil(
        [&] { return Scenes::Get().Active() == scene && !UIManager::Instance()->maskBlack; }, seconds);
}

}  // namespace cinnabar

/*
 * Turns lines of text into calls on a Driver. RunScript splits each line into a step word and the
 * rest, RunStep picks the call by comparing that word, and ReadPoints parses the rest for the
 * steps that need screen positions. Nothing is kept here between lines, so one step affects the
 * next through the driver and the game it plays.
 */
#include "playtest/script.h"

#include "core/framework/scene_handler.h"
#include "engine/console/console.h"
#include "playtest/dump.h"

#include <algorithm>
#include <sstream>

namespace cinnabar {
namespace {

/// Scripts count pixels from the top left, as pictures do.
std::vector<Vec2> ReadPoints(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers(text);
    std::vector<Vec2> points;
    // The flip of y sits in the loop header, so it runs after both numbers of a point were read:
    // on a screen 1080 high, "100,80" becomes (100, 1000). An odd count of numbers throws.
    for (Vec2 point; !(numbers >> std::ws).eof();
         points.emplace_back(point.x, Host().screenSize.y - point.y)) {
        if (!(numbers >> point.x >> point.y)) throw std::invalid_argument("expected points as X,Y");
    }
    if (points.empty()) throw std::invalid_argument("expected a point");
    return points;
}

void RunStep(Driver& driver, const std::string& step, const std::string& rest, std::ostream& out) {
    if (step == "scene") return driver.Scene(rest);
    if (step == "wait") return driver.Wait(Value::Scalar(rest).AsFloat());
    if (step == "down") return driver.Down(rest);
    if (step == "up") return driver.Up(rest);
    if (step == "press") return driver.Press(rest);
    if (step == "tap") return driver.Tap(ReadPoints(rest).front());
    if (step == "draw") return driver.Draw(ReadPoints(rest));
    if (step == "shot") return driver.Shot().Save(rest);
    if (step == "restart") {
        driver.Restart();
        // As the game itself begins.
        return driver.Scene(scenes::INTRO);
    }
    if (step == "dump") {
        out << Dump() << std::endl;
    } else if (step == "console") {
        if (!driver.Command(rest)) throw std::invalid_argument(Console::Get().Output().back());
    } else {
        throw std::invalid_argument(
            "unknown step '" + step +
            "'; expected scene, wait, down, up, press, tap, draw, console, shot, dump or restart");
    }
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, const std::string& name, std::ostream& out) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        // For a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the text
        // becomes empty and is skipped below. Skipped lines still count in `number`.
        std::istringstream words(line.substr(0, line.find_last_not_of(" \r\t") + 1));
        std::string step, rest;
        if (!(words >> step) || step.starts_with('#')) continue;
        std::getline(words >> std::ws, rest);
        try {
            RunStep(driver, step, rest, out);
        } catch (const std::exception& error) {
            Origin::In(name, number).Fail(error.what());
        }
    }
}

}  // namespace cinnabar

/*
 * Plays the game with random input drawn from one seeded source, to find states a player cannot
 * get out of. RunMonkey shares the time out among scenes; each scene alternates stretches of
 * random acts with a check that a player could still go on, and sometimes lets the Pilot play
 * first. The acts are free to leave keys and fingers down, so the check begins by dropping the
 * focus. A fault is logged as an error and ends the whole run.
 */
#include "playtest/monkey.h"

#include "core/framework/game_handler.h"
#include "core/framework/input_manager.h"
#include "core/framework/scene_handler.h"
#include "core/player/player_manager.h"
#include "core/ui/ui_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/character/character_actor.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"
#include "playtest/pilot/pilot.h"

#include <fmt/core.h>

namespace cinnabar {
namespace {

constexpr float SECONDS_PER_SCENE = 40, SECONDS_BETWEEN_CHECKS = 10, LONGEST_LIFT = 40;
/// No level is so deep that a fall in it lasts as long.
constexpr float LONGEST_FALL = 5;
constexpr int TRIES_TO_GO_ON = 120, FINGERS = 3;

const std::vector<std::string> PLAY_KEYS{"A",     "D", "D",     "D",          "S",          "W", "Space",
                                         "Space", "J", "J",     "K",          "Q",          "E", "E",
                                         "1",     "2", "Pad/a", "Pad/leftx+", "Mouse/Right"};
const std::vector<std::string> PANEL_KEYS{"Escape", "Escape", "Tab",       "`",
                                          "Return", "Up",     "Backspace", "Pad/start"};
const std::vector<Vec2> SCREENS{{1280, 720}, {1024, 768}, {1680, 720}};

class Monkey {
public:
    // The seed's bits are turned over because main starts the game itself with the same number;
    // seed 1 becomes a number of all ones but the last bit.
    Monkey(Driver& driver, std::uint64_t seed) : driver(driver), random(~seed) {}

    /// False when it has found a fault.
    bool PlayScene(float seconds) {
        std::vector<std::string> scenes;
        for (const Document& document : GameContent().Documents()) {
            if (document.kind == "Scene" && document.key != "Managers") scenes.push_back(document.key);
        }
        driver.Restart();
        driver.Reseed(random.Bits());
        const std::string scene = Pick(scenes);
        // The levels expect a player, which the training hall makes.
        if (scene != scenes::INTRO) driver.Scene(scenes::TRAINING);
        driver.Scene(scene);
        for (float left = seconds; left > 0; left -= SECONDS_BETWEEN_CHECKS) {
            // By itself it would hardly ever get as far as a fight.
            if (GameHandler::Instance()->playerOn && random.Chance(0.5f))
                Pilot(driver, {.seconds = random.Range(1, LONGEST_LIFT)}).Play();
            // Measured after the Pilot, whose time thus comes on top. A scene of 40 s has four
            // stretches of 10 s, with up to 40 s of the Pilot before each.
            const float end = Time::RealNow() + SECONDS_BETWEEN_CHECKS;
            while (Time::RealNow() < end && !Host().quitRequested) {
                Act();
                driver.Frames(random.Between(0, 12));
                if (IsPlayerLost()) return Fail("the player is outside the level");
            }
            if (!FindWayOn()) return Fail(fmt::format("there is no way on: {}", Hindrance()));
            if (Host().quitRequested) break;
        }
        return true;
    }

private:
    template <class T>
    T Pick(const std::vector<T>& among) {
        return among.at(random.Below(among.size()));
    }

    Vec2 AnyPoint() { return Host().screenSize * Vec2(random.Range(0, 1), random.Range(0, 1)); }

    template <class Row>
    int AnyID() {
        return Pick(DungeonManager::Instance()->database.All<Row>()).ID;
    }

    void Act() {
        // One roll shares out the acts by rising limits: 55 in 100 are play keys, 5 panel keys, 12
        // buttons, 13 touches, 4 strokes, 7 commands, 1 a new screen size and 3 other events.
        // Moving one limit changes the shares on both sides of it.
        const int roll = random.Below(100);
        if (roll < 55) {
            const std::string key = Pick(PLAY_KEYS);
            // Down and Up are drawn independently, so a key stays held until a later act happens
            // to let go of the same one.
            if (random.Chance(0.55f)) {
                driver.Down(key);
            } else {
                driver.Up(key);
            }
        } else if (roll < 60) {
            driver.Press(Pick(PANEL_KEYS));
        } else if (roll < 72) {
            TapAButton();
        } else if (roll < 85) {
            // Casts 0, 1 or 2, so Kind must have a value for each; a move or lift may come without
            // a finger having been put down.
            driver.Touch(static_cast<PointerEvent::Kind>(random.Below(3)), AnyPoint(), random.Below(FINGERS));
        } else if (roll < 89) {
            driver.Draw({AnyPoint(), AnyPoint(), AnyPoint()}, FINGERS);
        } else if (roll < 96) {
            Command();
        } else if (roll < 97) {
            Host().screenSize = Pick(SCREENS);
        } else {
            Input::Get().Push(
                Pick<InputEvent>({TextEvent{"朱a"}, WheelEvent{random.Range(-3, 3)}, FocusLostEvent{}}));
        }
    }

    void Command() {
        if (!GameHandler::Instance()->playerOn) return;
        // Every candidate is built before one is picked, so each call draws all the IDs, whichever
        // command runs. The IDs come from the tables themselves, so a refusal below counts as an
        // error.
        const std::string line = Pick<std::string>(
            {fmt::format("ChangeWeaponTo {} {}", AnyID<Weapons>(), random.Chance(0.5f)),
             fmt::format("AddSpell {}", AnyID<Spells>()), fmt::format("AddItem {}", AnyID<Items>()),
             fmt::format("AddDropItem {}", AnyID<DropItems>()), "AddMoney 30", "InfinitySP", "DropWeapon",
             "ChangeAbility 1", "SaveSkin"});
        if (!driver.Command(line)) Log::Error("the console refused '{}'", line);
    }

    /// One of those that a finger can reach.
    void TapAButton() {
        std::vector<Vec2> points;
        for (const auto& button : Stage().GetAllInChildren<Pressable>()) {
            if (!button->IsRunning()) continue;
            const Vec2 middle = button->Require<RectTransform>()->ScreenBox().Centre();
            // The topmost thing at the button's middle must be the button or lie inside it, as a
            // label does. A button under a panel is left out.
            if (const auto top = Canvases::Get().At(middle); top && top->IsWithin(button->Owner()))
                points.push_back(middle);
        }
        driver.Tap(points.empty() ? AnyPoint() : Pick(points));
    }

    static bool IsPlayerLost() {
        // The title has no floor for one who comes back to it, and does not show them.
        if (Scenes::Get().Active() == scenes::TITLE) return false;
        const auto actor = PlayerManager::Instance()->playerActor;
        // Both the long time off the ground and the fast fall are needed, so one who hovers is not
        // lost. Without an actor, or while the screen is black, nobody counts as lost.
        return actor && !UIManager::Instance()->maskBlack && actor->NotGroundedTime() > LONGEST_FALL &&
               actor->velocity.y < -100;
    }

    /// What keeps the player from playing; empty when nothing does.
    static std::string_view Hindrance() {
        // The first hindrance found is the one reported. Quitting and the title count as none,
        // since no play is expected there. The views are of literals, so they outlive the call.
        if (Host().quitRequested) return {};
        if (Scenes::Get().Active() == scenes::TITLE) return {};
        if (Time::Scale() == 0) return "time stands still";
        if (UIManager::Instance()->maskBlack) return "the screen is black";
        if (!GameHandler::Instance()->playerOn || PlayerManager::Instance()->IsDead())
            return "no player is alive";
        if (Input::Get().Typist()) return "a text field has the keyboard";
        const auto input = InputManager::Instance();
        if (!input->playerInput->IsActive()) return "input is suspended";
        for (const auto& action :
             {input->PlayerMovementInput, input->PlayerJump, input->PlayerDash, input->PlayerMainAttack}) {
            if (!action->Enabled()) return "an action is switched off";
        }
        return {};
    }

    /// Does what a puzzled player would, until the disciple obeys again.
    bool FindWayOn() {
        Input::Get().Push(FocusLostEvent{});
        for (int tries = 0; tries < TRIES_TO_GO_ON; ++tries) {
            // The wait comes before any act, so a hindrance that passes by itself needs none. Of
            // the tries that fail, about a tenth move the mouse, and the rest are split evenly
            // between a button and a key.
            if (driver.WaitUntil([] { return Hindrance().empty(); }, 0.5f)) return true;
            // Such a player also moves the mouse off what holds the pointer for its own, such as the well.
            if (random.Chance(0.1f)) {
                driver.Touch(PointerEvent::Kind::Move, AnyPoint(), PointerEvent::MOUSE);
                continue;
            }
            if (random.Chance(0.5f)) {
                TapAButton();
            } else {
                driver.Press(Pick<std::string>({"E", "Escape", "Space"}));
            }
        }
        return false;
    }

    bool Fail(std::string_view what) const {
        Log::Error("in '{}' after {:.0f} s: {}", Scenes::Get().Active(), Time::RealNow(), what);
        return false;
    }

    Driver& driver;
    RandomSource random;
};

}  // namespace

void RunMonkey(Driver& driver, std::uint64_t seed, float minutes) {
    Monkey monkey(driver, seed);
    // For 1 minute this plays a scene of 40 s and one of 20 s; for 2 minutes, three of 40 s.
    // PlayScene returns true when the game asks to quit, so the next scene still follows.
    for (float left = minutes * 60; left > 0 && monkey.PlayScene(std::min(left, SECONDS_PER_SCENE));)
        left -= SECONDS_PER_SCENE;
}

}  // namespace cinnabar

/*
 * Plays the fixed scenes from a script of set places, key presses and waits. The steps lean on one
 * another: each starts where the last one left the player, so their order and the distances
 * between them belong together. Arrivals, gates and the revive offer are checked on the way, and a
 * failed check throws with the name of what went wrong.
 */
#include "playtest/pilot/newcomer.h"

#include "core/framework/game_handler.h"
#include "core/framework/scene_handler.h"
#include "dungeon/monsters/monster_ctrl.h"

namespace cinnabar {
namespace {

/// Long enough to read the agreement, or to look at the title, and to hear its tune come in.
constexpr float READING_SECONDS = 8;
/// Long enough for the fall to play out and the failure panel to open.
constexpr float FAILURE_PANEL_SECONDS = 5;

}  // namespace

bool Newcomer::StartGame() {
    if (Stage().Find("AgreementDialog")) {
        driver.Wait(READING_SECONDS);
        Click("AgreementDialog/Window/Accept");
    }
    Reach(scenes::TITLE, 20);
    driver.Wait(READING_SECONDS);
    // Read before Play is clicked, as it decides which scene to wait for.
    const bool isFirstTime = !GameHandler::Instance()->HasEnterLesson();
    Click("Canvas/Play");
    if (isFirstTime) {
        Reach(scenes::TUTORIAL);
    } else {
        Reach(scenes::HOME);
    }
    return isFirstTime;
}

void Newcomer::PassTutorial() {
    driver.Wait(4);
    HearOut();
    Learn("FirstGate", [&] {
        Use("Master");
        HearOut();
    });
    // The path runs left, so x falls from here to -128 at the bout. The leaps start from the exact
    // spots walked to, and moving a spot moves its landing.
    WalkTo(-18);
    LeapLeft(1);
    WalkTo(-26);
    LeapLeft(2);
    WalkTo(-45);
    driver.Down("S");
    // With S held, each press of Space drops through one platform, and the wait lets the player
    // land on the next.
    for (int platform = 0; platform < 2; ++platform) {
        driver.Wait(0.2f);
        driver.Press("Space");
        driver.Wait(0.5f);
    }
    driver.Up("S");
    Learn("Veil", [&] { driver.Press("K"); });
    Learn("Barricade", [&] {
        Use("Sword");
        WalkTo(Thing("Barricade").Position().x + 1.2f);
        driver.Down("J");
        driver.Wait(2);
        driver.Up("J");
    });
    Learn("DrawGate", [&] {
        Use("FireWheel");
        driver.Draw({{800, 550}, {700, 380}, {900, 380}, {800, 550}});
        driver.Wait(8);
    });
    Learn("SkillGate", [&] {
        Use("FireCrow");
        WalkTo(X() - 1);
        driver.Press("Q");
    });
    WinTheBout();
    Use("Gate");
    Reach(scenes::HOME);
}

void Newcomer::SetOut() {
    for (const char* thing : {"Courtyard/Weapon", "Courtyard/Talisman", "Courtyard/Well"}) Use(thing);
    Reach(scenes::LEVEL_1);
}

void Newcomer::GoHome() {
    Click("UI/UI_Fail/Window/Home");
    Reach(scenes::HOME);
}

void Newcomer::AwaitReviveOffer() {
    const GameObject& offer = Thing("UI/ReviveOffer");
    if (!driver.WaitUntil([&] { return offer.IsActive(); }, FAILURE_PANEL_SECONDS))
        throw std::runtime_error("no revive is offered after a death");
}

void Newcomer::GiveUp() {
    AwaitReviveOffer();
    Click("UI/ReviveOffer/Window/Decline");
    driver.Wait(1);
    GoHome();
}

void Newcomer::Reach(const std::string& scene, float seconds) {
    if (!Arrives(scene, seconds)) throw std::runtime_error("did not arrive in " + scene);
}

// A stays down throughout, while Space is let go for one frame between jumps so that the next
// counts as a new press. With two jumps, the second comes about a third of a second after the
// first.
void Newcomer::LeapLeft(int jumps) {
    driver.Down("A");
    for (int jump = 0; jump < jumps; ++jump) {
        driver.Down("Space");
        driver.Wait(0.33f);
        driver.Up("Space");
        driver.Frames(1);
    }
    driver.Wait(0.3f);
    driver.Up("A");
}

// For a gate at x = -50 the mark is -52. The walk there has to fail before the lesson and succeed
// after it, which shows that the lesson is what opened the gate.
void Newcomer::Learn(const std::string& gate, const std::function<void()>& lesson) {
    const float beyond = Thing(gate).Position().x - 2;
    if (WalkTo(beyond)) throw std::runtime_error(gate + " is open before its lesson");
    lesson();
    driver.Wait(1);
    if (!WalkTo(beyond)) throw std::runtime_error(gate + " is shut after its lesson");
}

void Newcomer::WinTheBout() {
    constexpr int MOST_TURNS = 60;
    WalkTo(-128);
    driver.Wait(1.5f);
    driver.Down("J");
    // Turns to face the foe every half second, for about 30 seconds at most. The foe is looked up
    // afresh each turn, and finding none ends the bout.
    for (int turn = 0; turn < MOST_TURNS; ++turn) {
        const auto foe = Thing("Path/Fight").GetInChildren<MonsterCtrl>();
        if (!foe) break;
        driver.Press(foe->Position().x < X() ? "A" : "D");
        driver.Wait(0.5f);
    }
    driver.Up("J");
}

}  // namespace cinnabar

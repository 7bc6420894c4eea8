#pragma once

#include "playtest/pilot/errands.h"
#include "playtest/pilot/fighter.h"
#include "playtest/pilot/prober.h"

#include <array>

namespace cinnabar {

/// Plays the game from wherever it is. It may look at everything, but acts by keys and fingers alone.
class Pilot {
public:
    enum class Outcome { won, died, stuck, arrived };
    friend constexpr auto NamesOf(Outcome) { return std::array{"won", "died", "stuck", "arrived"}; }

    struct Settings {
        /// Nothing hurts the player, so nothing is dodged either.
        bool invincible = false;
        /// The scene at which to stop, if any.
        std::string until{};
        /// After this long it stops too, as if it had arrived.
        float seconds = INFINITY;
        /// Called at moments worth a picture, with a word for each.
        std::function<void(const std::string&)> onMoment{};
    };

    struct Report {
        Outcome outcome = Outcome::stuck;
        /// Entered and, if there was a fight, cleared; and left without that.
        int rooms = 0, roomsMissed = 0;
        int heartsLost = 0, chests = 0, purchases = 0;
        /// By scene.
        std::map<std::string, int> bossSeconds;
        /// What it was at when it got stuck.
        std::string trouble;
    };

    Pilot(Driver& driver, Settings settings);
    Report Play();

private:
    /// Sets the keys for one frame, or plays a few frames by itself.
    void Act();
    void TakePills();
    void EnterScene();
    void LeaveScene();
    void Survey();
    /// Whether what stops the player is no longer as it was at the last survey.
    bool HasGroundChanged() const;
    /// False when there is no fight.
    bool Fight();
    void EndFight();
    void RunErrand();
    /// Any way down to the ground.
    void StepOff();
    void ChooseErrand();
    /// Takes the nearest errand of the most urgent kind that there is a way to. Returns the errand that would
    /// have come first of those with no way, if any.
    std::optional<Errand> PickErrand();
    void Finish();
    void Interact(Ref<KeyReceiver> receiver);
    void Rest();
    void Moment(const std::string& what) const;
    void MadeProgress() { lastProgress = Time::RealNow(); }

    Driver& driver;
    Settings settings;
    Legs legs;
    Fighter fighter;
    Prober prober;
    Report report;
    std::string scene;
    std::vector<std::string> scenesPlayed;
    float lastProgress = 0;

    std::vector<Ref<RoomManager>> rooms;
    std::optional<WayFinder> ways;
    /// The areas of the last survey, and what stopped the player in them.
    std::vector<Rect> surveyed, ground;
    /// Within the closed doors of a fight.
    std::optional<WayFinder> arena;
    std::optional<float> bossStart;
    bool bossSeen = false;
    float fightStart = 0;

    std::optional<Errand> errand;
    /// Whether the prober is at work, for lack of an errand with a way to it.
    bool isBarred = false;
    WayFinder::Costs costs;
    float errandDeadline = 0, nextLook = 0, lastGrounded = 0;
    /// Subjects that are done with or given up.
    std::vector<Ref<Component>> settled;
    std::vector<Ref<RoomManager>> entered;
};

}  // namespace cinnabar

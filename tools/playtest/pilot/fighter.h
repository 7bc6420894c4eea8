#pragma once

#include "playtest/pilot/legs.h"

#include <deque>

namespace cinnabar {

class MonsterCtrl;

/// Picks a monster, has the legs carry it into reach, and works the weapon and the talismans.
class Fighter {
public:
    Fighter(Driver& driver, Legs& legs) : driver(driver), legs(legs) {}

    /// The living monsters that can be touched in the area.
    static std::vector<Ref<MonsterCtrl>> MonstersIn(const Rect& area);

    /// Sets the keys for one frame, and says whether a monster has lost health since the last.
    bool Fight(const std::vector<Ref<MonsterCtrl>>& monsters, const WayFinder& ways);
    /// Lets go of the weapon and the brush.
    void Rest();
    /// Begins to draw the talisman that the drawing casts, if there is one and the spirit to pay for it.
    bool Draw();
    /// Casts the talisman of the skill button, if there is one and the spirit to pay for it.
    bool CastSkill();
    /// Carries the brush on by a frame.
    void MoveBrush();
    bool IsDrawing() const { return !stroke.empty(); }

private:
    /// What is tried in turn while no blow lands.
    enum class Tactic { Usual, FromBehind, Close };

    void ChooseTarget(const std::vector<Ref<MonsterCtrl>>& monsters, const WayFinder& ways);
    WayFinder::Costs CostsToStrike(const MonsterCtrl& monster, const WayFinder& ways) const;
    bool IsOnGoodSide(float x, const MonsterCtrl& monster) const;
    float Reach() const;
    void WorkWeapon(bool isInReach);
    void HoldAttack(bool hold);
    void Cast();

    Driver& driver;
    Legs& legs;
    Ref<MonsterCtrl> target;
    WayFinder::Costs costs;
    const WayFinder* costsOf = nullptr;
    Tactic tactic = Tactic::Usual;
    float healthSeen = 0;
    int frames = 0, fruitlessFrames = 0, heldFrames = 0, nextCast = 0;
    /// What is left of the talisman being drawn, a point for each frame.
    std::deque<Vec2> stroke;
};

}  // namespace cinnabar

/*
 * Tries to open a way where none is known, by dashing, striking, casting or drawing towards the
 * errand from the nearest spot that can be reached. `Aim` picks the spot and the side to face,
 * then `Probe` is called each frame to walk there, turn and carry out one try. A negative `frame`
 * means that no try is under way, and `next` remembers whose turn it is.
 */
#include "playtest/pilot/prober.h"

#include "combat/weapons/weapon_manager.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_dash_state.h"
#include "core/player/player_manager.h"
#include "engine/character/character_actor.h"
#include "playtest/driver.h"

namespace cinnabar {
namespace {

// In frames: to turn round, to hold the attack, and for what was tried to take effect.
constexpr int TURNING = 1, STRIKING = 90, OUTCOME = 45;
/// Where the body is to be: about the place itself, its feet on the ground.
const Vec2 STAND{0.2f, 1};
/// Further from the place of the last tries than two places apart.
constexpr float ELSEWHERE = 2.5f;

CharacterActor& Actor() {
    return *PlayerManager::Instance()->playerActor;
}

}  // namespace

void Prober::Aim(const Errand& errand, const WayFinder& ways) {
    const auto gap = [&](Vec2 feet) { return Distance(errand.area.Clamped(feet), feet); };
    Vec2 best = Actor().Position();
    // Ranks by distance to the errand, then by cost: a spot 3 away at 200 frames beats one 4 away
    // at 10. The present place is the first candidate, so there is always a spot.
    std::pair rank{gap(best), 0.f};
    const WayFinder::Costs from = ways.CostsFrom(best);
    for (int place = 0; place < std::ssize(from); ++place) {
        const Vec2 feet = ways.Places()[place];
        if (from[place] == WayFinder::NO_WAY || std::pair{gap(feet), from[place]} >= rank) continue;
        rank = {gap(feet), from[place]};
        best = feet;
    }
    // Somewhere else, what bars the way is another thing, to be tried afresh.
    if (errand.subject != subject || Distance(best, spot) > ELSEWHERE) next = 0;
    subject = errand.subject;
    spot = best;
    stand = Rect::Around(best + Vec2(0, STAND.y / 2), STAND);
    side = static_cast<int>(Sign(errand.area.Clamped(best).x - best.x));
    costs = ways.CostsToTouch(stand);
}

// True only when a try has run its full length. Walking, turning and a try that could not begin
// all give false.
bool Prober::Probe(const WayFinder& ways) {
    if (frame < 0) {
        const Abilities abilities = Abilities::OfPlayer();
        const auto isThere = [&](const Walker& walker) { return walker.Body(abilities).Overlaps(stand); };
        if (!Actor().IsGrounded() || !isThere(Walker{.feet = Actor().Position()})) {
            legs.Pursue({ways, costs, isThere});
            return false;
        }
        legs.Rest();
        if (side != 0) driver.Down(side < 0 ? "A" : "D");
        frame = 0;
        return false;
    }
    // A strike begins at frame 1, is let go at 91 and ends at 136, which leaves 45 frames for its
    // effect. The other tries end at 46, or when the drawing is done if that is later.
    if (++frame == TURNING) {
        if (side != 0) driver.Up(side < 0 ? "A" : "D");
        if (!Begin(static_cast<Try>(next))) {
            frame = -1;
            next = (next + 1) % TRIES;
            return false;
        }
    }
    if (frame == TURNING + STRIKING) Release();
    fighter.MoveBrush();
    if (frame < length) return false;
    if (fighter.IsDrawing()) return false;
    Release();
    frame = -1;
    next = (next + 1) % TRIES;
    return true;
}

void Prober::Rest() {
    // The direction key is down only while `frame` is 0.
    if (frame == 0 && side != 0) driver.Up(side < 0 ? "A" : "D");
    Release();
    frame = -1;
}

bool Prober::Begin(Try kind) {
    length = TURNING + OUTCOME;
    switch (kind) {
        case Try::Dash:
            if (PlayerManager::Instance()->playerCtrl->dashState->DashesLeft() == 0) return false;
            driver.Flick("K");
            return true;
        case Try::Strike:
            if (!WeaponManager::Instance()->currentWeapon) return false;
            driver.Down("J");
            strikes = true;
            length += STRIKING;
            return true;
        case Try::Skill: return fighter.CastSkill();
        case Try::Draw: return fighter.Draw();
    }
    return false;
}

void Prober::Release() {
    // J is lifted only if a strike put it down, so resting with none under way sends no key.
    if (strikes) {
        strikes = false;
        driver.Up("J");
    }
}

}  // namespace cinnabar

/*
 * Runs the game frame by frame until an outcome is reached, and reports how it went. On each pass
 * `Play` asks for an outcome, then `Act` does the first thing that applies: wait out a black
 * screen, take in a new scene, answer a dialogue, fight, or run an errand. Errands are planned on
 * `ways`, which covers the surveyed areas, and fights on `arena`, which covers one room and is set
 * just while a fight is on. When no errand has a way to it, the prober tries to open one. Whatever
 * counts as progress puts off the moment at which the pilot is called stuck.
 */
#include "playtest/pilot/pilot.h"

#include "combat/weapons/weapon_manager.h"
#include "core/player/player_manager.h"
#include "core/ui/cards.h"
#include "core/ui/ui_fail_panel.h"
#include "core/ui/ui_manager.h"
#include "dungeon/items/ui_drop_item_ctrl.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/level/markers.h"
#include "dungeon/level/room_manager.h"
#include "dungeon/monsters/monster_ctrl.h"
#include "dungeon/objects/key_receiver.h"
#include "engine/character/character_actor.h"
#include "engine/dialogue/dialogue.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "playtest/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

namespace cinnabar {
namespace {

// In seconds.
constexpr float PATIENCE = 90, LONGEST_FIGHT = 900, ERRAND_SLACK = 5, BETWEEN_LOOKS = 0.5f;
/// For what is dropped to come to rest.
constexpr float SETTLING = 0.7f;
/// Times the way finder's estimate.
constexpr float ERRAND_ALLOWANCE = 2;
constexpr float HEARTS_PER_PILL = 2, LOW_SP = 20;
/// Longer than any jump: a spring can keep the player off the ground for good.
constexpr float LONGEST_FLIGHT = 3;
/// Into a boss fight, past its opening, for the moment a picture is taken.
constexpr float BOSS_MOMENT = 8;
/// The place of a fight in a scene that has no rooms.
const Rect WHOLE_STAGE = Rect::Around({}, {100, 60});

/// What stops the player in the areas, in a set order. Where it changes, so may the ways.
std::vector<Rect> GroundIn(const std::vector<Rect>& areas) {
    // A box that lies in two areas is listed twice, which does no harm as long as the same areas
    // are compared.
    std::vector<Rect> ground;
    for (const Rect& area : areas) {
        const Terrain terrain = Terrain::In(area);
        for (const auto* solids : {&terrain.walls, &terrain.platforms})
            ground.insert(ground.end(), solids->begin(), solids->end());
    }
    // Sorted by corners, so that the same boxes found in another order still match one by one in
    // `HasGroundChanged`.
    std::ranges::sort(ground, {},
                      [](const Rect& box) { return std::tuple(box.min.x, box.min.y, box.max.x, box.max.y); });
    return ground;
}

PlayerManager& Player() {
    return *PlayerManager::Instance();
}

Vec2 Feet() {
    return Player().playerActor->Position();
}

}  // namespace

// `legs` reads `settings`, and the fighter and prober hold references to the members before them,
// so the order of declaration in the class matters. A copied pilot would have a fighter that still
// works the first one's legs.
Pilot::Pilot(Driver& driver, Settings given)
    : driver(driver),
      settings(std::move(given)),
      legs(driver, !settings.invincible),
      fighter(driver, legs),
      prober(driver, legs, fighter) {}

Pilot::Report Pilot::Play() {
    MadeProgress();
    lastGrounded = Time::RealNow();
    const float end = Time::RealNow() + settings.seconds;
    const auto outcome = [&]() -> std::optional<Outcome> {
        // Death is asked first, because a visible results panel would otherwise count as a win.
        if (Player().IsDead()) return Outcome::died;
        if (UIManager::Instance()->failUI->IsVisible()) return Outcome::won;
        // Arrived once the scene shows, so that its picture is not of the black between scenes.
        const bool isShown = !UIManager::Instance()->maskBlack;
        if (Scenes::Get().Active() == settings.until && isShown) return Outcome::arrived;
        if (Time::RealNow() >= end) return Outcome::arrived;
        // `scenesPlayed` gains an entry at each entrance, so coming back to a scene already played
        // ends the run as going in circles.
        if (std::ranges::count(scenesPlayed, scene) > 1) return Outcome::stuck;
        const float now = Time::RealNow();
        if (now > lastProgress + PATIENCE) return Outcome::stuck;
        // Blows that land keep renewing `lastProgress`, so a fight that never ends needs a limit
        // of its own.
        if (arena && now > fightStart + LONGEST_FIGHT) return Outcome::stuck;
        return {};
    };
    while (!outcome()) {
        if (settings.invincible) Player().absInvinvible = true;
        const float hearts = Player().CurrentHP();
        Act();
        driver.Frames(1);
        // Adds one for a pass in which health fell, however far it fell: losing two hearts at once
        // counts as one.
        report.heartsLost += Player().CurrentHP() < hearts;
    }
    report.outcome = *outcome();
    if (report.outcome == Outcome::stuck) {
        // The trouble is put into words before `LeaveScene`, which clears the arena, the errand
        // and `isBarred` that it is read from.
        const auto room = DungeonManager::Instance()->CurrentRoomManager();
        const Vec2 place = Feet() - (room ? room->Position() : Vec2{});
        report.trouble = fmt::format("{} at {:.1f},{:.1f} of {}",
                                     arena                       ? "fighting"
                                     : errand && errand->subject ? "going to " + errand->subject->Path()
                                     : isBarred                  ? "trying what bars the way"
                                                                 : "nothing to do",
                                     place.x, place.y, room ? room->Owner().Parent()->Name() : scene);
        for (const auto& monster : Fighter::MonstersIn(room ? OutlineOf(*room) : WHOLE_STAGE)) {
            // Places are given from the room's origin. With the room at 100,0, the feet at 104,2
            // and a monster at 110,2, the player is at 4,2 and the monster at 10,2.
            const Vec2 there = place + monster->Position() - Feet();
            report.trouble += fmt::format("; {} at {:.1f},{:.1f}", monster->ID(), there.x, there.y);
        }
    }
    // Also adds the last scene's rooms to the report, so it has to come before the return.
    LeaveScene();
    Rest();
    Moment(NamesOf(report.outcome)[static_cast<int>(report.outcome)]);
    return report;
}

void Pilot::Act() {
    if (UIManager::Instance()->maskBlack) return Rest();
    // Has to come before anything that uses rooms, ways or errands, as those still belong to the
    // scene before.
    if (scene != Scenes::Get().Active()) EnterScene();
    if (!Dialogue::Get().CurrentPage().text.empty()) {
        Rest();
        return driver.Press("E");
    }
    TakePills();
    const auto room = DungeonManager::Instance()->CurrentRoomManager();
    // A room counts as entered once the body overlaps its inside; being the current room is not
    // enough. The list decides which rooms are still errands and how many are counted in the end.
    if (room && !std::ranges::count(entered, room) &&
        InsideOf(*room).Overlaps(Player().playerActor->Require<Collider>()->Bounds())) {
        entered.push_back(room);
        MadeProgress();
    }
    if (!Fight()) RunErrand();
}

// A green pill waits until none of it is wasted: with 6 hearts at most it is taken at 4, not at 5.
// Blue ones are kept for boss fights.
void Pilot::TakePills() {
    const auto pouch = UIDropItemCtrl::Instance();
    if (pouch->GreenCount() > 0 && Player().CurrentHP() + HEARTS_PER_PILL <= Player().MaxHP())
        driver.Flick("1");
    if (pouch->BlueCount() > 0 && bossStart && Player().CurrentSP() < LOW_SP) driver.Flick("2");
}

void Pilot::EnterScene() {
    LeaveScene();
    scene = Scenes::Get().Active();
    scenesPlayed.push_back(scene);
    MadeProgress();
    Moment("start");
}

void Pilot::LeaveScene() {
    // The room of an unfinished fight is not cleared. With 5 rooms, 3 entered and a fight on in
    // the third, 2 are cleared and 3 missed. Where no room was entered nothing is taken off, so
    // the count can't fall below zero.
    const int cleared = std::ssize(entered) - (arena && !entered.empty());
    report.rooms += cleared;
    report.roomsMissed += std::ssize(rooms) - cleared;
    entered.clear();
    rooms.clear();
    settled.clear();
    ways.reset();
    arena.reset();
    errand.reset();
    isBarred = false;
    prober.Rest();
}

void Pilot::Survey() {
    rooms = Stage().GetAllInChildren<RoomManager>();
    std::vector<Rect> areas;
    for (const auto& room : rooms) areas.push_back(OutlineOf(*room));
    for (const auto& area : Stage().GetAllInChildren<CameraRoomSetUp>())
        areas.push_back(area->Require<BoxCollider>()->Bounds());
    if (areas.empty()) areas.push_back(WHOLE_STAGE);
    // Costs worked out on the old finder mean nothing on a new one, so surveys are made only while
    // no errand is under way.
    ways.emplace(areas, Abilities::OfPlayer());
    surveyed = std::move(areas);
    ground = GroundIn(surveyed);
}

bool Pilot::HasGroundChanged() const {
    return !std::ranges::equal(GroundIn(surveyed), ground, [](const Rect& one, const Rect& other) {
        return one.min == other.min && one.max == other.max;
    });
}

bool Pilot::Fight() {
    const auto room = DungeonManager::Instance()->CurrentRoomManager();
    const Rect area = room ? OutlineOf(*room) : WHOLE_STAGE;
    const auto monsters = Fighter::MonstersIn(area);
    // Shut doors make it a fight even with no monster about. With the doors open, monsters are
    // left alone while there is no weapon.
    const bool isShutIn = room && !room->AreDoorsOpen();
    if (!isShutIn && (monsters.empty() || !WeaponManager::Instance()->currentWeapon)) {
        if (arena) EndFight();
        return false;
    }
    // A fight takes over from any errand or probing, which are dropped here and not resumed; the
    // next errand is chosen anew after `EndFight`.
    if (!arena) {
        arena.emplace(std::vector{area}, Abilities::OfPlayer());
        fightStart = Time::RealNow();
        errand.reset();
        isBarred = false;
        prober.Rest();
    }
    if (monsters.empty()) {
        fighter.Rest();
        // Every place costs nothing and the goal is met anywhere, so the legs are left to weigh
        // harm and the length of moves: they wait and dodge.
        legs.Pursue({*arena, arena->CostsTo([](Vec2) { return 0.f; }), [](const Walker&) { return true; }});
        return true;
    }
    if (!bossStart && std::ranges::any_of(monsters, [](const auto& monster) { return monster->isBoss; }))
        bossStart = Time::Now();
    if (bossStart && !bossSeen && Time::Now() > *bossStart + BOSS_MOMENT) {
        bossSeen = true;
        Moment("boss");
    }
    // Only a loss of health among the monsters is progress. Swinging at nothing for 90 seconds
    // ends as stuck.
    if (fighter.Fight(monsters, *arena)) MadeProgress();
    return true;
}

// Loot needs a moment to land, so the next look for errands is put off. The boss time is added up
// by scene, in whole seconds.
void Pilot::EndFight() {
    arena.reset();
    if (bossStart) {
        report.bossSeconds[scene] += Time::Now() - *bossStart;
        bossStart.reset();
    }
    bossSeen = false;
    fighter.Rest();
    nextLook = Time::RealNow() + SETTLING;
    Moment("cleared");
}

void Pilot::RunErrand() {
    const float now = Time::RealNow();
    // A subject that is gone, such as loot that was picked up, counts as done.
    if (errand && !errand->subject) Finish();
    if (isBarred && !errand) {
        // Called every frame until one try has run its course. Then errands are looked for at
        // once, to see whether the try has opened a way.
        if (!prober.Probe(*ways)) return;
        isBarred = false;
        nextLook = 0;
    }
    if (!errand && now >= nextLook && Player().playerActor->IsGrounded()) ChooseErrand();
    // A spring counts as floor for a moment at each bounce, but never as standing.
    if (Player().playerActor->IsGrounded()) lastGrounded = now;
    if (!errand && now > lastGrounded + LONGEST_FLIGHT) return StepOff();
    if (!errand) return legs.Rest();

    if (now > errandDeadline) {
        // Loot is let go. Anything else is tried again, as the ground may have changed.
        if (errand->kind == Errand::Kind::Loot) settled.push_back(errand->subject);
        // Without `ways` the next look begins with a new survey.
        if (errand->kind != Errand::Kind::Loot) ways.reset();
        errand.reset();
        return legs.Stumble();
    }
    const Abilities abilities = Abilities::OfPlayer();
    const Ref<KeyReceiver> receiver = dynamic_cast<KeyReceiver*>(errand->subject.Get());
    // What answers to a key is done with once it is running, while other errands are done when the
    // body touches their area.
    if (receiver && receiver->IsRunning()) return Interact(receiver);
    if (!receiver && Walker{.feet = Feet()}.Body(abilities).Overlaps(errand->area)) return Finish();
    legs.Pursue(
        {*ways, costs, [&](const Walker& walker) { return walker.Body(abilities).Overlaps(errand->area); }});
}

void Pilot::StepOff() {
    if (!ways) Survey();
    // Asked for on every frame, but used up only when the legs next choose, so each move chosen up
    // here is a random one.
    legs.Stumble();
    legs.Pursue({*ways, ways->CostsTo([](Vec2) { return 0.f; }),
                 [](const Walker& walker) { return walker.grounded; }});
}

void Pilot::ChooseErrand() {
    nextLook = Time::RealNow() + BETWEEN_LOOKS;
    // Rooms that came or went since the last survey make the ways out of date.
    const bool isNew = !ways || rooms != Stage().GetAllInChildren<RoomManager>();
    if (isNew) Survey();
    std::optional<Errand> barred = PickErrand();
    // With nowhere to go it looks again where the ground has changed since: a gate may have opened.
    if (!errand && !isNew && HasGroundChanged()) {
        Survey();
        // The second pick replaces the first one's barred errand, which was judged on the old
        // ground.
        barred = PickErrand();
    }
    if (errand) return;
    if (!barred) return;
    prober.Aim(*barred, *ways);
    isBarred = true;
}

std::optional<Errand> Pilot::PickErrand() {
    // Ranks compare by kind first and by cost only within a kind: a room 400 frames away comes
    // before a way out at 50.
    std::pair best{Errand::Kind::WayOut, WayFinder::NO_WAY};
    std::optional<Errand> barred;
    std::pair barredRank{Errand::Kind::WayOut, WayFinder::NO_WAY};
    for (Errand& candidate : FindErrands()) {
        const bool isInUnknownRoom = std::ranges::any_of(rooms, [&](const auto& room) {
            return OutlineOf(*room).Contains(candidate.area.Centre()) && !std::ranges::count(entered, room);
        });
        // Sorted out before the costs are worked out, since that is done over the whole finder for
        // each candidate left.
        if (candidate.kind > best.first || std::ranges::count(settled, candidate.subject)) continue;
        // Things in a room not yet entered have to wait; the room itself is the errand until then.
        if (candidate.kind < Errand::Kind::Room && isInUnknownRoom) continue;
        if ((candidate.kind == Errand::Kind::Room || candidate.kind == Errand::Kind::BossRoom) &&
            !isInUnknownRoom)
            continue;
        // Towards the middle, so that of two things side by side the right one answers.
        if (candidate.kind < Errand::Kind::Room)
            candidate.area = Rect::Around(candidate.area.Centre(), {0.2f, candidate.area.Size().y - 0.2f});
        WayFinder::Costs there = ways->CostsToTouch(candidate.area);
        const std::pair rank{candidate.kind, ways->CostAt(there, Feet())};
        if (rank.second == WayFinder::NO_WAY) {
            // Only a room or the way out is worth finding a way to where none is seen.
            const std::pair gap{candidate.kind, Distance(candidate.area.Clamped(Feet()), Feet())};
            if (candidate.kind >= Errand::Kind::Room && gap < barredRank) {
                barredRank = gap;
                barred = candidate;
            }
            continue;
        }
        if (rank >= best) continue;
        best = rank;
        errand = candidate;
        costs = std::move(there);
    }
    // An errand of 300 frames gets 5 seconds and twice the time those frames take. With no errand
    // chosen the deadline is not read.
    errandDeadline = Time::RealNow() + ERRAND_SLACK + ERRAND_ALLOWANCE * best.second * Time::FRAME;
    return barred;
}

void Pilot::Finish() {
    // Rooms and ways out are not settled here, as reaching their area is not yet being inside.
    // `Act` notes the entrance, and that is what counts as progress.
    if (errand->kind < Errand::Kind::Room) {
        settled.push_back(errand->subject);
        MadeProgress();
    }
    errand.reset();
    nextLook = 0;
}

void Pilot::Interact(Ref<KeyReceiver> receiver) {
    // The kind and the money are read before the key is pressed, as the receiver may be gone
    // afterwards and the price paid.
    const KeyReceiver::Target target = receiver->Kind();
    const float money = Player().Money();
    Rest();
    // Settles the subject before the outcome is known, so a thing is tried once in a scene whether
    // or not it worked.
    Finish();
    if (target == KeyReceiver::Target::ShopItem) Moment("shop");
    driver.Press("E");
    // The compare card takes the same key for a yes.
    if (UIManager::Instance()->Owner().GetInChildren<UIPickUpContentPanel>()->IsVisible()) driver.Press("E");
    // An opened chest is told by its receiver having gone, and a purchase by the money having
    // fallen.
    report.chests += target == KeyReceiver::Target::Chest && !receiver;
    report.purchases += target == KeyReceiver::Target::ShopItem && Player().Money() < money;
    if (target == KeyReceiver::Target::LockedDoor) ways.reset();
    // Has to follow `Finish`, which sets the next look to at once.
    nextLook = Time::RealNow() + SETTLING;
}

void Pilot::Rest() {
    legs.Rest();
    fighter.Rest();
    prober.Rest();
}

void Pilot::Moment(const std::string& what) const {
    if (settings.onMoment) settings.onMoment(what);
}

}  // namespace cinnabar

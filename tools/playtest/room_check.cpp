#include "playtest/room_check.h"

#include "combat/traps/hazards.h"
#include "core/framework/scene_handler.h"
#include "dungeon/level/markers.h"
#include "dungeon/level/secret_door.h"
#include "dungeon/monsters/monster_spawner.h"
#include "dungeon/objects/drop_item_pick_up.h"
#include "dungeon/objects/key_receiver.h"
#include "dungeon/objects/map_object_spawner.h"
#include "engine/base/log.h"
#include "engine/level/doorway.h"
#include "engine/physics/collider.h"
#include "engine/render/tile_map.h"
#include "engine/scene/template.h"
#include "playtest/pilot/way_finder.h"

#include <algorithm>
#include <cmath>

namespace cinnabar {
namespace {

/// Far from whatever the scene holds.
const Vec2 TESTING_GROUND{1000, 0};
/// For spawners to bring out what they hold.
constexpr int FRAMES_TO_FURNISH = 5;
/// A room that fits the screen of a wide display, in cells; the camera then hardly moves in it.
constexpr int ONE_SCREEN_WIDE = 33, ONE_SCREEN_HIGH = 18;
/// What the four talisman slots at the bottom centre of such a screen cover, from the room's bottom left: the
/// middle six units of its lowest rows, up to two thirds of the way to the top of its floor.
const Rect HIDDEN_BY_SLOTS{{13.64f, 0}, {19.36f, 2.33f}};
/// How near spikes a monster may not come out: it would walk into them and flicker white under a stream of
/// ones.
constexpr Vec2 BESIDE_SPIKES{1.75f, 2};
/// How high above the floor a monster still comes out onto it, rather than flying.
constexpr float JUST_ABOVE = 1.5f;
/// The row whose top is the floor of a room one screen high.
constexpr int FLOOR_ROW = 2;

struct Spot {
    std::string name;
    Rect area;
};

/// Each with the area in which one stands who has just come in.
std::vector<Spot> DoorsOf(GameObject& room) {
    std::vector<Spot> doors;
    const auto add = [&](const Component& door, const Rect& area) {
        doors.push_back({door.Owner().Name(), area.Grown({0, 0.1f})});
    };
    for (const auto& doorway : room.GetAllInChildren<Doorway>()) add(*doorway, doorway->Opening());
    for (const auto& door : room.GetAllInChildren<SecretDoor>())
        add(*door, door->Require<Collider>()->Bounds());
    for (const auto& start : room.GetAllInChildren<StartPoint>())
        add(*start, Rect::Around(start->Position(), {2, 2}));
    return doors;
}

std::vector<Spot> RewardsOf(GameObject& room) {
    std::vector<Spot> rewards;
    const auto add = [&](const Component& reward) {
        if (const auto area = reward.Owner().GetInParents<Collider>())
            rewards.push_back({area->Owner().Name(), area->Bounds()});
    };
    for (const auto& receiver : room.GetAllInChildren<KeyReceiver>()) add(*receiver);
    for (const auto& drop : room.GetAllInChildren<DropItemPickUp>()) add(*drop);
    for (const auto& spawner : room.GetAllInChildren<MapObjectSpawner>()) {
        rewards.push_back({spawner->Owner().Name(), Rect::Around(spawner->Position(), {1, 1})});
    }
    return rewards;
}

}  // namespace

void CheckSlotsHideNoDanger(GameObject& room, const std::string& name) {
    const auto grid = room.GetInChildren<Tiles>()->map;
    if (grid->Width() != ONE_SCREEN_WIDE) return;
    if (grid->Height() != ONE_SCREEN_HIGH) return;
    const Rect hidden = HIDDEN_BY_SLOTS.Shifted(room.Position());
    const auto report = [&](std::string_view what, Vec2 place) {
        place -= room.Position();
        Log::Error("{}: the talisman slots hide {} at {:.0f},{:.0f}", name, what, place.x, place.y);
    };
    for (const auto& spikes : room.GetAllInChildren<SpikeAreaCtrl>()) {
        const Vec2 place = spikes->Require<Collider>()->Bounds().Centre();
        if (hidden.Contains(place)) report("the spikes", place);
    }
    // A monster that comes out just above a hole in the floor falls into it.
    const auto isHole = [&](float x) {
        const int column = static_cast<int>(std::floor(x - room.Position().x));
        return !grid->Has(Block::Solid, column, FLOOR_ROW) && !grid->Has(Block::Platform, column, FLOOR_ROW);
    };
    for (const auto& spawner : room.GetAllInChildren<MonsterSpawner>()) {
        const Vec2 place = spawner->Position();
        if (hidden.Contains(place) || (hidden.Grown({0, JUST_ABOVE}).Contains(place) && isHole(place.x)))
            report("the monster that comes out", place);
    }
}

void CheckNoMonsterOnSpikes(GameObject& room, const std::string& name) {
    for (const auto& spikes : room.GetAllInChildren<SpikeAreaCtrl>()) {
        const Rect near = spikes->Require<Collider>()->Bounds().Grown(BESIDE_SPIKES);
        for (const auto& spawner : room.GetAllInChildren<MonsterSpawner>()) {
            const Vec2 place = spawner->Position() - room.Position();
            if (near.Contains(spawner->Position()))
                Log::Error("{}: the monster that comes out at {:.0f},{:.0f} stands on spikes", name, place.x,
                           place.y);
        }
    }
}

void CheckWays(GameObject& room, const std::string& name) {
    for (const auto& lock : room.GetAllInChildren<KeyReceiver>()) {
        if (lock->Kind() == KeyReceiver::Target::LockedDoor) Destroy(lock->Owner().Find("Square"));
    }
    const auto grid = room.GetInChildren<Tiles>()->map;
    const WayFinder ways({Rect{{}, Vec2(grid->Width(), grid->Height())}.Shifted(room.Position())},
                         Abilities::OfPlayer());
    const auto describe = [&](const Spot& spot) {
        const Vec2 place = spot.area.Centre() - room.Position();
        return fmt::format("{} at {:.0f},{:.0f}", spot.name, place.x, place.y);
    };
    const auto costsToStandIn = [&](const Rect& area) {
        return ways.CostsTo([&](Vec2 feet) { return area.Contains(feet) ? 0 : WayFinder::NO_WAY; });
    };
    const auto isReachedFrom = [&](const Spot& door, const WayFinder::Costs& costs) {
        return std::ranges::any_of(ways.Places(), [&](Vec2 feet) {
            return door.area.Contains(feet) && ways.CostAt(costs, feet) != WayFinder::NO_WAY;
        });
    };
    const std::vector<Spot> doors = DoorsOf(room);
    const auto require = [&](const Spot& goal, const WayFinder::Costs& costs) {
        const auto cutOff =
            std::ranges::find_if_not(doors, [&](const Spot& door) { return isReachedFrom(door, costs); });
        if (cutOff != doors.end())
            Log::Error("{}: no way from {} to {}", name, describe(*cutOff), describe(goal));
    };
    for (const Spot& door : doors) require(door, costsToStandIn(door.area));
    for (const Spot& reward : RewardsOf(room)) require(reward, ways.CostsToTouch(reward.area));
    if (doors.empty()) return;

    const WayFinder::Costs back = costsToStandIn(doors.front().area);
    for (const Vec2& feet : ways.Places()) {
        const Spot pit{"the ground", Rect::Around(feet, {0.5f, 0.5f})};
        if (ways.CostAt(back, feet) == WayFinder::NO_WAY &&
            isReachedFrom(doors.front(), costsToStandIn(pit.area))) {
            return Log::Error("{}: no way back from {}", name, describe(pit));
        }
    }
}

int CheckAllRooms(Driver& driver) {
    driver.Scene(scenes::TRAINING);
    const auto keys = Assets::FindByLabels({"Room"});
    for (const std::string& key : keys) {
        const auto room = Instantiate(key, {TESTING_GROUND});
        if (const auto rewards = room->Find("Rewards")) rewards->SetActive(true);
        // Or it would fetch the player, and the rooms that follow would close their doors.
        if (const auto start = room->GetInChildren<StartPoint>()) start->SetEnabled(false);
        driver.Frames(FRAMES_TO_FURNISH);
        CheckWays(*room, key);
        CheckSlotsHideNoDanger(*room, key);
        CheckNoMonsterOnSpikes(*room, key);
        Destroy(room);
    }
    return std::ssize(keys);
}

}  // namespace cinnabar

#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

class KeyReceiver;
class RoomManager;

/// Somewhere to go between fights.
struct Errand {
    /// The earlier, the sooner.
    enum class Kind { Loot, SecretDoor, Room, BossRoom, WayOut };

    Kind kind;
    /// The room, the thing to walk into, or the receiver to press the button at.
    Ref<Component> subject;
    /// What the player must touch.
    Rect area;
};

Rect OutlineOf(const RoomManager& room);
/// Where the player counts as having entered.
Rect InsideOf(const RoomManager& room);
/// Every room, every exit, and whatever would be worth taking, opening or buying as the player is now.
std::vector<Errand> FindErrands();

}  // namespace cinnabar

#pragma once

#include "playtest/driver.h"

namespace cinnabar {

/// Logs an error for each door or reward of the room that a new player cannot reach from each of its doors,
/// and for each place from which there is no way back. Locked doors count as open. There must be a player.
void CheckWays(GameObject& room, const std::string& name);
/// The same for every room in the content; returns how many there are.
int CheckAllRooms(Driver& driver);

}  // namespace cinnabar

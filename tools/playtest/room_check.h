#pragma once

#include "playtest/driver.h"

namespace cinnabar {

/// Logs an error for each door or reward of the room that a new player cannot reach from each of its doors,
/// and for each place from which there is no way back. Locked doors count as open. There must be a player.
void CheckWays(GameObject& room, const std::string& name);
/// Logs an error for each spike and each monster's way in that the talisman slots hide in a room one screen
/// wide: in the middle of its floor, or in a hole there.
void CheckSlotsHideNoDanger(GameObject& room, const std::string& name);
/// Logs an error for each monster that comes out on spikes or right beside them.
void CheckNoMonsterOnSpikes(GameObject& room, const std::string& name);
/// These checks for every room in the content; returns how many there are.
int CheckAllRooms(Driver& driver);

}  // namespace cinnabar

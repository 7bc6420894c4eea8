/*
 * Gives the sounds that code plays one constant each, and gathers them in FOR_RULES for
 * CheckSoundLists to compare with the sound list. A new sound needs both: the constant to be
 * played by, and its place in the array to be checked.
 */
#pragma once

#include <array>
#include <string_view>

/// The sounds that the rules play by names of their own. The sound list must have each of them; every other
/// name in it must be one that content plays.
namespace cinnabar::sounds {

// The scene handler plays this in the tutorial, Level1 and Level2. As PlayBGM ignores the name
// that is already playing, the tune runs on unbroken from one to the next.
inline constexpr const char* MUSIC_DUNGEON = "BackGround";
inline constexpr const char* MUSIC_HOME = "BackGround_Home";
inline constexpr const char* MUSIC_PALACE = "BackGround_3";
inline constexpr const char* MUSIC_SECT = "BackGround_Sect";
// The sound manager plays this whenever the dungeon manager reports that a room is entered. Like
// the others, the text must equal an `audioType` in the sound list exactly, Chinese or not;
// otherwise PlayAudio logs a warning and stays silent.
inline constexpr const char* ROOM_CHANGE = "地牢房间切换";
inline constexpr const char* UI_CLICK = "点击UI";
inline constexpr const char* PLAYER_HIT = "PlayerGetHit";
inline constexpr const char* GAME_OVER = "GameOver";
inline constexpr const char* RECOVER = "Recover";
inline constexpr const char* JUMP = "Jump";
inline constexpr const char* DASH = "Dash";
inline constexpr const char* FOOT_STEP = "FootStep";
inline constexpr const char* WATER_FOOT_STEP = "WaterFootStep";
inline constexpr const char* PICK_UP = "PickUp";
inline constexpr const char* PICK_UP_MONEY = "PickUpMoney";
inline constexpr const char* PURCHASE = "Purchase";
inline constexpr const char* PURCHASE_FAILED = "商店购买失效";
inline constexpr const char* OPEN_CHEST = "OpenChest";
inline constexpr const char* OPEN_STONE_DOOR = "OpenStoneDoor";
inline constexpr const char* CLOSE_STONE_DOOR = "CloseStoneDoor";
inline constexpr const char* UNLOCK_DOOR = "UnlockDoor";
inline constexpr const char* OPEN_KEY_DOOR = "开启钥匙门";
inline constexpr const char* INTO_THE_WELL = "家里跳下井";
inline constexpr const char* BRICK_CRUMBLE = "BrickCrumble";
inline constexpr const char* FALLING_ROCK = "机关-石头刺下落";
inline constexpr const char* MONSTER_HIT = "怪物被打-符族";
inline constexpr const char* BOSS_PART_HIT = "MonsterGetHit";
inline constexpr const char* BOSS_DEFEATED = "击败boss";
inline constexpr const char* BRUSH_STROKE = "BrushStroke";
inline constexpr const char* TALISMAN_RECOGNISED = "TalismanRecognised";
inline constexpr const char* TALISMAN_FAILED = "TalismanFailed";

// The length is deduced, so there is no count to keep. A constant left out here would not be
// missed when the list lacks it, and its entry in the list would be reported unless content plays
// it.
inline constexpr auto FOR_RULES = std::to_array<std::string_view>(
    {MUSIC_DUNGEON,  MUSIC_HOME,      MUSIC_PALACE,    MUSIC_SECT,      ROOM_CHANGE,
     UI_CLICK,       PLAYER_HIT,      GAME_OVER,       RECOVER,         JUMP,
     DASH,           FOOT_STEP,       WATER_FOOT_STEP, PICK_UP,         PICK_UP_MONEY,
     PURCHASE,       PURCHASE_FAILED, OPEN_CHEST,      OPEN_STONE_DOOR, CLOSE_STONE_DOOR,
     UNLOCK_DOOR,    OPEN_KEY_DOOR,   INTO_THE_WELL,   BRICK_CRUMBLE,   FALLING_ROCK,
     MONSTER_HIT,    BOSS_PART_HIT,   BOSS_DEFEATED,   BRUSH_STROKE,    TALISMAN_RECOGNISED,
     TALISMAN_FAILED});

}  // namespace cinnabar::sounds

#pragma once

#include "engine/base/geometry.h"

#include <functional>
#include <string>

namespace cinnabar {
class Component;
}

namespace cinnabar::Utilities {

inline constexpr int LAYER_DEFAULT = 0;
inline constexpr int LAYER_BG = 3;
inline constexpr int LAYER_BRUSH_LINE_RENDERER = 6;
inline constexpr int LAYER_DEAD = 7;
inline constexpr int LAYER_ROOM_MANAGER = 8;
inline constexpr int LAYER_WALL = 9;
inline constexpr int LAYER_ONE_WAY_PLATFORM = 10;
/// Solid terrain.
inline constexpr int LAYER_MINI_MAP = 11;
inline constexpr int LAYER_PLAYER = 15;
inline constexpr int LAYER_PLAYER_IN_THE_AIR = 16;
inline constexpr int LAYER_PLAYER_DASHING = 17;
inline constexpr int LAYER_PLAYER_SHIELD = 18;
inline constexpr int LAYER_MONSTERS = 22;
inline constexpr int LAYER_MONSTERS_IN_THE_AIR = 23;
inline constexpr int LAYER_BOX = 24;
inline constexpr int LAYER_DROPS = 25;
inline constexpr int LAYER_MAP_OBJECTS = 28;
inline constexpr int LAYER_EFFECTS = 29;
inline constexpr int LAYER_MONSTER_SHOTS = 30;

// Each of these creates the template with that key on the next frame.
void InstantiateAtMousePos(const std::string& key);
void InstantiateTowardFaceDir(const std::string& key);
void InstantiateTowardMovementDir(const std::string& key);
void InstantiateInPlayer(const std::string& key);
void InstantiatePrefabInPlayerAnim(const std::string& key);
void InstantiateOnPlayer(const std::string& key);
void InstantiateOnPlayerBottom(const std::string& key);
void InstantiateOnPlayerFollowerPos(const std::string& key);
void InstantiateOnMidForward(const std::string& key);
void InstantiateCloseHigherForward(const std::string& key);
void InstantiatePrefabOnBottomForward(const std::string& key);
void InstantiateOnCamera(const std::string& key);

// An object's rotation is an angle in degrees, so angles and rotations are the same here.
inline float ConvertVector2ToAngle(Vec2 direction) {
    return AngleOf(direction);
}
inline float ConvertVector2ToRotation(Vec2 direction) {
    return AngleOf(direction);
}
inline Vec2 ConvertAngleToVector2(float degrees) {
    return DirectionOf(degrees);
}
/// The same turn, between -180 and 180.
inline float ConvertAngleToRotation(float degrees) {
    return AngleOf(DirectionOf(degrees));
}
/// Half a turn about the x axis for a direction to the left, as the scale that mirrors the same way.
inline Vec2 SetRotation(Vec2 direction) {
    return {1, Sign(direction.x)};
}

/// The described method of that name, bound to `target`; one that does nothing when there is none.
std::function<void()> stringFunctionToAction(Component& target, std::string_view functionName);

}  // namespace cinnabar::Utilities

#pragma once

#include <array>

/// The drop items that the rules treat in a way of their own.
namespace cinnabar::DropItemIds {

inline constexpr int GIFT = 10000;
inline constexpr int HEALING_PILL = 10001;
inline constexpr int SPIRIT_PILL = 10002;
inline constexpr int COIN = 10005;
inline constexpr int INGOT = 10006;
inline constexpr int KEY = 10007;
inline constexpr int SP_ORB = 10008;
inline constexpr int HEART = 10009;
inline constexpr std::array ALL{GIFT, HEALING_PILL, SPIRIT_PILL, COIN, INGOT, KEY, SP_ORB, HEART};

}  // namespace cinnabar::DropItemIds

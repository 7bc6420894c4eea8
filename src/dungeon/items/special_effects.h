#pragma once

#include <span>
#include <string_view>

namespace cinnabar {

struct Items;
class Object;

/// What an item's `specialEffects` column may name: each acts at once, or at every turn of some event.
namespace SpecialEffects {

/// `owner` holds the listener, if there is one. An unknown name starts nothing.
void Start(std::string_view name, float amount, const Items& item, Object& owner);
bool Exists(std::string_view name);
/// For the content check: counts the effects in use, and logs an item that lacks what it is shown by or
/// spawns.
void Check(std::span<const Items> items);

}  // namespace SpecialEffects
}  // namespace cinnabar

/*
 * Keeps the slot table that handles are checked against: each Object takes a slot when constructed
 * and gives it back when destroyed.
 */
#include "engine/scene/ref.h"

#include "engine/base/log.h"

#include <stdexcept>
#include <vector>

namespace cinnabar {
namespace {

std::vector<detail::Slot> table;
std::vector<std::uint32_t> freeSlots;

}  // namespace

detail::Slot* detail::slots = nullptr;

void detail::ThrowDeadRef(bool wasSet) {
    throw std::logic_error(wasSet ? "used an object that is gone" : "used a reference that is not set");
}

void detail::ReportFailure(const Object& culprit, const std::exception& error) {
    Log::Error("{} (in {})", error.what(), culprit.Path());
}

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(table.size()));
        // Generations start at 1, so 0 marks a handle that was never set.
        table.push_back({.generation = 1, .destroyed = false});
        // Growing the table can move its storage, so the shared pointer is renewed.
        detail::slots = table.data();
    }
    handle = {freeSlots.back(), table[freeSlots.back()].generation};
    freeSlots.pop_back();
}

Object::~Object() {
    // After generation 1 the slot's next object gets 2, and handles still holding 1 no longer
    // match.
    table[handle.index] = {.generation = handle.generation + 1, .destroyed = false};
    freeSlots.push_back(handle.index);
}

std::string Object::Path() const {
    return "the engine";
}

}  // namespace cinnabar

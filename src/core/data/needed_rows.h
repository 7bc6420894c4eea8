#pragma once

#include "dungeon/level/dungeon_manager.h"
#include "engine/base/log.h"
#include "engine/scene/registry.h"

#include <fmt/format.h>

namespace cinnabar {

/// Declares rows that the rules read by keys of their own: content does not write these keys, so no
/// vocabulary checks them. The content check logs an error at the table's file for each one that the table
/// lacks; `reader` says what reads it.
template <class Row, class Keys>
void NeedRows(Registry& registry, std::string reader, const Keys& keys) {
    registry.AddCheck([reader, keys = std::vector(std::begin(keys), std::end(keys))] {
        for (const auto& key : keys) {
            if (!FindRow<Row>(key))
                Log::Error("tables/{}.csv:1: expected a row '{}', which {} reads", Row::TABLE, key, reader);
        }
    });
}

}  // namespace cinnabar

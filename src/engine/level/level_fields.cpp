/*
 * Describes the fields of an object to the engine and reads `Integer`, keeping "no component"
 * apart from the value 0.
 */
#include "engine/level/level_fields.h"

#include "engine/scene/type.h"

namespace cinnabar {

void LevelFields::Describe(Type<LevelFields>& type) {
    type.Field("Integer", &LevelFields::Integer, "level value");
}

std::optional<int> LevelFields::IntegerOf(const GameObject& object) {
    const auto fields = object.Get<LevelFields>();
    return fields ? std::optional(fields->Integer) : std::nullopt;
}

}  // namespace cinnabar

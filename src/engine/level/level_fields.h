#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace cinnabar {

/// What the author of a room has written on one of its objects. What `Integer` may be depends on the object;
/// a module that knows replaces the vocabulary "level value", which accepts every number.
class LevelFields : public Component {
public:
    static void Describe(Type<LevelFields>& type);
    /// Nothing when the object carries no fields.
    static std::optional<int> IntegerOf(const GameObject& object);

    int Integer = 0;
};

}  // namespace cinnabar

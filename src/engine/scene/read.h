#pragma once

#include "engine/base/value.h"
#include "engine/scene/asset.h"
#include "engine/scene/game_object.h"

#include <array>
#include <optional>
#include <utility>

namespace cinnabar {

struct ReadContext {
    /// The object from which paths start; empty while an asset is read.
    Ref<GameObject> owner;
};

/// A map in written order, as a field: `{first: ..., second: ...}`.
template <class T>
using Named = std::vector<std::pair<std::string, T>>;

/// An enum, numbered from 0, is read by name once it has a function beside it such as
/// `constexpr auto NamesOf(Ease) { return std::array{"Linear", "InSine"}; }`.
template <class Enum>
std::string_view NameOf(Enum member) {
    return NamesOf(member).at(static_cast<std::size_t>(member));
}

/// Fills `out` from content, or throws a `ContentError`. Knows numbers, texts, `Vec2`, `Color`, `Value`,
/// enums, `Ref`s (a path from the owner), `Asset`s (a key, or written in place), vectors, optionals, `Named`
/// lists, classes with a `Describe`, and classes with their own `ReadFrom(value, context)`.
template <class T>
void Read(const Value& value, T& out, const ReadContext& context);

template <class T>
T ReadAs(const Value& value, const ReadContext& context = {}) {
    T result{};
    Read(value, result, context);
    return result;
}

/// The object at a path from the owner. The last step may name a component ("../BoxCollider"); "@Type" is
/// the first such component in the world. Without a name, it is the object or its first component that
/// `fits`.
Object& ResolvePath(const Value& path, const ReadContext& context, bool (*fits)(Object&));

namespace detail {

int ReadChoice(const Value& value, std::span<const char* const> names);
template <class T>
void ReadDescribed(const Value& value, T& out, const ReadContext& context);

template <class T>
void ReadCompound(const Value& value, T& out, const ReadContext& context) {
    if constexpr (requires { out.ReadFrom(value, context); }) {
        out.ReadFrom(value, context);
    } else {
        static_assert(
            requires(Type<T> & type) { T::Describe(type); }, "this type needs a Describe or a ReadFrom");
        ReadDescribed(value, out, context);
    }
}
template <class T>
void ReadCompound(const Value& value, Ref<T>& out, const ReadContext& context) {
    const auto fits = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
    out = value.IsNothing() ? nullptr : dynamic_cast<T*>(&ResolvePath(value, context, fits));
}
template <class T>
void ReadCompound(const Value& value, Asset<T>& out, const ReadContext&) {
    out = value.IsNothing() ? nullptr : Assets::From<T>(value);
}
template <class T>
void ReadCompound(const Value& value, std::optional<T>& out, const ReadContext& context) {
    out.reset();
    if (!value.IsNothing()) Read(value, out.emplace(), context);
}
template <class T>
void ReadCompound(const Value& value, std::vector<T>& out, const ReadContext& context) {
    out.clear();
    for (const Value& item : value.AsList()) out.push_back(ReadAs<T>(item, context));
}
template <class T>
void ReadCompound(const Value& value, Named<T>& out, const ReadContext& context) {
    out.clear();
    for (const auto& [name, item] : value.AsMap()) out.emplace_back(name, ReadAs<T>(item, context));
}

template <class T>
void ReadErased(const Value& value, void* field, const ReadContext& context) {
    Read(value, *static_cast<T*>(field), context);
}

}  // namespace detail

template <class T>
void Read(const Value& value, T& out, [[maybe_unused]] const ReadContext& context) {
    if constexpr (std::is_same_v<T, bool>) {
        out = value.AsBool();
    } else if constexpr (std::is_same_v<T, int>) {
        out = value.AsInt();
    } else if constexpr (std::is_same_v<T, float>) {
        out = value.AsFloat();
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value.AsString();
    } else if constexpr (std::is_same_v<T, Vec2>) {
        out = value.AsVec2();
    } else if constexpr (std::is_same_v<T, Color>) {
        out = value.AsColor();
    } else if constexpr (std::is_same_v<T, Value>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(detail::ReadChoice(value, NamesOf(T{})));
    } else {
        detail::ReadCompound(value, out, context);
    }
}

}  // namespace cinnabar

#pragma once

#include "engine/scene/component.h"
#include "engine/scene/read.h"

#include <variant>

namespace cinnabar {

/// What a tree's variable holds. It keeps the kind that it was declared with; ints and floats are one kind.
using TreeValue = std::variant<bool, double, std::string, Vec2, Color, Ref<Object>>;

namespace detail {

/// The kind of `TreeValue` in which a `T` is kept.
template <class T>
struct Kept {
    using Kind = std::conditional_t<std::is_same_v<T, int> || std::is_same_v<T, float>, double, T>;

    static Kind From(T value) { return value; }
    static T To(const Kind& kept) { return static_cast<T>(kept); }
};

/// An object stands for its components, and a component for its object.
template <class T>
struct Kept<Ref<T>> {
    using Kind = Ref<Object>;

    static Kind From(Ref<T> value) { return value.template As<Object>(); }
    static Ref<T> To(const Kind& kept) {
        if (const Ref<T> same = kept.template As<T>()) return same;
        const auto component = kept.template As<Component>();
        const auto object = component ? Ref<GameObject>(component->Owner()) : kept.template As<GameObject>();
        if constexpr (std::is_same_v<T, GameObject>) return object;
        return object ? object->template Get<T>() : nullptr;
    }
};

bool NamesVariable(const Value& value);
/// The variable that `$name` means in the tree being built.
std::shared_ptr<TreeValue> BindVariable(const Value& name);
/// Throws a `ContentError` unless the variable is of the same kind as `sample`.
void RequireKind(std::string_view name, const TreeValue& variable, const TreeValue& sample);
/// Content as a value of the same kind as `sample`.
TreeValue ReadLike(const TreeValue& sample, const Value& value, const ReadContext& context);

}  // namespace detail

/// A task's field that content gives as a constant or as `$variable`: a bool, int, float, string, `Vec2`,
/// `Color` or `Ref`. Setting a constant changes it for this task alone.
template <class T>
class Shared {
    using Kept = detail::Kept<T>;
    using Kind = typename Kept::Kind;

public:
    Shared() = default;
    explicit Shared(T constant) : constant(std::move(constant)) {}
    /// Throws when the variable is of another kind.
    Shared(std::string_view name, std::shared_ptr<TreeValue> bound) : variable(std::move(bound)) {
        detail::RequireKind(name, *variable, Kind{});
    }
    void ReadFrom(const Value& value, const ReadContext& context) {
        *this = detail::NamesVariable(value) ? Shared(value.AsString(), detail::BindVariable(value))
                                             : Shared(ReadAs<T>(value, context));
    }

    T Get() const { return variable ? Kept::To(std::get<Kind>(*variable)) : constant; }
    void Set(T value) {
        if (variable) {
            *variable = Kept::From(std::move(value));
        } else {
            constant = std::move(value);
        }
    }
    /// Reaches through a shared `Ref`.
    T operator->() const { return Get(); }

private:
    T constant{};
    std::shared_ptr<TreeValue> variable;
};

}  // namespace cinnabar

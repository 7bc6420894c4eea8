#pragma once

#include "engine/scene/component.h"
#include "engine/scene/read.h"

#include <tuple>

namespace cinnabar {

/// A field that content can set.
struct FieldInfo {
    std::string name;
    const std::type_info* type;
    /// From the address of the described object to that of the field.
    std::function<void*(void*)> address;
    void (*read)(const Value& value, void* field, const ReadContext& context);
    std::string vocabulary;
    /// Set by `Within`: the lowest and highest that each number of the field may be.
    std::optional<std::pair<float, float>> bounds{};
};

/// An operation that content can call.
struct MethodInfo {
    using Bound = std::function<void(Object&)>;

    std::string name;
    std::size_t arity;
    /// Reads the arguments once, for any number of calls.
    std::function<Bound(std::span<const Value>, const ReadContext&)> bind;
    std::string vocabulary;
};

/// All that content knows of a class.
struct TypeInfo {
    enum Updates : unsigned { FIXED_UPDATE = 1, UPDATE = 2, LATE_UPDATE = 4 };

    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    /// Sets the fields that a map names. `object` is the address of the described class itself.
    void ReadFields(const Value& map, void* object, const ReadContext& context) const;
    void ReadField(std::string_view name, const Value& value, void* object, const ReadContext& context) const;

    void AddField(const char* name, const std::type_info& type, std::function<void*(void*)> address,
                  decltype(FieldInfo::read) read, const char* vocabulary);
    void AddMethod(const char* name, std::size_t arity, decltype(MethodInfo::bind) bind,
                   const char* vocabulary);
    void Inherit(const TypeInfo& base, void* (*toBase)(void*));

    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// The classes whose descriptions this one took over, nearest first.
    std::vector<const TypeInfo*> bases;
    /// These two are set for classes derived from `Object`.
    Object* (*create)() = nullptr;
    bool (*isInstance)(const Object&) = nullptr;
    bool isComponent = false;
    unsigned updates = 0;
};

template <class T>
const TypeInfo& TypeOf();

/// What a class's `static void Describe(Type<T>&)` fills in: the one list of its fields and operations.
///
/// A `vocabulary` names a set of words registered with the `Registry`, such as "sound" or "Monsters"; when
/// content is checked, the field's value or the method's first argument must be one of them.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// Takes over the description of a base class. That of `Component` is always there.
    template <class B>
    Type& Base() {
        info.Inherit(TypeOf<B>(), [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); });
        return *this;
    }
    template <class F, class C>
    Type& Field(const char* name, F C::*member, const char* vocabulary = "") {
        info.AddField(
            name, typeid(F), [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); },
            &detail::ReadErased<F>, vocabulary);
        return *this;
    }
    /// Content must keep each number of the field described last, or of its pair, within these bounds.
    Type& Within(float lowest, float highest) {
        info.fields.back().bounds = {lowest, highest};
        return *this;
    }
    template <class R, class C, class... Args>
    Type& Method(const char* name, R (C::*method)(Args...), const char* vocabulary = "") {
        return Bind<std::decay_t<Args>...>(name, method, vocabulary);
    }
    template <class R, class C, class... Args>
    Type& Method(const char* name, R (C::*method)(Args...) const, const char* vocabulary = "") {
        return Bind<std::decay_t<Args>...>(name, method, vocabulary);
    }
    /// An operation written as `+[](T& self, ...) { ... }`.
    template <class... Args>
    Type& Method(const char* name, void (*function)(T&, Args...), const char* vocabulary = "") {
        return Bind<std::decay_t<Args>...>(name, function, vocabulary);
    }

private:
    template <class... Args, class Callable>
    Type& Bind(const char* name, Callable callable, const char* vocabulary) {
        const auto bind = [callable]([[maybe_unused]] std::span<const Value> values,
                                     [[maybe_unused]] const ReadContext& context) -> MethodInfo::Bound {
            [[maybe_unused]] auto next = values.begin();
            return
                [callable, arguments = std::tuple<Args...>{ReadAs<Args>(*next++, context)...}](Object& self) {
                    std::apply(
                        [&](const Args&... args) { std::invoke(callable, static_cast<T&>(self), args...); },
                        arguments);
                };
        };
        info.AddMethod(name, sizeof...(Args), bind, vocabulary);
        return *this;
    }

    TypeInfo& info;
};

namespace detail {

/// A hook that a class has not overridden is still a member of `Component`.
template <class Hook>
concept NotOverridden = std::is_same_v<Hook, void (Component::*)()>;

template <class T>
TypeInfo BuildTypeInfo() {
    TypeInfo info;
    Type<T> type(info);
    if constexpr (std::is_base_of_v<Object, T>) {
        info.isInstance = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
        if constexpr (std::is_default_constructible_v<T>) info.create = []() -> Object* { return new T(); };
    }
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
        info.isComponent = true;
        if (!requires {
                { &T::FixedUpdate } -> NotOverridden;
            })
            info.updates |= TypeInfo::FIXED_UPDATE;
        if (!requires {
                { &T::Update } -> NotOverridden;
            })
            info.updates |= TypeInfo::UPDATE;
        if (!requires {
                { &T::LateUpdate } -> NotOverridden;
            })
            info.updates |= TypeInfo::LATE_UPDATE;
        type.template Base<Component>();
    }
    if constexpr (requires { T::Describe(type); }) T::Describe(type);
    return info;
}

template <class T>
void ReadDescribed(const Value& value, T& out, const ReadContext& context) {
    TypeOf<T>().ReadFields(value, &out, context);
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = detail::BuildTypeInfo<T>();
    return info;
}

template <class T>
Ref<T> GameObject::Add() {
    return static_cast<T&>(AddAwake(TypeOf<T>()));
}

}  // namespace cinnabar

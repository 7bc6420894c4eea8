/*
 * Holds the described fields and methods of a class by name and sets fields from content.
 * AddField, AddMethod and Inherit fill the lists through Put; ReadFields then looks up each entry
 * of a map, reads it into the object and checks it.
 */
#include "engine/scene/type.h"

#include "engine/scene/content_check.h"

#include <fmt/format.h>

#include <algorithm>

namespace cinnabar {
namespace {

template <class Info>
const Info* FindNamed(const std::vector<Info>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Info::name);
    return found != list.end() ? &*found : nullptr;
}

/// A derived class's entry takes the place of its base's.
template <class Info>
void Put(std::vector<Info>& list, Info info) {
    // The new entry goes to the end even when it replaces one, which `Within` relies on when it
    // sets the bounds of the last field.
    std::erase_if(list, [&](const Info& other) { return other.name == info.name; });
    list.push_back(std::move(info));
}

// Both bounds are allowed values, and lists are checked item by item: with 0 to 1, [0.2, 1] passes
// and [0.2, 1.5] fails at its second item.
void CheckBounds(const Value& value, std::pair<float, float> bounds) {
    if (value.IsList()) {
        for (const Value& item : value.AsList()) CheckBounds(item, bounds);
        return;
    }
    const float number = value.AsFloat();
    if (number < bounds.first || number > bounds.second)
        value.Expected(fmt::format("a number from {} to {}", bounds.first, bounds.second));
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return FindNamed(fields, name);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    return FindNamed(methods, name);
}

// Fields that the map does not name keep the value they had.
void TypeInfo::ReadFields(const Value& map, void* object, const ReadContext& context) const {
    for (const auto& [name, value] : map.AsMap()) ReadField(name, value, object, context);
}

void TypeInfo::ReadField(std::string_view name, const Value& value, void* object,
                         const ReadContext& context) const {
    const FieldInfo* field = FindField(name);
    if (!field) {
        std::vector<std::string_view> known;
        for (const FieldInfo& other : fields) known.push_back(other.name);
        value.Fail(fmt::format("unknown field '{}'; expected one of {}", name, fmt::join(known, ", ")));
    }
    field->read(value, field->address(object), context);
    // The check looks at the content value rather than the field, so it needs to know nothing of
    // the field's type.
    if (field->bounds) CheckBounds(value, *field->bounds);
    ContentCheck::Word(field->vocabulary, value, context.owner);
}

void TypeInfo::AddField(const char* name, const std::type_info& type, std::function<void*(void*)> address,
                        decltype(FieldInfo::read) read, const char* vocabulary) {
    Put(fields, {name, &type, std::move(address), read, vocabulary});
}

void TypeInfo::AddMethod(const char* name, std::size_t arity, decltype(MethodInfo::bind) bind,
                         const char* vocabulary) {
    Put(methods, {name, arity, std::move(bind), vocabulary});
}

// Must come before the class adds its own entries, since the last Put of a name wins.
void TypeInfo::Inherit(const TypeInfo& base, void* (*toBase)(void*)) {
    for (FieldInfo field : base.fields) {
        // The base's function expects the address of the base part, which can differ from that of
        // the whole object, so `toBase` converts it first.
        field.address = [toBase, inBase = field.address](void* self) { return inBase(toBase(self)); };
        Put(fields, std::move(field));
    }
    for (const MethodInfo& method : base.methods) Put(methods, method);
    // Only the pointer is kept, so `base` must outlive this description; those from TypeOf are
    // static and do.
    bases.push_back(&base);
}

}  // namespace cinnabar

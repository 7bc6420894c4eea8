/*
 * Resolves text from content to live objects, components and enum numbers. ResolvePath searches
 * the world for "@Type" and otherwise walks from the owner through Follow, then lets `fits` decide
 * which of the candidates can be used. Failures leave through the value's own Fail or Expected.
 */
#include "engine/scene/read.h"

#include "engine/scene/content_check.h"
#include "engine/scene/world.h"

#include <fmt/format.h>

namespace cinnabar {
namespace {

/// The object that a path leads to and the component type that its last step names, if it does.
std::pair<Ref<GameObject>, const TypeInfo*> Follow(GameObject& from, std::string_view path) {
    // The full path is tried as an object first, so a child named like a component type hides that
    // type.
    if (const Ref<GameObject> object = from.Find(path)) return {object, nullptr};
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole text is the last
    // step. "../BoxCollider" splits into "../" and "BoxCollider".
    const std::size_t lastStep = path.rfind('/') + 1;
    const TypeInfo* type = World::Current().Types().Find(path.substr(lastStep));
    if (type) ContentCheck::Used(path.substr(lastStep));
    return {type ? from.Find(path.substr(0, lastStep)) : nullptr, type};
}

}  // namespace

Object& ResolvePath(const Value& path, const ReadContext& context, bool (*fits)(Object&)) {
    const std::string_view text = path.AsString();
    if (text.starts_with('@')) {
        const TypeInfo* type = World::Current().Types().Find(text.substr(1));
        if (type) ContentCheck::Used(text.substr(1));
        Component* component = type ? World::Current().FindComponent(*type) : nullptr;
        if (!component) path.Expected("a component that is in the world");
        if (fits(*component)) return *component;
        if (fits(component->Owner())) return component->Owner();
    } else {
        if (!context.owner) path.Fail("an asset cannot refer to an object");
        const auto [object, type] = Follow(*context.owner, text);
        if (!object) path.Expected("the path of an object from " + context.owner->Path());
        // A path that names a component type never yields the object itself, only one of its
        // components.
        if (!type && fits(*object)) return *object;
        for (Component* component : object->Components()) {
            if (fits(*component) && (!type || type->isInstance(*component))) return *component;
        }
    }
    path.Fail(fmt::format("'{}' has no component of the kind that is expected here", text));
}

int detail::ReadChoice(const Value& value, std::span<const char* const> names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (value.AsString() == names[i]) return static_cast<int>(i);
    }
    value.Expected(fmt::format("one of {}", fmt::join(names, ", ")));
}

}  // namespace cinnabar

/*
 * Stores what modules register and answers lookups by content name or by C++ type. The Add
 * functions return the registry so that calls can be chained, as RegisterScene does. CreateObject
 * builds on Find: it makes the object, checks its type and then fills its fields.
 */
#include "engine/scene/registry.h"

#include "engine/scene/asset_store.h"
#include "engine/scene/content_check.h"
#include "engine/scene/event_bus.h"
#include "engine/scene/layers.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/start_event.h"
#include "engine/scene/threads.h"

#include <fmt/core.h>

namespace cinnabar {

std::unique_ptr<Object> Registry::CreateObject(std::string_view name, const TypeInfo& base,
                                               const Value& fields, const ReadContext& context) const {
    const TypeInfo* type = Find(name);
    // Null stands for an unknown name, a type that cannot be created and a component alike, so one
    // error covers all three.
    std::unique_ptr<Object> object(type && type->create && !type->isComponent ? type->create() : nullptr);
    // The templated Create casts the result statically to its Base, which holds only because of
    // this test.
    if (!object || !base.isInstance(*object))
        fields.Fail(fmt::format("'{}' is no type that can stand here", name));
    ContentCheck::Used(name);
    // The cast to void* gives the start of the most derived object, which an Object* need not
    // point to under multiple inheritance. If reading throws, the unique_ptr frees the half-filled
    // object.
    type->ReadFields(fields, dynamic_cast<void*>(object.get()), context);
    return object;
}

Registry& Registry::AddType(const char* name, const TypeInfo& type) {
    // Only the address is kept, so the TypeInfo must outlive the registry.
    if (!types.emplace(name, &type).second)
        throw std::logic_error(fmt::format("{} is registered twice", name));
    return *this;
}

Registry& Registry::AddKind(const std::type_info& type, AssetKind kind) {
    // A second kind for the same C++ type replaces the first, whereas AddType throws on a repeated
    // name.
    kinds.insert_or_assign(type, std::move(kind));
    return *this;
}

Registry& Registry::AddVocabulary(const char* name, Vocabulary knows) {
    vocabularies.insert_or_assign(name, std::move(knows));
    return *this;
}

Registry& Registry::AddCheck(std::function<void()> check) {
    checks.push_back(std::move(check));
    return *this;
}

const TypeInfo* Registry::Find(std::string_view name) const {
    const auto found = types.find(name);
    return found != types.end() ? found->second : nullptr;
}

std::string Registry::NameOf(const TypeInfo& type) const {
    // The map is keyed by name, so this compares addresses one by one; a type registered under two
    // names yields the alphabetically first.
    for (const auto& [name, info] : types) {
        if (info == &type) return name;
    }
    return "Component";
}

const AssetKind* Registry::FindKind(std::string_view name) const {
    for (const auto& [type, kind] : kinds) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

const AssetKind& Registry::KindOf(const std::type_info& type) const {
    const auto found = kinds.find(type);
    if (found == kinds.end())
        throw std::logic_error(fmt::format("{} is not a registered asset", type.name()));
    return found->second;
}

void RegisterScene(Registry& registry) {
    registry.AddSystem<Threads>()
        .AddSystem<AssetStore>()
        .AddSystem<Layers>()
        .AddSystem<EventBus>()
        .AddSystem<Scheduler>()
        .AddSystem<Scenes>()
        .Add<StartEvent>("StartEvent")
        .AddAsset<Template>("Template")
        .AddAsset<Scene>("Scene")
        .AddAsset<Pool>("Pool")
        .AddAsset<LayerNames>("Layers")
        .AddVocabulary("scene", [](std::string_view name, auto) { return Scenes::Has(name); })
        .AddVocabulary("tag", [](std::string_view tag, auto) { return Layers::Get().IsTag(tag); })
        .AddVocabulary("template", [](std::string_view key, auto) { return Assets::Exists<Template>(key); });
}

}  // namespace cinnabar

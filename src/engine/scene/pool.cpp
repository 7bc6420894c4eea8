/*
 * Hands out objects built from named templates and reuses them. An object counts as idle while its
 * own active flag is off, so whatever switches it off gives it back, not just `Return`.
 */
#include "engine/scene/pool.h"

#include "engine/scene/builder.h"
#include "engine/scene/type.h"

#include <fmt/core.h>

#include <algorithm>

namespace cinnabar {
namespace {

/// Marks an object as a pool's, and remembers how its template stands.
struct Pooled : Component {
    Pose authored;
};

}  // namespace

void Pool::ReadFrom(const Value& value, const ReadContext&) {
    for (const auto& [name, source] : value.AsMap())
        entries.push_back({name, Assets::From<Template>(source)});
}

void Pool::Stop() {
    started = false;
    for (Entry& entry : entries) {
        // The list is emptied first, so code that runs during `Destroy` does not find these
        // objects in the pool.
        const auto objects = std::move(entry.objects);
        entry.objects.clear();
        for (const auto& object : objects) Destroy(object);
    }
}

bool Pool::Has(std::string_view name) const {
    return std::ranges::count(entries, name, &Entry::name) > 0;
}

Ref<GameObject> Pool::Take(std::string_view name, Vec2 position, std::optional<float> rotation) {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    if (entry == entries.end()) throw ContentError(fmt::format("the pool has no '{}'", name));
    if (!started) return {};

    // Objects destroyed elsewhere leave empty references, which the search below must not follow.
    std::erase_if(entry->objects, [](const auto& object) { return !object; });
    const auto idle =
        std::ranges::find_if(entry->objects, [](const auto& object) { return !object->ActiveSelf(); });
    const bool isNew = idle == entry->objects.end();
    Builder builder;
    GameObject& object = isNew ? builder.Add(*entry->source, Stage()) : **idle;
    if (isNew) {
        object.Add<Pooled>()->authored = object.LocalPose();
        object.SurviveSceneLoads();
        entry->objects.emplace_back(object);
    }

    // Undoes what the last user did to scale and, unless one is given, rotation.
    const Pose authored = object.Get<Pooled>()->authored;
    object.SetParent(nullptr);
    // The pose is set before the object is switched on, so components starting up find it in
    // place.
    object.SetLocalPose({position, rotation.value_or(authored.rotation), authored.scale});
    object.SetActive(true);
    builder.Wake();
    return object;
}

// Objects that no pool made are destroyed instead.
void Pool::Return(GameObject& object) {
    if (object.Get<Pooled>()) {
        object.SetActive(false);
    } else {
        Destroy(object);
    }
}

}  // namespace cinnabar

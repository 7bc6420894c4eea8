/*
 * Turns content into templates and templates into objects. Reading a template works every
 * `extends` into a single body, through Expand and Merge. Instantiate gives that body to a
 * Builder, places the new object and only then wakes it. The InstantiateAsync forms go through
 * Defer, which makes the same Instantiate call on the next frame.
 */
#include "engine/scene/template.h"

#include "engine/scene/builder.h"
#include "engine/scene/content_check.h"

#include <algorithm>

namespace cinnabar {
namespace {

/// Maps merge entry by entry, the word `remove` drops an inherited entry, and anything else replaces it.
Value Merge(const Value& base, const Value& change) {
    if (!base.IsMap()) return change;
    if (!change.IsMap()) return change;
    std::vector<Value::Entry> entries(base.AsMap().begin(), base.AsMap().end());
    for (const Value::Entry& entry : change.AsMap()) {
        // With a base of {a: 1, b: {x: 1, y: 2}}, the change {b: {x: remove, z: 3}} gives {a: 1,
        // b: {y: 2, z: 3}}. Inherited entries keep their order and new ones go to the end.
        const auto inherited = std::ranges::find(entries, entry.key, &Value::Entry::key);
        if (inherited == entries.end()) {
            entries.push_back(entry);
        } else if (entry.value.IsScalar() && entry.value.AsString() == "remove") {
            entries.erase(inherited);
        } else {
            inherited->value = Merge(inherited->value, entry.value);
        }
    }
    return Value::Map(std::move(entries), change.Where());
}

// Children are expanded first, so each one's own `extends` is resolved before the whole is merged
// over the base. The `extends` entry itself is left out of the result.
Value Expand(const Value& object) {
    if (!object.IsMap()) return object;
    std::vector<Value::Entry> own;
    for (const auto& [key, value] : object.AsMap()) {
        if (key == "children") {
            std::vector<Value::Entry> children;
            for (const auto& [name, child] : value.AsMap()) children.push_back({name, Expand(child)});
            own.push_back({key, Value::Map(std::move(children), value.Where())});
        } else if (key != "extends") {
            own.push_back({key, value});
        }
    }
    const Value expanded = Value::Map(std::move(own), object.Where());
    const Value* base = object.Find("extends");
    // The base's body went through Expand when it was read, so one merge per level is enough for a
    // chain of any length.
    return base ? Merge(Assets::From<Template>(*base)->body, expanded) : expanded;
}

// The lambda runs after the caller has returned, so it holds copies of everything. `needsParent`
// is fixed at the time of the call, because later a parent that is gone would look the same as one
// never given.
template <class Source>
void Defer(Source source, const Placement& placement, const Object& owner,
           std::function<void(GameObject&)> done) {
    detail::FinishNextFrame(owner, [=, needsParent = !!placement.parent] {
        if (needsParent && !placement.parent) return;
        const Ref<GameObject> object = Instantiate(source, placement);
        // The object can be gone already if waking it destroyed it, and `done` is empty for the
        // forms without a callback.
        if (object && done) done(*object);
    });
}

}  // namespace

void Template::ReadFrom(const Value& value, const ReadContext&) {
    if (!value.IsMap()) value.Expected("an object's map");
    body = Expand(value);
    if (key.empty()) ContentCheck::Inline(body);
}

Ref<GameObject> Instantiate(const Asset<Template>& source, const Placement& placement) {
    if (!source) throw ContentError("the template to create is not set");
    Builder builder;
    GameObject& object = builder.Add(*source, placement.parent ? *placement.parent : Stage());
    if (placement.position) object.SetPosition(*placement.position);
    if (placement.rotation) object.SetRotation(*placement.rotation);
    if (placement.scale) object.SetLocalScale(*placement.scale);
    // Waking comes after placing, so `Awake` and `OnEnable` already see the final position,
    // rotation and scale.
    builder.Wake();
    return object;
}

Ref<GameObject> Instantiate(std::string_view key, const Placement& placement) {
    return Instantiate(Assets::Get<Template>(key), placement);
}

void InstantiateAsync(const Asset<Template>& source, const Placement& placement) {
    // The stage lasts as long as the world, so with it as owner only the loss of a parent cancels
    // the creation.
    Defer(source, placement, Stage(), nullptr);
}

void InstantiateAsync(std::string key, const Placement& placement) {
    Defer(std::move(key), placement, Stage(), nullptr);
}

void InstantiateAsync(std::string key, const Placement& placement, const Object& owner,
                      std::function<void(GameObject&)> done) {
    Defer(std::move(key), placement, owner, std::move(done));
}

void InstantiateAsync(const Asset<Template>& source, const Placement& placement, const Object& owner,
                      std::function<void(GameObject&)> done) {
    Defer(source, placement, owner, std::move(done));
}

}  // namespace cinnabar

/*
 * Builds trees of sleeping game objects from content, then fills in their components. Add and
 * AddRoots go through Make, which creates an object, hands its entries to Apply and recurses into
 * the children. Apply attaches components but only queues their fields in `unread`; Wake or
 * CheckAndDiscard reads them once the trees are complete. Neither list is cleared afterwards, so a
 * Builder serves for one such call.
 */
#include "engine/scene/builder.h"

#include "engine/scene/content_check.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

#include <fmt/core.h>

namespace cinnabar {
namespace {

/// "Lantern#2" is a second "Lantern" in the same map.
std::string_view WithoutNumber(std::string_view key) {
    // Without a '#', `find` returns npos and the whole key is kept.
    return key.substr(0, key.find('#'));
}

/// Logs what `step` throws, with the place of `value` when the error names none.
template <class Step>
void GuardedAt(const Value& value, const Object& culprit, Step step) {
    Guarded(culprit, [&] {
        try {
            step();
        } catch (const ContentError& error) {
            if (error.located) throw;
            value.Fail(error.what());
        }
    });
}

}  // namespace

GameObject& Builder::Add(const Template& source, GameObject& parent) {
    // "props/Lantern" gives "Lantern". Without a slash, npos + 1 wraps to 0 and the whole key is
    // the name.
    const std::string name = source.key.empty() ? "Object" : source.key.substr(source.key.rfind('/') + 1);
    GameObject& object = *roots.emplace_back(&Make(name, source.body, parent));
    if (const Value* given = source.body.Find("name")) object.SetName(given->AsString());
    return object;
}

void Builder::AddRoots(const Value& scene) {
    scene.AllowOnly({"children"});
    for (const auto& [name, body] : scene["children"].AsMap()) roots.push_back(&Make(name, body, Stage()));
}

void Builder::Wake() {
    ReadFields();
    GameObject::Release(roots);
}

void Builder::CheckAndDiscard() {
    ReadFields();
    for (GameObject* root : roots) Destroy(root);
}

GameObject& Builder::Make(std::string_view name, const Value& body, GameObject& parent) {
    GameObject& object = GameObject::CreateDormant(std::string(WithoutNumber(name)), parent);
    Guarded(object, [&] {
        // Each entry has its own guard, so a faulty one is logged and the rest still apply. The
        // children come after the loop, wherever they stand in the map, which puts a parent's
        // components ahead of its children's in `unread`.
        for (const Value::Entry& entry : body.AsMap())
            Guarded(object, [&] { Apply(entry.key, entry.value, object); });
        const Value* children = body.Find("children");
        if (!children) return;
        // Children drop their own dormant flag at once; the roots keep theirs until Wake passes
        // them to Release.
        for (const auto& [childName, child] : children->AsMap())
            Make(childName, child, object).dormant = false;
    });
    return object;
}

void Builder::Apply(const std::string& key, const Value& value, GameObject& object) {
    if (key == "children") return;
    if (key == "name") return;
    if (key == "position") return object.SetLocalPosition(value.AsVec2());
    if (key == "rotation") return object.SetLocalRotation(value.AsFloat());
    if (key == "scale")
        return object.SetLocalScale(value.IsScalar() ? Vec2(value.AsFloat()) : value.AsVec2());
    if (key == "active") return object.SetActive(value.AsBool());
    if (key == "layer") return object.SetLayer(Layers::Get().Read(value));
    if (key == "tag") {
        if (!Layers::Get().IsTag(value.AsString())) value.Expected("one of the tags listed with the layers");
        return object.SetTag(value.AsString());
    }

    // The number lets one object carry several components of a type, as map keys: "Light#2" looks
    // up "Light".
    const std::string_view typeName = WithoutNumber(key);
    const TypeInfo* type = World::Current().Types().Find(typeName);
    if (!type || !type->isComponent || !type->create)
        value.Fail(fmt::format("unknown component '{}'", typeName));
    ContentCheck::Used(typeName);
    // The fields may refer to objects that are not made yet, so they wait here.
    unread.push_back({&object.Attach(*type), value});
}

// Runs in separate passes, so OnLoaded may count on the fields of the other components having been
// read. A component whose fields failed still gets its OnLoaded.
void Builder::ReadFields() {
    for (const Unread& entry : unread) {
        Component& component = *entry.component;
        GuardedAt(entry.fields, component, [&] {
            // The cast yields the address of the most derived object, which can differ from that
            // of its Component base. The reader takes an untyped pointer and could not adjust it.
            component.Description().ReadFields(entry.fields, dynamic_cast<void*>(&component),
                                               {component.Owner()});
        });
    }
    for (const Unread& entry : unread)
        GuardedAt(entry.fields, *entry.component, [&] { entry.component->OnLoaded(); });
    if (!ContentCheck::IsRunning()) return;
    for (const Unread& entry : unread)
        GuardedAt(entry.fields, *entry.component, [&] { entry.component->Check(); });
    ContentCheck::SettleWords();
}

}  // namespace cinnabar

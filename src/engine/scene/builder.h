#pragma once

#include "engine/scene/template.h"

namespace cinnabar {

/// Turns content into objects in three steps, so that whatever a field refers to exists when it is read, and
/// every field is set when the first component wakes. Faults in the content are logged and skipped.
class Builder {
public:
    /// Step one: makes the objects and their components, asleep.
    GameObject& Add(const Template& source, GameObject& parent);
    /// The same for each child of a scene, as root objects.
    void AddRoots(const Value& scene);
    /// Steps two and three: reads the fields, then wakes everything.
    void Wake();
    /// Step two only: reads the fields, lets the components check themselves, and throws it all away.
    void CheckAndDiscard();

private:
    struct Unread {
        Component* component;
        Value fields;
    };

    GameObject& Make(std::string_view name, const Value& body, GameObject& parent);
    void Apply(const std::string& key, const Value& value, GameObject& object);
    void ReadFields();

    std::vector<GameObject*> roots;
    std::vector<Unread> unread;
};

}  // namespace cinnabar

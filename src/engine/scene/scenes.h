#pragma once

#include "engine/scene/signal.h"
#include "engine/scene/system.h"
#include "engine/scene/template.h"

namespace cinnabar {

/// Root objects under `children`; an asset whose key is the scene's name.
struct Scene : Template {};

/// The active scene, and the change to another.
class Scenes : public Service<Scenes> {
public:
    static bool Has(std::string_view name) { return Assets::Exists<Scene>(name); }

    /// Empty before the first load.
    const std::string& Active() const { return active; }
    /// At the end of the frame, replaces every root object that does not survive scene loads by the scene's.
    /// An unknown name is logged and changes nothing.
    void Load(std::string name);
    /// Creates a scene's objects now, beside those that are there; the active scene stays.
    void Add(std::string_view name);
    /// True while the old scene's objects are being destroyed.
    bool IsUnloading() const { return unloading; }

    /// The new scene is active, and its objects are awake but not started: previous name, new name.
    Signal<std::string, std::string> changed;

private:
    friend class World;
    void ChangeIfAsked();

    std::string active;
    std::optional<std::string> next;
    bool unloading = false;
};

}  // namespace cinnabar

#pragma once

#include "engine/scene/template.h"

namespace cinnabar {

/// Short-lived objects by name, switched off and reused instead of destroyed. An asset: content lists the
/// templates, `{Spark: effects/spark, ...}`. Its objects survive scene loads until it is stopped.
class Pool {
public:
    void ReadFrom(const Value& value, const ReadContext& context);

    void Start() { started = true; }
    /// Destroys every object of the pool, also those in use.
    void Stop();
    bool Has(std::string_view name) const;
    /// An active object at the template's scale, and its rotation unless one is given. Empty while the pool
    /// is stopped; throws on an unknown name.
    Ref<GameObject> Take(std::string_view name, Vec2 position, std::optional<float> rotation = {});
    /// Puts an object back, or destroys it if it came from no pool.
    static void Return(GameObject& object);

private:
    struct Entry {
        std::string name;
        Asset<Template> source;
        std::vector<Ref<GameObject>> objects{};
    };

    std::vector<Entry> entries;
    bool started = false;
};

}  // namespace cinnabar

#pragma once

#include "engine/scene/read.h"
#include "engine/scene/system.h"

namespace cinnabar {

inline constexpr int LAYER_COUNT = 32;

/// A set of layers. Content writes a list of layer names, or `all`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    template <class... Ints>
    static constexpr LayerMask Of(Ints... layers) {
        return {(0u | ... | (1u << layers))};
    }
    constexpr bool Contains(int layer) const { return bits >> layer & 1; }
    void ReadFrom(const Value& value, const ReadContext& context);
};

/// The asset "Layers": the names that content may use for layers, tags and sorting layers.
struct LayerNames {
    static void Describe(Type<LayerNames>& type);

    Named<int> layers{{"Default", 0}};
    std::vector<std::string> tags;
    std::vector<std::string> sortingLayers{"Default"};  ///< back to front
};

class Layers : public Service<Layers> {
public:
    Layers();

    /// These throw on a name that is not listed.
    int Number(std::string_view name) const;
    int Read(const Value& name) const;
    int SortingRank(std::string_view sortingLayer) const;
    bool IsTag(std::string_view tag) const;

private:
    LayerNames names;
};

}  // namespace cinnabar

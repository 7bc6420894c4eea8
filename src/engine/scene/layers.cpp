/*
 * Translates the layer, tag and sorting layer names used in content into numbers, bit masks and
 * ranks, checked against the "Layers" asset.
 */
#include "engine/scene/layers.h"

#include "engine/scene/type.h"

#include <fmt/core.h>

#include <algorithm>

namespace cinnabar {

void LayerMask::ReadFrom(const Value& value, const ReadContext&) {
    *this = value.IsScalar() && value.AsString() == "all" ? All() : LayerMask{};
    // Bits are set here only for `all`; any other value is read as a list. Layers numbered 0 and 3
    // give 1 + 8 = 9.
    if (bits != 0) return;
    for (const Value& name : value.AsList()) bits |= Of(Layers::Get().Read(name)).bits;
}

void LayerNames::Describe(Type<LayerNames>& type) {
    type.Field("layers", &LayerNames::layers)
        .Field("tags", &LayerNames::tags)
        .Field("sortingLayers", &LayerNames::sortingLayers);
}

// Without the asset the built-in defaults apply. Numbers are checked because `LayerMask` shifts by
// them, which is undefined outside 0 to 31 for 32 bits.
Layers::Layers() {
    if (Assets::Exists<LayerNames>("Layers")) names = *Assets::Get<LayerNames>("Layers");
    for (const auto& [name, number] : names.layers) {
        if (number >= 0 && number < LAYER_COUNT) continue;
        throw ContentError(fmt::format("expected a number from 0 to 31 for the layer '{}'", name));
    }
}

int Layers::Number(std::string_view name) const {
    return Read(Value::Scalar(std::string(name)));
}

int Layers::Read(const Value& name) const {
    for (const auto& [known, number] : names.layers) {
        if (known == name.AsString()) return number;
    }
    name.Expected("the name of a layer");
}

// The rank is the position in the list, so 0 is furthest back.
int Layers::SortingRank(std::string_view sortingLayer) const {
    const auto found = std::ranges::find(names.sortingLayers, sortingLayer);
    if (found == names.sortingLayers.end())
        throw ContentError(fmt::format("unknown sorting layer '{}'", sortingLayer));
    return static_cast<int>(found - names.sortingLayers.begin());
}

// An empty tag counts as valid: the object simply has none.
bool Layers::IsTag(std::string_view tag) const {
    return tag.empty() || std::ranges::find(names.tags, tag) != names.tags.end();
}

}  // namespace cinnabar

/*
 * Does the work behind Shared that does not depend on its type: recognising `$name`, binding it
 * through the current TreeBuilder, checking kinds and reading content as a given kind.
 */
#include "engine/behaviour/shared.h"

#include "engine/behaviour/tree_builder.h"

#include <fmt/core.h>

namespace cinnabar {

bool detail::NamesVariable(const Value& value) {
    return value.IsScalar() && value.AsString().starts_with('$');
}

std::shared_ptr<TreeValue> detail::BindVariable(const Value& name) {
    return TreeBuilder::For(name).Bind(name);
}

void detail::RequireKind(std::string_view name, const TreeValue& variable, const TreeValue& sample) {
    // Indexed by the variant's index, so the order must be that of the alternatives in TreeValue.
    static constexpr std::array KINDS{"true or false", "a number", "a text",
                                      "a pair",        "a colour", "an object"};
    if (variable.index() == sample.index()) return;
    throw ContentError(
        fmt::format("'{}' holds {}, not {}", name, KINDS[variable.index()], KINDS[sample.index()]));
}

TreeValue detail::ReadLike(const TreeValue& sample, const Value& value, const ReadContext& context) {
    const auto read = [&]<class Kind>(const Kind&) -> TreeValue {
        if constexpr (std::is_same_v<Kind, double>) {
            return static_cast<double>(value.AsFloat());
        } else if constexpr (std::is_same_v<Kind, Ref<Object>>) {
            if (value.IsNothing()) return Kind();
            // An object may be written as a path or as a map with the path under `object`; the
            // filter accepts whatever object is found.
            return Kind(
                ResolvePath(value.IsMap() ? value["object"] : value, context, [](Object&) { return true; }));
        } else {
            return ReadAs<Kind>(value, context);
        }
    };
    // The sample's type picks the reader; its value is ignored.
    return std::visit(read, sample);
}

}  // namespace cinnabar

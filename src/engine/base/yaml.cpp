/*
 * Turns the nodes of yaml-cpp into `Value` trees. `ParseYaml` loads the documents of a text and
 * `Convert` descends through each, giving every part the line it came from. Faults in the syntax
 * and faults in the structure both leave as `ContentError`.
 */
#include "engine/base/value.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace cinnabar {
namespace {

/// Deeper than any real content; an alias that contains itself would go on for ever.
constexpr int MAX_DEPTH = 100;

Value Convert(const YAML::Node& node, const Origin& origin, int depth) {
    if (depth > MAX_DEPTH) origin.Fail("nested too deeply");
    // The marks of yaml-cpp count lines from 0, an `Origin` from 1.
    const auto originOf = [&](const YAML::Node& part) { return origin.AtLine(part.Mark().line + 1); };

    if (node.IsScalar()) return Value::Scalar(node.Scalar(), origin);
    if (node.IsSequence()) {
        std::vector<Value> items;
        for (const YAML::Node& item : node) items.push_back(Convert(item, originOf(item), depth + 1));
        return Value::List(std::move(items), origin);
    }
    // An entry left empty, such as "root:", ends here and becomes nothing, with its place kept.
    if (!node.IsMap()) return Value::Nothing(origin);

    std::vector<Value::Entry> entries;
    for (const auto& pair : node) {
        const Origin where = originOf(pair.first);
        if (!pair.first.IsScalar()) where.Fail("expected a name before the colon");
        const std::string& key = pair.first.Scalar();
        // Checked by hand so that a repeated name is an error at its second line, instead of one
        // entry hiding the other.
        if (std::ranges::count(entries, key, &Value::Entry::key) > 0) {
            where.Fail(fmt::format("'{}' stands twice in this map", key));
        }
        // The value takes the line of its key, even if it begins further down.
        entries.push_back({key, Convert(pair.second, where, depth + 1)});
    }
    return Value::Map(std::move(entries), origin);
}

}  // namespace

std::vector<Value> ParseYaml(const std::string& text, std::string file) {
    const Origin origin = Origin::In(std::move(file));
    try {
        std::vector<Value> documents;
        for (const YAML::Node& node : YAML::LoadAll(text)) {
            documents.push_back(Convert(node, origin.AtLine(node.Mark().line + 1), 0));
        }
        return documents;
    } catch (const YAML::Exception& error) {
        // Only errors of the library are translated. A `ContentError` from `Convert` is not one of
        // them and passes through with its own line.
        origin.AtLine(error.mark.line + 1).Fail(error.msg);
    }
}

}  // namespace cinnabar

/*
 * Rebuilds a TMX map, parsed by pugixml, as a tree of `Value`s in the form of a template. The
 * constructor parses the text; `Documents` then goes from the map through its object layers to
 * their objects, and lays the properties of each over its body. `With` returns a new value instead
 * of changing the one it is given, so its result has to be kept. Values carry the line of their
 * XML node, so that later errors can point into the map.
 */
#include "engine/level/map_importer.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>

namespace cinnabar {
namespace {

/// `map` with `value` at a path such as "RoomManager.roomType".
Value With(const Value& map, std::string_view path, const Value& value) {
    const std::size_t dot = path.find('.');
    const std::string key(path.substr(0, dot));
    std::vector<Value::Entry> entries(map.AsMap().begin(), map.AsMap().end());
    auto entry = std::ranges::find(entries, key, &Value::Entry::key);
    // A map that is missing on the way is created empty: "Span.size" on a body without `Span`
    // first adds `Span`, then sets `size` in it.
    if (entry == entries.end()) entry = entries.insert(entry, {key, Value::Map({}, value.Where())});
    entry->value = dot == path.npos ? value : With(entry->value, path.substr(dot + 1), value);
    return Value::Map(std::move(entries), map.Where());
}

// `ParseYaml` sees only the text of one property, so its lines are not those of the map file. Each
// part is built anew with the property's origin.
Value Relocated(const Value& value, const Origin& where) {
    if (value.IsScalar()) return Value::Scalar(value.AsString(), where);
    std::vector<Value> items;
    for (const Value& item : value.AsList()) items.push_back(Relocated(item, where));
    return Value::List(std::move(items), where);
}

Value Pair(Vec2 pair, const Origin& where) {
    // Scalars hold text; this format gives the shortest one that reads back as the same float.
    const auto number = [&](float part) { return Value::Scalar(fmt::format("{}", part), where); };
    return Value::List({number(pair.x), number(pair.y)}, where);
}

class Importer {
public:
    Importer(const std::string& text, std::string file) : origin(Origin::In(std::move(file))) {
        // Collected before parsing, since a parse error already needs them to name its line.
        for (auto at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) lineEnds.push_back(at);
        if (const auto parsed = document.load_string(text.c_str()); !parsed)
            At(parsed.offset).Fail(parsed.description());
        map = document.child("map");
    }

    std::vector<Value> Documents() const {
        Value root = WithProperties(Value::Map({}, At(map)), map);
        // Asked after the properties are applied, because `extends` is itself one of them.
        if (!root.Find("extends")) return {};
        // Set after the map's properties, so the file itself wins over a property of that name.
        root = With(root, "Tiles.map", Value::Scalar(*origin.file, At(map)));
        for (const pugi::xml_node layer : map.children("objectgroup"))
            root = With(root, std::string("children.") + layer.attribute("name").value(), Layer(layer));
        return {root};
    }

private:
    Origin At(std::ptrdiff_t offset) const {
        return origin.AtLine(1 + (std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()));
    }
    Origin At(pugi::xml_node node) const { return At(node.offset_debug()); }

    /// 0 when the attribute is missing, as the editor leaves out what is 0.
    float Number(pugi::xml_node node, const char* name) const {
        const char* text = node.attribute(name).value();
        if (!*text) return 0;
        char* end = nullptr;
        const float number = std::strtof(text, &end);
        // Anything left over after the number, such as the "px" in "12px", is an error.
        if (*end) At(node).Fail(fmt::format("expected a number for {}, found '{}'", name, text));
        return number;
    }

    Vec2 InCells(pugi::xml_node node, const char* x, const char* y) const {
        const Vec2 cell(Number(map, "tilewidth"), Number(map, "tileheight"));
        // Checked here because both values are divisors below.
        if (cell.x <= 0 || cell.y <= 0) At(map).Fail("expected a tilewidth and a tileheight");
        return Vec2(Number(node, x), Number(node, y)) / cell;
    }

    Value WithProperties(Value body, pugi::xml_node node) const {
        for (const pugi::xml_node property : node.child("properties").children("property")) {
            const std::string name = property.attribute("name").value(),
                              text = property.attribute("value").value();
            // Text that begins with a bracket is read as a YAML list; all else stays a plain
            // scalar.
            const Value value = text.starts_with('[')
                                    ? Relocated(ParseYaml(text, *origin.file).at(0), At(property))
                                    : Value::Scalar(text, At(property));
            body = With(body, name == "Integer" ? "LevelFields.Integer" : name, value);
        }
        return body;
    }

    Value Layer(pugi::xml_node layer) const {
        std::vector<Value::Entry> children;
        for (const pugi::xml_node object : layer.children("object")) {
            // Some versions of the editor write the type as "class".
            const std::string type = object.attribute("type").as_string(object.attribute("class").value());
            if (type.empty()) At(object).Fail("expected a type that names a template");
            const std::string name = object.attribute("name").as_string(type.c_str());
            // The running number keeps objects of one name apart: a third object named "Torch"
            // becomes "Torch#2".
            children.push_back({fmt::format("{}#{}", name, children.size()), Entity(object, type)});
        }
        return WithProperties(
            Value::Map({{"children", Value::Map(std::move(children), At(layer))}}, At(layer)), layer);
    }

    Value Entity(pugi::xml_node object, const std::string& type) const {
        const Origin where = At(object);
        const Vec2 fromTop = InCells(object, "x", "y"), size = InCells(object, "width", "height");
        // TMX counts y downwards from the top, the world upwards. On a map 20 cells high, a
        // rectangle of 4 by 2 cells at (3, 5) first gets (3, 15), then moves to (3.5, 13.5), the
        // middle of its lower left cell.
        Vec2 position(fromTop.x, Number(map, "height") - fromTop.y);
        Value body = Value::Map({{"extends", Value::Scalar(type, where)}}, where);
        if (size != Vec2{}) {
            // A rectangle stands in the middle of its lower left cell.
            position += Vec2(0.5f, 0.5f - size.y);
            body = With(body, "Span.size", Pair(size, where));
        }
        // Properties come last, so an object's own may replace the position or the size worked out
        // here.
        return WithProperties(With(body, "position", Pair(position, where)), object);
    }

    Origin origin;
    std::vector<std::ptrdiff_t> lineEnds;
    pugi::xml_document document;
    pugi::xml_node map;
};

}  // namespace

std::vector<Value> ImportMap(const std::string& text, std::string file) {
    return Importer(text, std::move(file)).Documents();
}

}  // namespace cinnabar

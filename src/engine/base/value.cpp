/*
 * Holds parsed content as shared, constant nodes and turns them into the types that callers ask
 * for. The factories build a node once, and the questions and conversions read it through `Data`,
 * which also serves a value without a node. A conversion that does not fit goes through `Expected`
 * and `Fail` to the value's `Origin`, which throws a `ContentError` with the file and line if it
 * has them.
 */
#include "engine/base/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace cinnabar {
namespace {

enum class Kind { Nothing, Scalar, List, Map };

// Succeeds only when the whole text is a number that fits the type: for an int, "12" passes, while
// "12px", "1.5" and an empty text do not.
template <class Number, class... Base>
std::optional<Number> Parse(std::string_view text, Base... base) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

// Only the members that belong to the kind are filled. The others stay empty, and several
// conversions rely on that instead of checking the kind first.
struct Value::Node {
    Kind kind = Kind::Nothing;
    Origin origin{};
    std::string text{};
    std::optional<float> number{};
    std::vector<Value> items{};
    std::vector<Entry> entries{};
};

Origin Origin::In(std::string file, int line) {
    return {std::make_shared<const std::string>(std::move(file)), line};
}

void Origin::Fail(std::string_view problem) const {
    // Without a file there is no position to give, and `located` stays false, so whoever catches
    // the error can tell that the place is still unknown.
    if (!file) throw ContentError(std::string(problem));
    throw ContentError(fmt::format("{}:{}: {}", *file, line, problem), true);
}

Value Value::Nothing(Origin origin) {
    Value value;
    value.node = std::make_shared<Node>(Node{.origin = std::move(origin)});
    return value;
}

Value Value::Scalar(std::string text, Origin origin) {
    auto number = Parse<float>(text);
    // The parser also accepts "inf" and "nan". They remain scalars with their text, but do not
    // count as numbers.
    if (number && !std::isfinite(*number)) number.reset();
    Value value;
    value.node = std::make_shared<Node>(Node{Kind::Scalar, std::move(origin), std::move(text), number});
    return value;
}

Value Value::List(std::vector<Value> items, Origin origin) {
    Value value;
    value.node = std::make_shared<Node>(
        Node{.kind = Kind::List, .origin = std::move(origin), .items = std::move(items)});
    return value;
}

Value Value::Map(std::vector<Entry> entries, Origin origin) {
    Value value;
    value.node = std::make_shared<Node>(
        Node{.kind = Kind::Map, .origin = std::move(origin), .entries = std::move(entries)});
    return value;
}

const Value::Node& Value::Data() const {
    // One empty node stands in for every value without one, so the references handed out from it
    // stay valid.
    static const Node nothing;
    return node ? *node : nothing;
}

bool Value::IsNothing() const {
    return Data().kind == Kind::Nothing;
}

bool Value::IsScalar() const {
    return Data().kind == Kind::Scalar;
}

bool Value::IsNumber() const {
    return Data().number.has_value();
}

bool Value::IsList() const {
    return Data().kind == Kind::List;
}

bool Value::IsMap() const {
    return Data().kind == Kind::Map;
}

bool Value::AsBool() const {
    // What is not a scalar has an empty text and so fails here too.
    if (Data().text != "true" && Data().text != "false") Expected("true or false");
    return Data().text == "true";
}

int Value::AsInt() const {
    // Parsed from the text rather than taken from the stored float, which cannot hold every large
    // int exactly. "3.0" is refused.
    const auto number = Parse<int>(Data().text);
    if (!number) Expected("a whole number");
    return *number;
}

float Value::AsFloat() const {
    if (!IsNumber()) Expected("a number");
    return *Data().number;
}

const std::string& Value::AsString() const {
    if (!IsScalar()) Expected("a text");
    return Data().text;
}

Vec2 Value::AsVec2() const {
    const auto& items = Data().items;
    if (items.size() != 2) Expected("[x, y]");
    return {items[0].AsFloat(), items[1].AsFloat()};
}

Color Value::AsColor() const {
    // The size alone decides, since only a list has items; without a fourth number the colour is
    // opaque.
    if (const auto& items = Data().items; items.size() == 3 || items.size() == 4) {
        const float alpha = items.size() == 4 ? items[3].AsFloat() : 1;
        return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), alpha};
    }
    if (const std::string_view text = Data().text; text.starts_with('#')) {
        const auto bits = Parse<unsigned>(text.substr(1), 16);
        if (bits && text.size() == 7) return Color::FromHex(*bits);
        // The lowest byte is the opacity: "#ff800040" gives the colour ff8000 with an alpha of 64
        // / 255, about 0.25. The length check refuses short forms such as "#fff".
        if (bits && text.size() == 9) return Color::FromHex(*bits >> 8).WithAlpha((*bits & 255) / 255.f);
    }
    Expected("a colour: \"#rrggbb\" or \"#rrggbbaa\" in quotes, or [r, g, b, a]");
}

std::span<const Value> Value::AsList() const {
    if (!IsList() && !IsNothing()) Expected("a list");
    return Data().items;
}

std::span<const Value::Entry> Value::AsMap() const {
    if (!IsMap() && !IsNothing()) Expected("a map");
    return Data().entries;
}

const Value* Value::Find(std::string_view key) const {
    for (const Entry& entry : AsMap()) {
        // The pointer leads into the shared node, so it holds only as long as some copy of this
        // value lives.
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    const Value* found = Find(key);
    if (!found) Fail(fmt::format("expected an entry '{}'", key));
    return *found;
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : AsMap()) {
        if (std::ranges::find(keys, key) != keys.end()) continue;
        // Reported through the entry's value, so that the message names the line of that entry and
        // not the start of the map.
        value.Fail(fmt::format("unknown entry '{}'; expected one of {}", key, fmt::join(keys, ", ")));
    }
}

const Origin& Value::Where() const {
    return Data().origin;
}

void Value::Expected(std::string_view what) const {
    const std::string found = IsScalar() ? fmt::format("'{}'", Data().text)
                              : IsList() ? fmt::format("a list of {}", Data().items.size())
                              : IsMap()  ? "a map"
                                         : "nothing";
    Fail(fmt::format("expected {}, found {}", what, found));
}

}  // namespace cinnabar

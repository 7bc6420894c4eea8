#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cinnabar {

/// Content that is not as expected. The message starts with the file and line when they are known.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message, bool located = false)
        : std::runtime_error(message), located(located) {}

    bool located;
};

/// Where a value was written: a path below the content folder, and a line counted from 1.
struct Origin {
    std::shared_ptr<const std::string> file;
    int line = 0;

    static Origin In(std::string file, int line = 1);
    Origin AtLine(int otherLine) const { return {file, otherLine}; }
    [[noreturn]] void Fail(std::string_view problem) const;
};

/// A piece of parsed content: nothing, a scalar, a list or a map in written order. Immutable and cheap to
/// copy. Asking it for what it is not throws a `ContentError` that says what was expected.
class Value {
public:
    struct Entry;

    Value() = default;
    static Value Nothing(Origin origin);
    static Value Scalar(std::string text, Origin origin = {});
    static Value List(std::vector<Value> items, Origin origin = {});
    static Value Map(std::vector<Entry> entries, Origin origin = {});

    bool IsNothing() const;
    bool IsScalar() const;
    bool IsNumber() const;
    bool IsList() const;
    bool IsMap() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsString() const;
    Vec2 AsVec2() const;
    Color AsColor() const;
    /// Nothing counts as an empty list, and as an empty map.
    std::span<const Value> AsList() const;
    std::span<const Entry> AsMap() const;

    /// The entry of a map, or null.
    const Value* Find(std::string_view key) const;
    /// The entry of a map that must be there.
    const Value& operator[](std::string_view key) const;
    /// Fails on the first entry of a map that is not one of `keys`.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    const Origin& Where() const;
    [[noreturn]] void Fail(std::string_view problem) const { Where().Fail(problem); }
    /// Fails with "expected ..., found ...".
    [[noreturn]] void Expected(std::string_view what) const;
    /// The same for all copies of one value.
    const void* Identity() const { return node.get(); }

private:
    struct Node;
    const Node& Data() const;

    std::shared_ptr<const Node> node;
};

struct Value::Entry {
    std::string key;
    Value value;
};

/// The documents of a YAML text; `file` is only used to say where things stand.
std::vector<Value> ParseYaml(const std::string& text, std::string file);

}  // namespace cinnabar

/*
 * Compiles conditions from content into functions once, so that Holds has no text to parse.
 * ReadTest turns a map into a task to try, and text into a flag or a comparison, split at white
 * space. Variables are captured by shared pointer, so each test sees their present values.
 */
#include "engine/behaviour/tree_condition.h"

#include <algorithm>
#include <sstream>

namespace cinnabar {
namespace {

enum class Relation { Equal, Unequal, Less, AtMost, Greater, AtLeast };

// In the order of Relation: index 3 is AtMost, "<=".
constexpr auto NamesOf(Relation) {
    return std::array{"==", "!=", "<", "<=", ">", ">="};
}

// The ordering relations need numbers, as std::get throws on another kind. ReadTest makes sure of
// that for the left side, and ReadOperand gives the right side the same kind.
bool Compare(const TreeValue& left, Relation relation, const TreeValue& right) {
    switch (relation) {
        case Relation::Equal: return left == right;
        case Relation::Unequal: return left != right;
        case Relation::Less: return std::get<double>(left) < std::get<double>(right);
        case Relation::AtMost: return std::get<double>(left) <= std::get<double>(right);
        case Relation::Greater: return std::get<double>(left) > std::get<double>(right);
        case Relation::AtLeast: return std::get<double>(left) >= std::get<double>(right);
    }
    return false;
}

// Spaces are needed around a relation: `$distance<3` is one word and would be taken for a flag's
// name.
std::vector<Value> WordsOf(const Value& text) {
    std::vector<Value> words;
    std::istringstream stream(text.AsString());
    for (std::string word; stream >> word;) words.push_back(Value::Scalar(word, text.Where()));
    return words;
}

std::function<bool()> ReadTest(const Value& value, const ReadContext& context) {
    if (value.IsMap()) {
        // std::function needs a copyable target, and a Branch owns its task uniquely, hence the
        // shared pointer.
        const auto branch = std::make_shared<Branch>(ReadAs<Branch>(value, context));
        return [branch] {
            const Status status = branch->Tick();
            // A task still running counts as not holding. Stopping it here makes the next test
            // start it afresh.
            branch->Stop();
            return status == Status::Success;
        };
    }

    const std::vector<Value> words = WordsOf(value);
    const bool negated = words.size() == 2 && words[0].AsString() == "not";
    if (negated || words.size() == 1) {
        const Shared<bool> flag(words.back().AsString(), detail::BindVariable(words.back()));
        // For `not $isDead` the flag true gives true != true, so the test fails.
        return [flag, negated] { return flag.Get() != negated; };
    }

    if (words.size() != 3) value.Expected("a condition such as '$isDead', 'not $isDead' or '$distance < 3'");
    const auto left = detail::BindVariable(words[0]);
    const auto relation = ReadAs<Relation>(words[1]);
    // Equality works for all kinds; the others need a number.
    if (relation != Relation::Equal && relation != Relation::Unequal)
        detail::RequireKind(words[0].AsString(), *left, 0.0);
    return [left, relation, right = ReadOperand(*left, words[2], context)] {
        return Compare(*left, relation, *right);
    };
}

}  // namespace

void TreeCondition::ReadFrom(const Value& value, const ReadContext& context) {
    for (const Value& test : value.IsList() ? value.AsList() : std::span(&value, 1))
        tests.push_back(ReadTest(test, context));
}

bool TreeCondition::Holds() const {
    // Stops at the first test that fails, so tasks listed after it are not run.
    return std::ranges::all_of(tests, [](const auto& test) { return test(); });
}

std::shared_ptr<const TreeValue> ReadOperand(const TreeValue& sample, const Value& value,
                                             const ReadContext& context) {
    if (!detail::NamesVariable(value))
        return std::make_shared<TreeValue>(detail::ReadLike(sample, value, context));
    const auto variable = detail::BindVariable(value);
    detail::RequireKind(value.AsString(), *variable, sample);
    return variable;
}

}  // namespace cinnabar

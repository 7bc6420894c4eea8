#pragma once

#include "engine/behaviour/task.h"

namespace cinnabar {

/// `$flag`, `not $flag`, a comparison such as `$distance < 3` or `$move == $lastMove`, a task that must
/// succeed at once, or a list of these that must all hold.
class TreeCondition {
public:
    void ReadFrom(const Value& value, const ReadContext& context);

    bool IsGiven() const { return !tests.empty(); }
    bool Holds() const;

private:
    std::vector<std::function<bool()>> tests;
};

/// The variable that `value` names, or a constant; either way of the same kind as `sample`.
std::shared_ptr<const TreeValue> ReadOperand(const TreeValue& sample, const Value& value,
                                             const ReadContext& context);

}  // namespace cinnabar

#pragma once

#include "engine/behaviour/behavior_tree.h"

namespace cinnabar {

/// Makes one component's variables and tasks. While it lives, the fields being read find it through `For`.
class TreeBuilder {
public:
    explicit TreeBuilder(BehaviorTree& tree);
    TreeBuilder(const TreeBuilder&) = delete;
    ~TreeBuilder();
    /// Fails at `value` when it does not stand in a tree.
    static TreeBuilder& For(const Value& value);

    /// Declares the source's variables that the tree does not have yet, and reads its root into `branch`.
    void Build(const TreeSource& source, Branch& branch);
    /// Logs a fault and returns null, so that the rest of the tree is still checked.
    std::unique_ptr<Task> Make(const Value& node);
    std::shared_ptr<TreeValue> Bind(const Value& name) const;

private:
    void Declare(const std::string& name, const Value& first);
    std::unique_ptr<Task> Create(const std::string& name, const Value& body);

    BehaviorTree& tree;
    TreeBuilder* outer;
    /// The tree and the subtrees that the task being read lies within.
    std::vector<const TreeSource*> sources;
};

}  // namespace cinnabar

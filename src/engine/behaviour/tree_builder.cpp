/*
 * Turns the content of a behaviour tree into tasks and variables. Build declares the variables
 * first and then reads the root; reading a Branch field calls back into Make through For, so the
 * tasks are built by recursion. The builder at work is found through one file-wide pointer, which
 * is how fields deep in the content reach their tree. Faults are caught for each variable and each
 * task, so one does not keep the rest from being read.
 */
#include "engine/behaviour/tree_builder.h"

#include "engine/scene/world.h"

#include <fmt/core.h>

#include <algorithm>

namespace cinnabar {
namespace {

TreeBuilder* current = nullptr;

/// A variable's kind shows in how its first value is written.
TreeValue KindOf(const Value& first) {
    if (first.IsNothing()) return Ref<Object>();
    if (first.IsMap()) return Ref<Object>();
    // A list of two is a pair, as in [1, 2]; one of another length is taken for a colour.
    if (first.IsList()) return first.AsList().size() == 2 ? TreeValue(Vec2()) : TreeValue(Color());
    if (first.IsNumber()) return 0.0;
    const std::string& text = first.AsString();
    if (text == "true" || text == "false") return false;
    return text.starts_with('#') ? TreeValue(Color()) : TreeValue(std::string());
}

/// Whether a task's body is only the value of its first field, as in `Wait: 1`, `Invert: {If: $a}` and
/// `Set: {$a: 1}`.
bool IsShortForm(const TypeInfo& type, const Value& body) {
    if (type.fields.empty()) return false;
    if (body.IsNothing()) return false;
    if (!body.IsMap()) return true;
    if (body.AsMap().empty()) return false;
    const std::string& key = body.AsMap().front().key;
    // `Invert: {If: $a}` is short, as `If` is no field of Invert but names a type, while `Invert:
    // {do: ...}` names a field and is read as written. A key that is neither stays in the long
    // form too.
    return !type.FindField(key) && (key.starts_with('$') || World::Current().Types().Find(key));
}

}  // namespace

// Builders nest like a stack: each remembers the one before it and puts it back when destroyed, so
// they must end in the reverse order of their making.
TreeBuilder::TreeBuilder(BehaviorTree& tree) : tree(tree), outer(current) {
    current = this;
}

TreeBuilder::~TreeBuilder() {
    current = outer;
}

TreeBuilder& TreeBuilder::For(const Value& value) {
    if (!current) value.Fail("this can only stand in a behaviour tree");
    return *current;
}

void TreeBuilder::Build(const TreeSource& source, Branch& branch) {
    // `sources` holds just the chain of trees around this point. One subtree may thus be used
    // twice side by side, but not within itself, which would recurse without end.
    if (std::ranges::count(sources, &source) > 0) throw ContentError("this tree contains itself");
    for (const Value::Entry& entry : source.variables.AsMap()) {
        // A subtree shares a variable that the outer tree has already declared under the same
        // name, and its own first value is then not used.
        if (!tree.Has(entry.key)) Guarded(tree, [&] { Declare(entry.key, entry.value); });
    }
    sources.push_back(&source);
    branch.ReadFrom(source.root, {tree.Owner()});
    sources.pop_back();
}

std::unique_ptr<Task> TreeBuilder::Make(const Value& node) {
    std::unique_ptr<Task> task;
    Guarded(tree, [&] {
        if (!node.IsScalar() && (!node.IsMap() || node.AsMap().size() != 1)) node.Expected("one task");
        try {
            task = node.IsScalar() ? Create(node.AsString(), Value::Nothing(node.Where()))
                                   : Create(node.AsMap().front().key, node.AsMap().front().value);
        } catch (const ContentError& error) {
            // An error that already knows its place is passed on; another gets the place of this
            // node.
            if (error.located) throw;
            node.Fail(error.what());
        }
    });
    return task;
}

std::shared_ptr<TreeValue> TreeBuilder::Bind(const Value& name) const {
    if (!detail::NamesVariable(name)) name.Expected("a variable such as $isDead");
    const std::string bare = name.AsString().substr(1);
    if (!tree.Has(bare)) name.Fail(fmt::format("the tree has no variable '{}'", bare));
    return tree.Lookup(bare);
}

void TreeBuilder::Declare(const std::string& name, const Value& first) {
    // The kind comes from the declared value even when an override supplies the content. The
    // variable is in the tree before that content is read, so if reading throws, tasks can still
    // bind to it.
    const auto variable = tree.variables[name] = std::make_shared<TreeValue>(KindOf(first));
    const Value* given = tree.overrides.Find(name);
    *variable = detail::ReadLike(*variable, given ? *given : first, {tree.Owner()});
}

std::unique_ptr<Task> TreeBuilder::Create(const std::string& name, const Value& body) {
    const Registry& types = World::Current().Types();
    const TypeInfo* type = types.Find(name);
    if (!type) throw ContentError(fmt::format("unknown task '{}'", name));
    const Value fields =
        IsShortForm(*type, body) ? Value::Map({{type->fields.front().name, body}}, body.Where()) : body;

    // Reading the fields makes the child tasks, so they are complete before this task has its tree
    // and label.
    auto task = types.Create<Task>(name, fields, {tree.Owner()});
    task->tree = &tree;
    task->label = name;
    const Value* first = type->fields.empty() ? nullptr : fields.Find(type->fields.front().name);
    // `Wait: 1` is labelled "Wait 1". A scalar in a Branch field is the name of a child task and
    // is left out.
    if (first && first->IsScalar() && *type->fields.front().type != typeid(Branch))
        task->label += " " + first->AsString();
    task->OnLoaded();
    return task;
}

}  // namespace cinnabar

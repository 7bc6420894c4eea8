/*
 * Parses calls written in content, binds them to a target and a method, and invokes them later.
 * CallText splits the text; Call::ReadFrom resolves the pieces while content loads, so wrong names
 * and arguments fail there and not in play. EventList runs its calls in order.
 */
#include "engine/scene/event_list.h"

#include "engine/scene/content_check.h"
#include "engine/scene/world.h"

#include <fmt/core.h>

#include <algorithm>

namespace cinnabar {
namespace {

/// The pieces of `path/Type.Method(first, second)`.
struct CallText {
    // "Door/Animator.Play(Open, 2)" gives the path "Door/", the type "Animator", the method "Play"
    // and the arguments "Open" and "2". The pieces are views into the value's text, so they must
    // not outlive it; the arguments are copies.
    explicit CallText(const Value& value) {
        const std::string_view text = value.AsString();
        const std::size_t open = std::min(text.find('('), text.size());
        // Searches only before the parenthesis, so that the dot in an argument such as 0.5 is not
        // taken for the one before the method.
        const std::size_t dot = text.substr(0, open).rfind('.');
        if (dot == text.npos || (open < text.size() && !text.ends_with(')'))) {
            value.Expected("a call such as 'Animator.Play(Open)'");
        }
        anywhere = text.starts_with('@');
        // Without a slash, npos + 1 wraps to 0 and the path is empty.
        const std::size_t typeStart = anywhere ? 1 : text.rfind('/', dot) + 1;
        path = text.substr(0, typeStart);
        type = text.substr(typeStart, dot - typeStart);
        method = text.substr(dot + 1, open - dot - 1);

        // For "()" the start is already at the closing parenthesis, so there are no arguments.
        // Spaces before an argument are dropped, those after it kept.
        for (std::size_t start = open + 1; start + 1 < text.size();) {
            start = text.find_first_not_of(' ', start);
            const std::size_t end = std::min(text.find(',', start), text.size() - 1);
            arguments.push_back(Value::Scalar(std::string(text.substr(start, end - start)), value.Where()));
            start = end + 1;
        }
    }

    bool anywhere;
    std::string_view path, type, method;
    std::vector<Value> arguments;
};

}  // namespace

Call::Call(Component& component, std::string_view method) : target(component) {
    const MethodInfo* info = component.Description().FindMethod(method);
    if (!info || info->arity != 0) {
        // There is no content value to point at here, so the error carries no place of its own.
        throw ContentError(fmt::format("{} has no method '{}' without arguments", component.Path(), method));
    }
    invoke = info->bind({}, {});
}

void Call::ReadFrom(const Value& value, const ReadContext& context) {
    const CallText text(value);
    const TypeInfo* type =
        text.type == "GameObject" ? &TypeOf<GameObject>() : World::Current().Types().Find(text.type);
    if (!type) value.Fail(fmt::format("unknown component '{}'", text.type));
    ContentCheck::Used(text.type);

    Ref<GameObject> object;
    if (text.anywhere) {
        // `target` stays empty; the component is looked up anew at each call.
        anyOfType = type;
    } else {
        if (context.owner) object = context.owner->Find(text.path);
        if (!object) value.Fail(fmt::format("there is no object at '{}'", text.path));
        // Stands for a GameObject method; for a component type it is replaced below by the first
        // component that is an instance, derived types included.
        target = object;
        if (type->isComponent) {
            const auto components = object->Components();
            const auto found =
                std::ranges::find_if(components, [&](Component* c) { return type->isInstance(*c); });
            if (found == components.end())
                value.Fail(fmt::format("expected a {} on {}", text.type, object->Path()));
            target = *found;
        }
    }

    const MethodInfo* method = type->FindMethod(text.method);
    if (!method) value.Fail(fmt::format("{} has no method '{}'", text.type, text.method));
    if (method->arity != text.arguments.size()) value.Expected(fmt::format("{} argument(s)", method->arity));
    invoke = method->bind(text.arguments, context);
    // After '@' the object is empty, so the word is looked up at once; otherwise the check waits
    // until the object's fields are read.
    if (method->arity > 0) ContentCheck::Word(method->vocabulary, text.arguments.front(), object);
}

void Call::operator()() const {
    Object* object = anyOfType ? World::Current().FindComponent(*anyOfType) : target.Get();
    // Does nothing when the target is gone or none is found. The guard keeps a failing call from
    // stopping the later ones in an EventList.
    if (object && invoke) Guarded(*object, [&] { invoke(*object); });
}

void EventList::ReadFrom(const Value& value, const ReadContext& context) {
    // Accepts a single call written as plain text as well as a list.
    calls = value.IsScalar() ? std::vector{ReadAs<Call>(value, context)}
                             : ReadAs<std::vector<Call>>(value, context);
}

void EventList::Invoke() const {
    for (const Call& call : calls) call();
}

}  // namespace cinnabar

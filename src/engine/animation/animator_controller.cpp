/*
 * Reads animator controllers from content and turns down broken ones while loading. Parameters and
 * states are read first, and then the names in `next` and in transitions are checked against the
 * complete lists. `Animator` builds on this when it looks up a transition's target and parameters
 * without testing the result. A state's position in the list serves as its index there, and the
 * first state is the one that plays at the start.
 */
#include "engine/animation/animator_controller.h"

#include "engine/scene/type.h"

#include <algorithm>
#include <sstream>

namespace cinnabar {

void AnimatorCondition::ReadFrom(const Value& value, const ReadContext&) {
    std::istringstream words(value.AsString());
    words >> parameter;
    if (parameter.starts_with('!')) {
        parameter.erase(0, 1);
        test = '!';
    } else if (words >> test && ((test != '<' && test != '>') || !(words >> threshold))) {
        // Reached when a second word is neither `<` nor `>`, or no number follows it. A name alone
        // ends the condition of the `if` early and leaves `test` as it was.
        value.Expected("a condition such as 'Grounded', '!Grounded' or 'Speed > 0.1'");
    }
}

// Switches and triggers are numbers as well, with 0 for off. Both comparisons are strict: a value
// equal to the threshold fulfils neither `<` nor `>`.
bool AnimatorCondition::Holds(float parameterValue) const {
    switch (test) {
        case '<': return parameterValue < threshold;
        case '>': return parameterValue > threshold;
        case '!': return parameterValue == 0;
        default: return parameterValue != 0;
    }
}

void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
    type.Field("to", &AnimatorTransition::to).Field("when", &AnimatorTransition::when);
}

void AnimatorState::Describe(Type<AnimatorState>& type) {
    type.Field("frames", &AnimatorState::frames)
        .Field("fps", &AnimatorState::fps)
        .Field("length", &AnimatorState::length)
        .Field("loop", &AnimatorState::loop)
        .Field("next", &AnimatorState::next)
        .Field("events", &AnimatorState::events)
        .Field("tracks", &AnimatorState::tracks)
        .Field("transitions", &AnimatorState::transitions)
        .Field("behaviours", &AnimatorState::behaviours);
}

void AnimatorController::ReadFrom(const Value& value, const ReadContext& context) {
    // A controller that extends another takes over its states and parameters whole and may replace
    // just the sheet, so it returns before the checks below.
    if (const Value* base = value.Find("extends")) {
        value.AllowOnly({"extends", "sheet"});
        *this = *Assets::From<AnimatorController>(*base);
        return Read(value["sheet"], sheet, context);
    }
    value.AllowOnly({"sheet", "parameters", "states"});
    if (const Value* given = value.Find("sheet")) Read(*given, sheet, context);
    if (const Value* given = value.Find("parameters")) {
        for (const auto& [name, first] : given->AsMap()) {
            const bool isTrigger = first.AsString() == "trigger";
            // `trigger` starts at 0 and is marked for resetting after use; a number such as 1.5 is
            // kept, and `true` becomes 1.
            parameters.push_back({name,
                                  isTrigger          ? 0
                                  : first.IsNumber() ? first.AsFloat()
                                                     : first.AsBool(),
                                  isTrigger});
        }
    }
    Read(value["states"], states, context);
    if (states.empty()) value["states"].Expected("at least one state");

    // Runs only once all states are read, so that a state can name one that is written after it.
    for (const auto& [name, state] : states) {
        const Value& written = value["states"][name];
        // `Animator::StateLength` divides by `fps`. A missing length passes as 1, since the
        // animator then takes it from the frames.
        if (state.fps <= 0 || state.length.value_or(1) <= 0)
            written.Fail("expected 'fps' and 'length' above zero");
        if (!state.next.empty() && Find(state.next) < 0) written["next"].Expected("the name of a state");
        for (const AnimatorTransition& transition : state.transitions) {
            if (Find(transition.to) < 0) written["transitions"].Fail("unknown state '" + transition.to + "'");
            for (const AnimatorCondition& condition : transition.when) {
                if (std::ranges::count(parameters, condition.parameter, &Parameter::name) > 0) continue;
                written["transitions"].Fail("unknown parameter '" + condition.parameter + "'");
            }
        }
    }
}

// Gives -1 for an unknown name. `Animator` uses the index for its `clips` too, which have one
// place per state in the same order.
int AnimatorController::Find(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &std::pair<std::string, AnimatorState>::first);
    return found != states.end() ? static_cast<int>(found - states.begin()) : -1;
}

}  // namespace cinnabar

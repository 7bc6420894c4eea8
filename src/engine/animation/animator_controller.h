#pragma once

#include "engine/render/sprite.h"

namespace cinnabar {

/// A test of one parameter: "Grounded", "!Grounded", "Speed > 0.1" or "Speed < 0".
struct AnimatorCondition {
    void ReadFrom(const Value& value, const ReadContext& context);
    bool Holds(float parameterValue) const;

    std::string parameter;
    char test = '?';
    float threshold = 0;
};

struct AnimatorTransition {
    static void Describe(Type<AnimatorTransition>& type);

    std::string to;
    std::vector<AnimatorCondition> when;
};

/// A clip and the ways out of it. All its times are frame numbers, counted from 0.
struct AnimatorState {
    static void Describe(Type<AnimatorState>& type);

    /// A clip of the sheet, or a list of clips and single frames; "windup_2*3" shows one three times as long.
    Value frames;
    float fps = 12;
    /// By default the number of frames, or 1.
    std::optional<float> length;
    bool loop = false;
    /// The state that follows when this one has played.
    std::string next;
    /// Calls by frame.
    Value events;
    /// Keys by frame for "path/Component.field", or for a GameObject's active, position, rotation or scale.
    /// Numbers, pairs and colours glide from key to key. Leaving the state puts back what was there before.
    Value tracks;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::string> behaviours;
};

/// The states of an animator; the first is where it starts.
struct AnimatorController {
    void ReadFrom(const Value& value, const ReadContext& context);
    /// The state's number, or -1.
    int Find(std::string_view state) const;

    struct Parameter {
        std::string name;
        float value;
        bool isTrigger;
    };

    Asset<SpriteSheet> sheet;
    /// Content gives each a first value: true, false, a number, or `trigger`.
    std::vector<Parameter> parameters;
    Named<AnimatorState> states;
};

}  // namespace cinnabar

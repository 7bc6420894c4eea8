#pragma once

#include "engine/scene/read.h"

namespace cinnabar {

/// One property that a clip drives, bound to its object.
class Track {
public:
    /// `target` is "path/Component.field"; `keys` maps frames to values.
    static std::unique_ptr<Track> Bind(const std::string& target, const Value& keys, GameObject& owner);
    virtual ~Track() = default;

    virtual void Remember() = 0;
    virtual void Apply(float frame) = 0;
    /// Puts back what `Remember` saw.
    virtual void Restore() = 0;
};

/// The frame that a key of `events` or of a track names.
float FrameOf(const Value::Entry& entry);

}  // namespace cinnabar

#pragma once

#include "engine/scene/read.h"

#include <map>

namespace cinnabar::bake {

/// How a part stands in one frame: pixels with y down, degrees clockwise.
struct PartPose {
    static void Describe(Type<PartPose>& type);

    Vec2 shift{};
    float turn = 0;
    Vec2 scale{1, 1};
    float opacity = 1;
    std::optional<bool> show;
};

struct Part {
    static void Describe(Type<Part>& type);

    std::optional<Vec2> pivot;
    std::string parent;
    bool hidden = false;
    /// Not drawn: it cuts its shape out of the parts behind it and out of the outline.
    bool mask = false;
};

struct Frame {
    void ReadFrom(const Value& value, const ReadContext& context);
    PartPose Of(const std::string& part) const;

    std::map<std::string, PartPose> poses;
    std::optional<std::vector<std::string>> only;
    Value written;
};

/// A pose file; docs/art.md explains its entries.
struct Poses {
    static void Describe(Type<Poses>& type);
    Part Of(const std::string& part) const;

    std::optional<Vec2> size, pivot;
    Vec2 offset{};
    bool snap = true, shade = true, outline = true, cells = false;
    std::vector<int> border;
    std::string key;
    std::vector<std::string> labels;
    Named<Part> parts;
    Named<std::vector<Frame>> clips;
};

}  // namespace cinnabar::bake

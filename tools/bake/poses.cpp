/*
 * Maps the entries of a pose file onto its structs and looks parts up by name. A frame has part
 * names for keys instead of fixed fields, so it reads itself. Parts that the file leaves out get
 * defaults, which spares the painter special cases.
 */
#include "bake/poses.h"

#include "engine/scene/type.h"

namespace cinnabar::bake {

void PartPose::Describe(Type<PartPose>& type) {
    type.Field("shift", &PartPose::shift)
        .Field("turn", &PartPose::turn)
        .Field("scale", &PartPose::scale)
        .Field("opacity", &PartPose::opacity)
        .Field("show", &PartPose::show);
}

void Part::Describe(Type<Part>& type) {
    type.Field("pivot", &Part::pivot)
        .Field("parent", &Part::parent)
        .Field("hidden", &Part::hidden)
        .Field("mask", &Part::mask);
}

// Every key but `only` is taken for a part's name; the sheet baker checks those later against the
// drawing. The value is kept so that an error can point at its entry.
void Frame::ReadFrom(const Value& value, const ReadContext& context) {
    written = value;
    for (const auto& [name, entry] : value.AsMap()) {
        if (name == "only") {
            Read(entry, only, context);
        } else {
            Read(entry, poses[name], context);
        }
    }
}

// An unnamed part stands as drawn, and its unset `show` leaves the choice to `only` and `hidden`.
PartPose Frame::Of(const std::string& part) const {
    const auto found = poses.find(part);
    return found != poses.end() ? found->second : PartPose{};
}

void Poses::Describe(Type<Poses>& type) {
    type.Field("size", &Poses::size)
        .Field("offset", &Poses::offset)
        .Field("pivot", &Poses::pivot)
        .Field("snap", &Poses::snap)
        .Field("shade", &Poses::shade)
        .Field("outline", &Poses::outline)
        .Field("cells", &Poses::cells)
        .Field("border", &Poses::border)
        .Field("key", &Poses::key)
        .Field("labels", &Poses::labels)
        .Field("parts", &Poses::parts)
        .Field("clips", &Poses::clips);
}

Part Poses::Of(const std::string& part) const {
    for (const auto& [name, settings] : parts) {
        if (name == part) return settings;
    }
    return {};
}

}  // namespace cinnabar::bake

#pragma once

#include "engine/render/bitmap.h"

namespace cinnabar::bake {

/// Ramps of colours, each from dark to light; the first is ink.
class Palette {
public:
    /// One ramp a line: a name, then colours as rrggbb.
    explicit Palette(const std::string& text);

    /// The nearest colour of the palette, moved by `steps` along its ramp.
    Pixel Snapped(Pixel pixel, int steps = 0) const;
    Pixel Darkest() const { return ramps.front().front(); }

private:
    std::vector<std::vector<Pixel>> ramps;
};

}  // namespace cinnabar::bake

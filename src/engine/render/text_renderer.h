#pragma once

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace cinnabar {

/// Text in the world, always upright and never mirrored. A font size of 10 is one unit high.
class TextRenderer : public Renderer, public TextStyle {
public:
    static void Describe(Type<TextRenderer>& type);
    TextRenderer() { fontSize = 6; }
    void Draw(const View& view) const override;

    std::string text;
    /// Lines break at this many units, if it is above zero.
    float width = 0;
};

}  // namespace cinnabar

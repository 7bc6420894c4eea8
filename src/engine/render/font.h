#pragma once

#include "engine/render/painter.h"
#include "engine/scene/system.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the library names it so

namespace cinnabar {

/// The game's one typeface. Glyphs are drawn at the size they have on the screen, and kept.
class Font : public Service<Font> {
public:
    ~Font() override;

    /// How far a character moves the pen, as a share of the font size.
    float Advance(char32_t character);
    /// Draws a character with its baseline starting at `pen`, thickened by `outline` pixels.
    void Draw(Painter& painter, char32_t character, Vec2 pen, int pixelSize, int outline, Color color);

private:
    struct Glyph {
        Asset<Texture> texture;
        /// Where the texture lies from the pen.
        Rect box;
    };

    _TTF_Font* At(int pixelSize, int outline);
    Glyph Render(char32_t character, int pixelSize, int outline);

    _TTF_Font* face = nullptr;
    int faceSize = 0;
    std::map<char32_t, float> advances;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
};

}  // namespace cinnabar

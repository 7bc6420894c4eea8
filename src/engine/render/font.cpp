/*
 * Measures and draws single characters with SDL_ttf. One face serves every size and outline, so
 * code that needs it goes through At, which opens it on first use and switches it over. Advances
 * and rendered glyphs are cached, and a glyph is rendered in white so that Draw can tint it.
 */
#include "engine/render/font.h"

#include "engine/render/sdl_surface.h"

#include <SDL_ttf.h>

namespace cinnabar {
namespace {

/// Measuring at one size makes lines break in the same places on every screen.
constexpr int MEASURING_SIZE = 128;
/// Resizing the window leaves glyphs of old sizes behind; past this many, all are dropped.
constexpr std::size_t MOST_GLYPHS = 4000;

}  // namespace

Font::~Font() {
    if (!face) return;
    TTF_CloseFont(face);
    TTF_Quit();
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(At(MEASURING_SIZE, 0), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MEASURING_SIZE;
    }
    return entry->second;
}

void Font::Draw(Painter& painter, char32_t character, Vec2 pen, int pixelSize, int outline, Color color) {
    if (pixelSize < 1) return;
    if (character <= U' ') return;
    // Clearing comes before the lookup, as it would leave `entry` dangling after it.
    if (glyphs.size() > MOST_GLYPHS) glyphs.clear();
    const auto [entry, isNew] = glyphs.try_emplace({character, pixelSize, outline});
    if (isNew) entry->second = Render(character, pixelSize, outline);
    const auto& [texture, box] = entry->second;
    // A glyph that could not be rendered stays cached without a texture and is skipped here.
    if (texture)
        painter.Draw(*texture, {{}, texture->Size()}, box, {{std::round(pen.x), std::round(pen.y)}}, {color});
}

TTF_Font* Font::At(int pixelSize, int outline) {
    if (!face && TTF_Init() == 0) face = TTF_OpenFont(FONT_FILE, pixelSize);
    if (!face) throw std::runtime_error(std::string("cannot open the font: ") + TTF_GetError());
    if (faceSize != pixelSize) {
        faceSize = pixelSize;
        TTF_SetFontSize(face, pixelSize);
    }
    if (TTF_GetFontOutline(face) != outline) TTF_SetFontOutline(face, outline);
    return face;
}

Font::Glyph Font::Render(char32_t character, int pixelSize, int outline) {
    const float ascent = TTF_FontAscent(At(pixelSize, 0));
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(At(pixelSize, outline), character, {255, 255, 255, 255});
    if (!drawn) return {};
    const auto texture = Texture::From(ToBitmap(Adopt(drawn)));
    // The box is measured from the baseline, y up. With ascent 30, outline 2 and a texture 44
    // high, it runs from -12 to 32.
    const Vec2 corner(-outline, ascent + outline - texture->Size().y);
    return {texture, {corner, corner + texture->Size()}};
}

}  // namespace cinnabar

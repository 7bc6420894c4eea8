/*
 * Draws a text at its object's position, laying it out anew at each call, so changes to the text
 * or style need no notice.
 */
#include "engine/render/text_renderer.h"

#include "engine/scene/type.h"

namespace cinnabar {

void TextRenderer::Describe(Type<TextRenderer>& type) {
    type.Base<Renderer>()
        .Base<TextStyle>()
        .Field("text", &TextRenderer::text)
        .Field("width", &TextRenderer::width);
}

void TextRenderer::Draw(const View& view) const {
    constexpr float POINTS_PER_UNIT = 10;
    constexpr float REACH = 12;
    if (text.empty()) return;
    // Only the position is tested, with a margin for the text around it, which spares the layout
    // of distant texts.
    if (!view.visible.Grown(Vec2(REACH)).Contains(Position())) return;
    const Pose upright{Position(), 0, Vec2(std::abs(Owner().Scale().y) / POINTS_PER_UNIT)};
    TextLayout(text, *this, Rect::Around({}, {width * POINTS_PER_UNIT, 0}))
        .Draw(view.painter, view.ToPicture(upright), color);
}

}  // namespace cinnabar

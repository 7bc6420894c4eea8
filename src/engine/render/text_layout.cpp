/*
 * Breaks a text into placed characters, draws them and finds the link under a point. The
 * constructor parses first, giving each character a box at the origin, then takes line after line
 * from LineEnd and shifts the boxes along the line, into alignment and at last into the given box.
 * Draw and LinkAt both read these boxes, so a link is found where it is drawn.
 */
#include "engine/render/text_layout.h"

#include "engine/render/font.h"
#include "engine/scene/type.h"

#include <algorithm>
#include <bit>

namespace cinnabar {
namespace {

// MayBreakBefore keeps these from starting a line, and those in OPENING from ending one.
constexpr std::u32string_view CLOSING = U"，。、；：！？）》」』】”’…—％%,.;:!?)";
constexpr std::u32string_view OPENING = U"（《「『【“‘(";
constexpr std::string_view LINK_START = "<link>", LINK_END = "</link>";
/// How far the middle of a Chinese character lies above the baseline, as a share of the font size.
constexpr float OPTICAL_MIDDLE = 0.36f;
constexpr Color RIM = Color::FromHex(0x0d0b14);

bool IsContinuation(char byte) {
    return (byte & 0xc0) == 0x80;
}

// Takes one UTF-8 character off the front of the text, which must not be empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones of the first byte tell how many bits to mask off. For the bytes e4 b8 ad
    // there are three, which leaves 4; the two continuation bytes then add six bits each, giving
    // 0x4e2d. An ASCII byte has none and keeps its seven bits.
    char32_t code = lead & (0x7f >> std::countl_one(lead));
    for (text.remove_prefix(1); !text.empty() && IsContinuation(text.front()); text.remove_prefix(1)) {
        code = code << 6 | (text.front() & 0x3f);
    }
    return code;
}

// Takes in ASCII punctuation too, so "3.5" and "a-b" stay in one piece.
bool IsWordPart(char32_t code) {
    return code > U' ' && code < 0x80;
}

}  // namespace

void TextStyle::Describe(Type<TextStyle>& type) {
    type.Field("fontSize", &TextStyle::fontSize)
        .Field("align", &TextStyle::align)
        .Field("lineSpacing", &TextStyle::lineSpacing)
        .Field("outline", &TextStyle::outline)
        .Field("spaceWidth", &TextStyle::spaceWidth)
        .Field("linkColor", &TextStyle::linkColor);
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) : style(style) {
    Parse(text);
    const float lineHeight = style.fontSize * style.lineSpacing;
    float height = 0;
    for (std::size_t first = 0, end; first < characters.size(); first = end) {
        end = LineEnd(first, box.Size().x);
        const std::span line(characters.begin() + first, end - first);
        // Puts the optical middle of the characters on the middle of the line. With a font size of
        // 32 and a spacing of 1.3, the first baseline lies 20.8 + 11.52 = 32.32 below the top.
        Vec2 pen{0, -height - lineHeight / 2 - OPTICAL_MIDDLE * style.fontSize};
        for (Character& character : line) {
            character.box = character.box.Shifted(pen);
            pen.x = character.box.max.x;
        }
        // The pen now stands at the line's width. In a box without width the rest is negative, so
        // a centred line of 60 moves 30 to the left and lies around the box's edge.
        const float indent = (box.Size().x - pen.x) * style.align.x;
        for (Character& character : line) character.box = character.box.Shifted({indent, 0});
        height += lineHeight;
    }
    // The lines were laid downwards from 0, so the text is raised by its own height before the
    // spare height is shared out.
    const Vec2 topLeft{box.min.x, box.min.y + height + (box.Size().y - height) * style.align.y};
    for (Character& character : characters) character.box = character.box.Shifted(topLeft);
}

void TextLayout::Draw(Painter& painter, const Pose& pose, Color color, int heldLink) const {
    const int pixelSize = std::lround(style.fontSize * std::abs(pose.scale.y));
    const auto drawAll = [&](int outline, Color plain, Color linked) {
        for (const auto& [code, box, link] : characters) {
            const Color shown = link < 0 ? plain : link == heldLink ? linked * HELD_SHADE : linked;
            Font::Get().Draw(painter, code, pose.ToWorld(box.min), pixelSize, outline, shown);
        }
    };
    // Squaring makes the rim fade faster than the letters above it: at an alpha of 0.5 it has
    // 0.25.
    const Color rim = RIM.WithAlpha(color.a * color.a);
    // The whole rim is drawn before any letter, or the rim of one character would cover its
    // neighbour. A thin outline still gets one pixel.
    if (style.outline > 0) drawAll(std::max<int>(1, std::lround(style.outline * pixelSize)), rim, rim);
    drawAll(0, color, style.linkColor.WithAlpha(color.a));
}

// The first box that holds the point decides, and yields -1 itself when its character is in no
// link.
int TextLayout::LinkAt(Vec2 point) const {
    // Characters reach below the baseline on which their boxes stand.
    point.y += (0.5f - OPTICAL_MIDDLE) * style.fontSize;
    for (const Character& character : characters) {
        if (character.box.Contains(point)) return character.link;
    }
    return -1;
}

void TextLayout::Parse(std::string_view text) {
    int links = 0, link = -1;
    while (!text.empty()) {
        if (text.starts_with(LINK_START)) {
            // The count only goes up, so a closing tag does not free a number. A link that is
            // never closed runs to the end of the text.
            link = links++;
            text.remove_prefix(LINK_START.size());
        } else if (text.starts_with(LINK_END)) {
            link = -1;
            text.remove_prefix(LINK_END.size());
        } else {
            const char32_t code = TakeCharacter(text);
            // A line break takes no width but stays in the list, where LineEnd looks for it.
            const float advance = code == U'\n'                          ? 0
                                  : code == U' ' && style.spaceWidth > 0 ? style.spaceWidth
                                                                         : Font::Get().Advance(code);
            characters.push_back({code, {{}, Vec2(advance, 1) * style.fontSize}, link});
        }
    }
}

// Returns the index after the line's last character. It is greater than `first` whenever a
// character is left, without which the constructor's loop would not end.
std::size_t TextLayout::LineEnd(std::size_t first, float width) const {
    float used = 0;
    std::size_t lastBreak = first;
    for (std::size_t i = first; i < characters.size(); ++i) {
        if (characters[i].code == U'\n') return i + 1;
        if (i > first && MayBreakBefore(i)) lastBreak = i;
        used += characters[i].box.Size().x;
        // Spaces may hang over the edge, and the small allowance keeps rounding from breaking a
        // line that just fits.
        const bool overflows = width > 0 && used > width + 0.01f && characters[i].code != U' ';
        // A word longer than the whole line has no break to go back to and is cut before the
        // character that overflows.
        if (overflows && i > first) return lastBreak > first ? lastBreak : i;
    }
    return characters.size();
}

// Needs an index of at least 1. As no break comes before a space, spaces stay at the end of the
// line they follow.
bool TextLayout::MayBreakBefore(std::size_t index) const {
    const char32_t before = characters[index - 1].code, after = characters[index].code;
    return after != U' ' && CLOSING.find(after) == CLOSING.npos && OPENING.find(before) == OPENING.npos &&
           !(IsWordPart(before) && IsWordPart(after));
}

void PopCharacter(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace cinnabar

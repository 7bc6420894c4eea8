#pragma once

#include "engine/render/painter.h"

namespace cinnabar {

struct TextStyle {
    static void Describe(Type<TextStyle>& type);

    float fontSize = 32;
    /// Where the text lies in its box: 0 is left or bottom, 1 right or top.
    Vec2 align{0.5f, 0.5f};
    float lineSpacing = 1.3f;
    /// A dark rim, as a share of the font size.
    float outline = 0;
    /// The width of a space as a share of the font size, so that spaces can line up columns after Chinese
    /// labels; 0 keeps the font's own.
    float spaceWidth = 0;
    Color linkColor = Color::FromHex(0x62c0e8);
};

/// A text broken into lines that fit a box: between any two Chinese characters but never within a Latin word
/// or a number, and with no closing punctuation at the start of a line. `<link>` and `</link>` enclose links.
class TextLayout {
public:
    struct Character {
        char32_t code;
        /// From the baseline's start to the font size above it.
        Rect box;
        /// Which link it is part of, counted from 0; -1 for none.
        int link;
    };

    /// A box without width breaks no lines.
    TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

    /// The link numbered `heldLink` is drawn darker.
    void Draw(Painter& painter, const Pose& pose, Color color, int heldLink = -1) const;
    /// The link at a point of the box, or -1.
    int LinkAt(Vec2 point) const;
    const std::vector<Character>& Characters() const { return characters; }

private:
    void Parse(std::string_view text);
    /// Where the line that starts at `first` ends.
    std::size_t LineEnd(std::size_t first, float width) const;
    bool MayBreakBefore(std::size_t index) const;

    TextStyle style;
    std::vector<Character> characters;
};

/// Removes the last character of a UTF-8 text.
void PopCharacter(std::string& text);

}  // namespace cinnabar

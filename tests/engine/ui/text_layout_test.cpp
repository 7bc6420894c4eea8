/*
 * Checks where text is broken into lines by laying it out in a narrow box and turning the places
 * of its characters back into a string.
 */
#include "engine/render/text_layout.h"
#include "engine/modules.h"
#include "support/world_test.h"

namespace cinnabar {
namespace {

class Wrapping : public WorldTest {
protected:
    Wrapping() {
        RegisterRender(registry);
        Begin();
    }

    /// The text with a '|' wherever a line begins, in a box as wide as that many Chinese characters.
    static std::u32string Broken(std::string_view text, float width) {
        const TextStyle style;
        const TextLayout layout(text, style, {{}, {width * style.fontSize, 500}});
        std::u32string lines;
        // A line is told by the bottom of its characters' boxes, so the text must hold at least
        // one character.
        float baseline = layout.Characters().front().box.min.y;
        for (const auto& character : layout.Characters()) {
            if (baseline != character.box.min.y) lines += U'|';
            baseline = character.box.min.y;
            lines += character.code;
        }
        return lines;
    }
};

TEST_F(Wrapping, BreaksBetweenCharactersButKeepsPunctuationAndNumbersWithTheirWords) {
    EXPECT_EQ(Broken("一二三四五六七", 3), U"一二三|四五六|七");
    // A comma may not begin a line, so it takes 三 down with it.
    EXPECT_EQ(Broken("一二三，四五", 3), U"一二|三，四|五");
    EXPECT_EQ(Broken("一二（三）四", 3), U"一二|（三）|四");
    EXPECT_EQ(Broken("一二12.5%三", 4), U"一二|12.5%三");
    EXPECT_EQ(Broken("一二三——四", 4.5f), U"一二|三——四");
    EXPECT_EQ(Broken("一\n二三", 3), U"一\n|二三");
    // A width of 0 turns wrapping off.
    EXPECT_EQ(Broken("一二三四", 0), U"一二三四");
    // With no allowed break left, the line is cut where the box ends.
    EXPECT_EQ(Broken("一。。。", 2), U"一。|。。");
}

TEST_F(Wrapping, ASpaceAtTheEndOfALineTakesNoRoom) {
    EXPECT_EQ(Broken("一二三 四", 3), U"一二三 |四");
}

}  // namespace
}  // namespace cinnabar

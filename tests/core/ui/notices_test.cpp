/*
 * Checks how notices reach the player: a damaged save makes the first one at start, a second waits
 * behind it, and each goes away after about four seconds. The fixture reads the box from the live
 * stage, so its helpers need a running Driver.
 */
#include "core/framework/notices.h"
#include "engine/render/text_layout.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "playtest/driver.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

#include <fstream>

namespace cinnabar {
namespace {

using testing::ElementsAre;

class NoticeBoard : public testing::Test {
protected:
    static GameObject& Box() { return *Stage().Require("Notices/Box"); }
    // An inactive box reads as an empty string, so text left in it after a notice has ended does
    // not count as shown.
    static std::string Shown() {
        if (!Box().IsActive()) return "";
        return Box().Require("Text")->Require<Text>()->text;
    }

    LogWatch log;
    TemporaryFolder folder;
};

TEST_F(NoticeBoard, ADamagedSaveAtTheStartIsToldAndEachNoticeShowsForItsFewSecondsOverAPause) {
    // Written before the driver starts, because the save is read during the start.
    std::ofstream(folder.path + "/save.db") << std::string(5000, 'x');
    Driver game({.dataFolder = folder.path});
    game.Frames(2);
    EXPECT_THAT(Notices::Get().Told(), ElementsAre("存档损坏，已另存为 save.db.damaged-1"));
    EXPECT_EQ(Shown(), "存档损坏，已另存为 save.db.damaged-1");
    const Vec2 middle = Box().Require<RectTransform>()->ScreenBox().Centre();
    EXPECT_NE(Canvases::Get().At(middle), &Box()) << "a finger there reaches what lies beneath";

    const std::string longer =
        "英杰殿有 3 幅留影已损坏，另存为 PersonSkin[3].damaged-1、PersonSkin[4].damaged-1、"
        "PersonSkin[5].damaged-1，其余照常陈列。";
    Notices::Get().Tell("skins", longer);
    // From here game time stands still, so the notices can only advance on real time.
    Time::SetScale(0);
    // The first notice has stood for two frames and 3.8 seconds. The next 0.3 take it past four
    // seconds, and the waiting one replaces it.
    game.Wait(3.8f);
    EXPECT_EQ(Shown(), "存档损坏，已另存为 save.db.damaged-1");
    game.Wait(0.3f);
    EXPECT_EQ(Shown(), longer);
    const Text& text = *Box().Require("Text")->Require<Text>();
    const Rect inside = text.Require<RectTransform>()->Box();
    const TextLayout layout(text.text, text, inside);
    const auto& characters = layout.Characters();
    // The y axis points up: a last character whose top lies below the bottom of the first proves
    // that the text was wrapped.
    ASSERT_LT(characters.back().box.max.y, characters.front().box.min.y) << "on more than one line";
    for (const auto& character : characters)
        EXPECT_TRUE(inside.Contains(character.box.min) && inside.Contains(character.box.max))
            << "within the box";
    game.Wait(4.1f);
    EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace cinnabar

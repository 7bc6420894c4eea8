#include "core/framework/notices.h"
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
    static std::string Shown() {
        if (!Box().IsActive()) return "";
        return Box().Require("Text")->Require<Text>()->text;
    }

    LogWatch log;
    TemporaryFolder folder;
};

TEST_F(NoticeBoard, ADamagedSaveAtTheStartIsToldAndEachNoticeShowsForItsFewSecondsOverAPause) {
    std::ofstream(folder.path + "/save.db") << std::string(5000, 'x');
    Driver game({.dataFolder = folder.path});
    game.Frames(2);
    EXPECT_THAT(Notices::Get().Told(), ElementsAre("存档损坏，已另存为 save.db.damaged-1"));
    EXPECT_EQ(Shown(), "存档损坏，已另存为 save.db.damaged-1");
    const Vec2 middle = Box().Require<RectTransform>()->ScreenBox().Centre();
    EXPECT_NE(Canvases::Get().At(middle), &Box()) << "a finger there reaches what lies beneath";

    Notices::Get().Tell("cloud", "云端存档读不出来");
    Time::SetScale(0);
    game.Wait(3.8f);
    EXPECT_EQ(Shown(), "存档损坏，已另存为 save.db.damaged-1");
    game.Wait(0.3f);
    EXPECT_EQ(Shown(), "云端存档读不出来");
    game.Wait(4.1f);
    EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace cinnabar

/*
 * Plays the game against scripted cloud and advertising services, and against the local ones. The
 * scripted services keep the listeners that the game hands them, and a test calls these through
 * Tell when it wants an answer to arrive. Cloud tests then compare the game's record with the
 * uploads that were collected, and LocalServices drives the dialogs by touch. A listener can be
 * called once the game has asked for something, since it is empty until then.
 */
#include "platform/providers.h"

#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "core/framework/notices.h"
#include "core/framework/scene_handler.h"
#include "core/player/player_manager.h"
#include "core/ui/ui_fail_panel.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_notices.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets.h"
#include "platform/cloud_archive_manager.h"
#include "platform/rewarded_video.h"
#include "playtest/driver.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

#include <thread>

namespace cinnabar {
namespace {

using Reading = CloudArchive::Reading;
using Event = RewardVideo::Event;

/// Answers when the test says so.
struct ScriptedArchive : CloudArchive {
    // Holds the question open. A later Get replaces it, so a test that needs the earlier listener
    // has to copy it first.
    void Get(int, std::function<void(Reading)> asking) override { answer = std::move(asking); }
    void Save(ArchiveRecord record) override { uploads.push_back(std::move(record)); }
    // Answers at once, unlike Get. An empty name means that the copy could not be set aside.
    void SetAside(int, std::function<void(std::string)> asking) override {
        ++setAside;
        asking(canSetAside ? "slot-1.damaged-1" : "");
    }

    std::function<void(Reading)> answer;
    std::vector<ArchiveRecord> uploads;
    int setAside = 0;
    bool canSetAside = true;
};

// Signs in the first user while Start is still running, and keeps both listeners so that a test
// can repeat the sign-in late or change the user.
struct ScriptedCloud : CloudService {
    void Start(const std::string&, UserListener answer, UserListener changed) override {
        started = std::move(answer);
        started(first);
        userChanged = std::move(changed);
    }

    std::shared_ptr<ScriptedArchive> first = std::make_shared<ScriptedArchive>();
    UserListener started, userChanged;
};

// The videos refer back to this object, so isReady can be changed after loading and shown counts
// across all of them.
struct ScriptedAdvertising : Advertising {
    struct Video : RewardVideo {
        explicit Video(ScriptedAdvertising& script) : script(script) {}
        bool IsReady() const override { return script.isReady; }
        void Show() override { ++script.shown; }
        ScriptedAdvertising& script;
    };

    void Init(const std::string&) override {}
    bool IsValidPosition(const std::string& posId) const override { return posId == "71352"; }
    std::unique_ptr<RewardVideo> Load(const std::string&, RewardVideo::Listener listener) override {
        tell = std::move(listener);
        return std::make_unique<Video>(*this);
    }

    bool isReady = true;
    int shown = 0;
    RewardVideo::Listener tell;
};

Reading RecordWithKills(int kills) {
    SaveData record;
    record.Boss3 = kills;
    return {.record = ArchiveRecord{1, "SaveData", record.ToJson()}};
}

class ScriptedPlatform : public testing::Test {
protected:
    static int Kills() { return GameHandler::Instance()->Boss3(); }
    static void Upload() { CloudArhiveManager::Instance()->SaveData(); }
    /// Calls a listener on a thread of its own, and lets the game take the news.
    void Tell(const auto& listener, auto... news) {
        // The temporary thread is joined at the end of this statement, so the listener has
        // returned before the frame that takes its news. An empty listener would throw on that
        // thread and end the program.
        std::jthread{listener, news...};
        game.Frames(1);
    }

    LogWatch log;
    std::shared_ptr<ScriptedCloud> cloud = std::make_shared<ScriptedCloud>();
    std::shared_ptr<ScriptedAdvertising> advertising = std::make_shared<ScriptedAdvertising>();
    // Declared last, because its preparation uses the two services, and because the game then ends
    // before the log watch reports its errors.
    Driver game{{}, [this] {
                    RememberConsent();
                    Providers::Get().cloud = cloud;
                    Providers::Get().advertising = advertising;
                }};
};

TEST_F(ScriptedPlatform, AFailedReadKeepsTheLocalRecordAndStopsUploads) {
    GameHandler::Instance()->SetBoss3(2);
    // The read is still unanswered here, so this upload is held back too; the empty list below
    // covers both attempts.
    Upload();
    Tell(cloud->first->answer, Reading{.failed = true});
    Upload();
    EXPECT_EQ(Kills(), 2);
    EXPECT_TRUE(cloud->first->uploads.empty());
    EXPECT_THAT(Notices::Get().Told(), testing::ElementsAre("无法读取云端存档，进度暂不上传"));
}

TEST_F(ScriptedPlatform, ADamagedCopyThatCannotBeSetAsideIsNotUploadedOver) {
    GameHandler::Instance()->SetBoss3(2);
    cloud->first->canSetAside = false;
    // JSON that breaks off after the key cannot be read, so the game tries to set the copy aside
    // before anything is saved over it.
    Tell(cloud->first->answer, Reading{.record = ArchiveRecord{1, "SaveData", "{\"Boss3\":"}});
    // SetAside answers while the read is being handled, so one more frame is left for that answer
    // to take effect.
    game.Frames(1);
    Upload();
    EXPECT_EQ(cloud->first->setAside, 1);
    EXPECT_EQ(Kills(), 2);
    EXPECT_TRUE(cloud->first->uploads.empty());
    EXPECT_THAT(Notices::Get().Told(), testing::ElementsAre("无法读取云端存档，进度暂不上传"));
}

TEST_F(ScriptedPlatform, AChangeOfUserInMidRunBringsTheTitleAndThatUsersRecord) {
    game.Scene("Test0");
    GameHandler::Instance()->SetDeadCount(4);
    const auto second = std::make_shared<ScriptedArchive>();
    // The game now asks the second archive for its record, which fills second->answer for the next
    // line.
    Tell(cloud->userChanged, second);
    Tell(second->answer, RecordWithKills(5));
    // What comes late for the first user changes nothing.
    Tell(cloud->started, cloud->first);
    Tell(cloud->first->answer, RecordWithKills(9));
    Upload();
    // The whole record is compared, so the 4 deaths counted for the first user would show up here.
    EXPECT_EQ(GameHandler::Instance()->saveData, SaveData{.Boss3 = 5}) << "nothing of the user before";
    EXPECT_EQ(second->uploads.size(), 1);
    EXPECT_TRUE(cloud->first->uploads.empty());
    EXPECT_TRUE(game.WaitUntil([] { return Scenes::Get().Active() == scenes::TITLE; }, 5));

    // A null archive means that nobody is signed in: the record starts afresh and an upload goes
    // nowhere.
    Tell(cloud->userChanged, nullptr);
    Upload();
    EXPECT_EQ(Kills(), 0);
    EXPECT_EQ(second->uploads.size(), 1);
}

TEST_F(ScriptedPlatform, TheResultsOfADeathAreUploadedTwiceAndThoseOfAWinOnce) {
    // A reading with neither a record nor a failure is a user without a save, and it opens the way
    // for uploads.
    Tell(cloud->first->answer, Reading{});
    game.Scene("Test0");
    events::PlayerSuccess.Emit();
    EXPECT_EQ(cloud->first->uploads.size(), 1);

    game.Scene("Test0");
    PlayerManager::Instance()->SetCurrentHP(0);
    ASSERT_TRUE(game.WaitUntil([] { return Time::Scale() == 0; }, 5));
    // The count is still the 1 of the win: a death uploads nothing until the offer of a video is
    // turned down, and then twice.
    EXPECT_EQ(cloud->first->uploads.size(), 1);
    UIManager::Instance()->failUI->DoNotAd();
    ASSERT_EQ(cloud->first->uploads.size(), 3);
    for (const auto& upload : {cloud->first->uploads[1], cloud->first->uploads[2]})
        EXPECT_EQ(SaveData::FromJson(upload.data).DeadCount, 1);
}

TEST_F(ScriptedPlatform, AnAnswerToAGameThatHasQuitIsDropped) {
    // Copied before the restart, as the new game may put its own listener in the same place.
    const auto late = cloud->first->answer;
    game.Restart();
    Tell(late, RecordWithKills(9));
    EXPECT_EQ(Kills(), 0);
}

TEST_F(ScriptedPlatform, OnlyAVideoWatchedToItsEndIsRewarded) {
    game.Scene("Test0");
    PlayerManager& hero = *PlayerManager::Instance();
    hero.SetCurrentHP(1);
    main::Instance()->ChangeAward(AwardType::Recover);
    main::Instance()->ShowRewardVideo();
    // Closing the video early leaves the health at 1, and the same award can be tried again.
    Tell(advertising->tell, Event::Closed, "");
    EXPECT_EQ(hero.CurrentHP(), 1);
    main::Instance()->ShowRewardVideo();
    Tell(advertising->tell, Event::Completed, "");
    EXPECT_EQ(hero.CurrentHP(), hero.MaxHP());
    EXPECT_FALSE(UIManager::Instance()->IsCountingDown());

    // A video that is not ready starts the countdown instead, and Show is not called a third time.
    advertising->isReady = false;
    main::Instance()->ShowRewardVideo();
    EXPECT_TRUE(UIManager::Instance()->IsCountingDown());
    EXPECT_EQ(advertising->shown, 2);
}

TEST(LocalServices, TheAgreementIsAskedForUntilItIsAccepted) {
    LogWatch log;
    // Without a preparation no consent is remembered, so the dialog opens. It is looked up afresh
    // for each tap because a restart builds a new one.
    Driver game({}, nullptr);
    const auto dialog = [] { return Stage().Find("AgreementDialog"); };
    const auto tap = [&](const std::string& button) {
        game.Tap(dialog()->Require("Window/" + button)->Require<RectTransform>()->ScreenBox().Centre());
    };
    tap("Privacy");
    ASSERT_EQ(Notices::Get().Told().size(), 1) << "no browser shows it without a window";
    EXPECT_THAT(Notices::Get().Told()[0], testing::EndsWith("pages/privacy.html"));
    tap("Decline");
    EXPECT_TRUE(Host().quitRequested);

    // Declining is not remembered, so the dialog is there again; accepting is, as the last restart
    // shows.
    game.Restart();
    tap("Accept");
    EXPECT_FALSE(Host().quitRequested);
    EXPECT_EQ(Time::Scale(), 1);
    game.Restart();
    EXPECT_FALSE(dialog());
}

TEST(LocalServices, ACommunityPageThatNoBrowserShowsIsToldOnTheScreen) {
    LogWatch log;
    Driver game;
    game.Scene(scenes::TITLE);
    const Vec2 button = FindByName("Community")->Require<RectTransform>()->ScreenBox().Centre();
    game.Tap(button);
    game.Frames(2);
    const Ref<GameObject> told = Stage().GetInChildren<UINotices>()->Owner().Require("Box/Text");
    EXPECT_TRUE(told->IsActive());
    EXPECT_THAT(told->Require<Text>()->text, testing::EndsWith("pages/community.html"));
    game.Tap(button);
    EXPECT_EQ(Notices::Get().Told().size(), 1) << "once is enough";
}

TEST(LocalServices, EveryChoiceOfTheAgreementShowsItIsHeld) {
    Driver game({}, nullptr);
    GameObject& window = *Stage().Find("AgreementDialog")->Require("Window");
    for (const auto& choice : window.GetAllInChildren<Pressable>()) {
        const Image& image = *choice->Require<Image>();
        // Sprite and colour are copied before the press, since image refers to the live object and
        // changes with it.
        const Asset<Sprite> sprite = image.sprite;
        const Color color = image.color;
        const Vec2 middle = image.Require<RectTransform>()->ScreenBox().Centre();
        game.Touch(PointerEvent::Kind::Down, middle);
        game.Frames(1);
        EXPECT_TRUE(image.color.a > 0 && (image.sprite != sprite || image.color != color)) << choice->Path();
        // Let go elsewhere, so that nothing is chosen.
        game.Touch(PointerEvent::Kind::Move, {});
        game.Touch(PointerEvent::Kind::Up, {});
        game.Frames(1);
    }
    EXPECT_FALSE(Host().quitRequested);
    EXPECT_TRUE(Stage().Find("AgreementDialog"));
}

}  // namespace
}  // namespace cinnabar

/*
 * Tests the managers that hold the game together: scene flow, input, sound, camera and console.
 * SceneFlow builds its own world with empty scenes and records the scene events it hears, while
 * the Framework tests run in the ordinary game of GameTest. The last two tests set up everything
 * themselves, because one needs managers without their assets and the other compares whole runs.
 * Time matters throughout: scene changes need Settle, and several tests stop or wait out game time
 * to tell its clock from the real one.
 */
#include "app/folders.h"
#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "core/framework/input_manager.h"
#include "core/framework/scene_handler.h"
#include "core/framework/sound_manager.h"
#include "core/framework/utilities.h"
#include "core/ui/ui_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/camera/camera_rig.h"
#include "engine/console/console.h"
#include "engine/level/map_importer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "playtest/dump.h"
#include "playtest/script.h"
#include "support/game_test.h"

#include <sstream>

namespace cinnabar {
namespace {

using Framework = GameTest;

/// The game's managers, with empty stand-ins for the scenes, so that only the rules of scene flow are at
/// work.
class SceneFlow : public testing::Test {
protected:
    SceneFlow() {
        for (const std::string name :
             {"Start", "Level-1", "Level0", "Level1", "Level2", "Level3", "Level5"}) {
            content.AddText(name + ".yaml", "{asset: Scene, children: {}}");
        }
        content.AddImporter(".tmx", ImportMap);
        // The real scenes find their keys taken, and are left out.
        for (const std::string& folder : ContentFolders()) content.AddFolder(folder);
        world.emplace(GameTypes(), content);
        log.TakeErrors("is already taken");
        StartGame();
        // Listening starts after StartGame, so that heard holds only what a test sets off. Each
        // event is captured by copy, since the list it comes from ends with the loop.
        for (const auto& event : {events::LoadingScene, events::NewSceneLoaded, events::NewGame}) {
            event.Listen(&Stage(), [this, event] { heard += std::string(event.name) + " "; });
        }
        Settle();
    }
    void Settle() {
        // Long enough for a scene change to finish and the black mask to lift again.
        for (int frame = 0; frame < 130; ++frame) world->Step();
    }

    LogWatch log;
    Library content;
    // Optional because the library has to be filled before the world is built. Declared after log
    // and content, it is destroyed before them.
    std::optional<World> world;
    std::string heard;
};

TEST_F(SceneFlow, EachSceneHasItsRules) {
    // The rows are walked in order within one world, so each load starts from the scene that the
    // row above reached.
    const struct {
        const char *asked, *reached, *music;
        bool isNewGame;
    } road[] = {
        {"Level-1", "Level-1", "BackGround", true},
        {"", "Level0", "BackGround_Home", true},
        {"Level1", "Level1", "BackGround", false},
        {"Level2", "Level2", "BackGround", false},
        {"Level3", "Level3", "BackGround_3", false},
        {"Level5", "Level5", "BackGround_3", false},
        // The title has a tune of its own, in place of what played in the run.
        {"Start", "Start", "BackGround_Sect", false},
    };
    float runStart = 0;
    for (const auto& [asked, reached, music, isNewGame] : road) {
        // Taken just before the load, since enterDungeonTime must still hold this moment after the
        // later scenes have loaded.
        if (reached == scenes::LEVEL_1) runStart = Time::Now();
        events::LoadScene.Emit(asked);
        EXPECT_TRUE(UIManager::Instance()->maskBlack);
        Settle();
        EXPECT_EQ(Scenes::Get().Active(), reached);
        // Comparing the whole string checks the order of the events as well, and that none came
        // twice.
        EXPECT_EQ(heard, std::string("LoadingScene NewSceneLoaded ") + (isNewGame ? "NewGame " : ""))
            << reached;
        heard.clear();
        EXPECT_EQ(SoundManager::Instance()->Music(), music) << reached;
        EXPECT_EQ(GameHandler::Instance()->HasEnterLesson(), reached != scenes::TUTORIAL) << reached;
    }
    EXPECT_NEAR(SceneHandler::Instance()->enterDungeonTime, runStart, 0.05);
}

TEST_F(SceneFlow, AnUnknownSceneIsRefusedBeforeAnythingHappens) {
    SceneHandler::Instance()->LoadScene("Level9");
    EXPECT_EQ(log.TakeErrors("Level9"), 1);
    // Not even LoadingScene was announced, so nothing has begun to react to the change.
    EXPECT_EQ(heard, "");
}

TEST_F(SceneFlow, TheTitleAppearsEvenFromAPausedGame) {
    // At scale 0 game time stands still; a fade that counted it would never lift the mask.
    Time::SetScale(0);
    SceneHandler::Instance()->BackToStart();
    Settle();
    EXPECT_FALSE(UIManager::Instance()->maskBlack);
}

TEST_F(Framework, ASecondManagerRunsNoneOfItsStartUp) {
    const auto first = InputManager::Instance();
    const int listeners = EventBus::Get().ListenerCount();
    // The refused copy yields an empty handle. An unchanged listener count shows that it did not
    // subscribe, which would have handled every event twice.
    EXPECT_FALSE(Instantiate("InputManager"));
    EXPECT_EQ(InputManager::Instance(), first);
    EXPECT_EQ(EventBus::Get().ListenerCount(), listeners);
}

TEST_F(Framework, DirectionsStartToTheRightAndOutlastTheStick) {
    const auto input = InputManager::Instance();
    const auto directions = [&] {
        return std::pair(input->PlayerMovementDirection, input->PlayerFaceDirection);
    };
    EXPECT_EQ(directions(), std::pair(Vec2(1, 0), Vec2(1, 0)));
    game.Press("Pad/leftx-");
    EXPECT_EQ(directions(), std::pair(Vec2(-1, 0), Vec2(-1, 0)));
    game.Press("W");
    // Up changes the movement direction only; the facing keeps its last left or right.
    EXPECT_EQ(directions(), std::pair(Vec2(0, 1), Vec2(-1, 0)));
}

TEST_F(Framework, AStunEndsInGameTimeAndAHeldKeyCountsAgain) {
    const auto input = InputManager::Instance();
    Hero().hasDebuff = true;
    input->SuspendPlayerInput();
    input->RecoverPlayerInput(1);
    game.Down("D");
    // The 2 s at scale 0 must not count towards the stun of 1 s. Afterwards 0.9 s is still too
    // short, and 1.1 s is enough. D stays down throughout and has to work without a new press.
    Time::SetScale(0);
    game.Wait(2);
    Time::SetScale(1);
    game.Wait(0.9f);
    EXPECT_EQ(Body().velocity.x, 0);
    game.Wait(0.2f);
    EXPECT_TRUE(Body().velocity.x > 0 && !Hero().hasDebuff);

    Input::Get().Push(FocusLostEvent{});
    game.Wait(0.2f);
    EXPECT_EQ(Body().velocity.x, 0);
}

TEST_F(Framework, VoicesAreReusedAndEmptySoundsPlayNothing) {
    const auto sound = SoundManager::Instance();
    const auto busy = [&] { return std::ranges::count(sound->Voices(), true, &AudioPlayer::isPlaying); };
    // Lets sounds from the start of the game run out, so that busy counts only this test's.
    game.Wait(3);
    for (int i = 0; i < 10; ++i) PlaySound("Jump");
    game.Wait(3);
    PlaySound("Jump");
    sound->Add({"Silence", std::vector<Asset<AudioClip>>{}});
    sound->Add({"Jump", std::vector<Asset<AudioClip>>{}});
    for (const char* name : {"Silence", "Unheard-of", "Jump"}) PlaySound(name);
    // The two are the Jump before the loop and the one in it: the empty entry added under that
    // name did not silence it. Ten voices remain because the finished ones were taken again.
    EXPECT_EQ(busy(), 2);
    EXPECT_EQ(sound->Voices().size(), 10u);
    EXPECT_EQ(log.Count("NoAudio"), 1);
}

TEST_F(Framework, CopiesOfASoundThatBeginTogetherAddUpAsDifferentSoundsWould) {
    const auto sound = SoundManager::Instance();
    game.Wait(3);
    for (int i = 0; i < 4; ++i) PlaySound("Jump");
    PlaySound("Dash");
    game.Wait(0.1f);
    PlaySound("Jump");
    std::vector<float> volumes;
    for (const AudioPlayer& voice : sound->Voices()) {
        if (voice.isPlaying) volumes.push_back(voice.audioSource->Volume());
    }
    // Four copies together are twice as loud as one, as four different sounds would be.
    ASSERT_EQ(volumes.size(), 6u);
    // Equal waves add by amplitude, so four at full volume would be 4 times as loud. Different
    // sounds add by power, which gives the square root of 4, or 2.
    EXPECT_NEAR(volumes[0] + volumes[1] + volumes[2] + volumes[3], 2, 1e-4);
    EXPECT_GT(volumes[0], volumes[1]);
    EXPECT_GT(volumes[2], volumes[3]);
    EXPECT_EQ(volumes[4], 1);
    // Begun 0.1 s later, this Jump no longer counts as together with the four and plays at full
    // volume.
    EXPECT_EQ(volumes[5], 1);
}

TEST_F(Framework, SpawnHelpersFollowTheFacing) {
    game.Press("A");
    game.Wait(0.3f);
    Utilities::InstantiateOnMidForward("BuffMark");
    Utilities::InstantiateTowardFaceDir("DebuffMark");
    game.Frames(1);
    EXPECT_LT(FindByName("BuffMark")->Position().x, Body().Position().x - 1);
    EXPECT_EQ(FindByName("DebuffMark")->Position(), Hero().PlayerPosition());
    EXPECT_FLOAT_EQ(FindByName("DebuffMark")->Rotation(), 180);
}

TEST_F(Framework, TheCameraFollowsEachNewPlayerWithinTheRoom) {
    game.Scene("Test0");
    const auto rig = CameraRig::Instance();
    ASSERT_EQ(rig->Targets().size(), 1u);
    const auto view = [] { return GameHandler::Instance()->mainCamera->Visible(); };
    EXPECT_NEAR(Distance(view().min, {0, 0}), 0, 1e-3);
    Body().Teleport({30, 3});
    game.Wait(1.5f);
    // The view follows x to 30, but y stays at 9 instead of sinking to the player's 3, because the
    // room ends below.
    EXPECT_NEAR(Distance(view().Centre(), {30, 9}), 0, 0.01);
}

TEST_F(Framework, TheConsoleRefusesWhatItCannotDo) {
    // The dump is compared afterwards to show that a refused line changed nothing, not even in
    // part.
    const std::string before = Dump();
    for (const char* line : {"AddMony 5", "AddMoney", "AddMoney five", "AddMoney 5 5", "AddMoney 99999999999",
                             "SwitchCamera 1", "GoToLevel 77"}) {
        EXPECT_FALSE(game.Command(line)) << line;
        // If the echoed command were the last output, no reason would have followed it.
        EXPECT_NE(Console::Get().Output().back(), std::string("> ") + line) << "it says why";
    }
    EXPECT_EQ(Dump(), before);
    EXPECT_TRUE(game.Command("AddMoney 5") && Hero().Money() == 5);
    game.Press("Escape");
    EXPECT_FALSE(game.Command("GoToLevel 2")) << "the screen would stay black";
}

TEST(Managers, ThoseWhoseAssetsCouldNotBeReadStillStart) {
    LogWatch log;
    const World world(GameTypes(), GameContent());
    GameObject::Create("Sound")->Add<SoundManager>();
    GameObject::Create("Dungeon")->Add<DungeonManager>();
    PlaySound("Jump");
    EXPECT_EQ(log.TakeErrors("expected a sound list"), 1);
}

TEST(Playtest, TheSameSeedGivesTheSameRunWithOrWithoutPictures) {
    LogWatch log;
    const auto play = [](std::uint64_t seed, bool draws) {
        // A new driver for each run, so that nothing carries over from the one before.
        Driver game({.seed = seed, .screenSize = {320, 180}});
        std::ostringstream dumps;
        for (const char* steps : {"scene Test0\ndown D\npress Space\nwait 1",
                                  "press K\npress J\nwait 2\ndump", "scene Test0\ndump"}) {
            std::istringstream script(steps);
            RunScript(game, script, "script", dumps);
            if (draws) game.Shot();
        }
        return dumps.str();
    };
    EXPECT_EQ(play(1, true), play(1, false));
    // Without this, a dump that ignored the seed would pass the comparison above.
    EXPECT_NE(play(1, false), play(2, false));
}

}  // namespace
}  // namespace cinnabar

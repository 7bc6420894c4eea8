/*
 * Takes the player through whole levels by teleporting next to doors, shafts and map pictures and
 * pressing the keys a player would. Entering a room with a fight shuts its ways out, and
 * WinTheFight opens them again by destroying the registered monsters, so many tests try the same
 * exit before and after it. Where the player has ended up is read from the manager's current room
 * or from the active scene.
 */
#include "core/framework/events.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_map_panel.h"
#include "dungeon/level/doors.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/level/mini_map.h"
#include "dungeon/level/room_manager.h"
#include "dungeon/level/secret_door.h"
#include "dungeon/monsters/monster_ctrl.h"
#include "dungeon/monsters/monster_spawner.h"
#include "engine/level/runtime_dungeon.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "support/game_test.h"

namespace cinnabar {
namespace {

class Descent : public GameTest {
protected:
    Descent() { Hero().absInvinvible = true; }

    static DungeonManager& Dungeon() { return *DungeonManager::Instance(); }
    // The room manager sits on a child of the room, so the parent is the room object itself and
    // can be compared by address with the entries of Rooms().
    static GameObject& Here() { return *Dungeon().CurrentRoomManager()->Owner().Parent(); }
    static const auto& Rooms() { return Stage().GetInChildren<RuntimeDungeon>()->AllTiles(); }

    void Enter(GameObject& room) { StandAt(room.Position() + Vec2(4, 3.1f)); }
    void StandAt(Vec2 place) {
        Body().Teleport(place);
        // The wait lets the room notice the player and start its fight before a test goes on.
        game.Wait(1.2f);
    }
    void Use(const GameObject& thing) {
        StandAt(thing.Position());
        game.Press("E");
        game.Wait(2);
    }
    void WinTheFight() {
        // Walks over a copy, since destroyed monsters leave the manager's list and would change it
        // under the loop.
        for (const auto& monster : std::vector(Dungeon().Monsters)) Destroy(monster);
        game.Wait(1);
    }
    void Hold(const std::string& key, float seconds) {
        game.Down(key);
        game.Wait(seconds);
        game.Up(key);
        game.Frames(1);
    }
    void TapOnTheMap(GameObject& room) {
        const Rect filmed = FindByTag("MiniMapCamera")->Require<Camera>()->Visible();
        const Rect picture = Stage().GetInChildren<MiniMapCtrl>()->Require<RectTransform>()->ScreenBox();
        // Turns a world point 16 right and 9 up from the room's position into a share of the
        // filmed area, then into a screen point. With (0, 0) to (160, 90) filmed, a picture of 320
        // by 180 at (100, 50) and a room at (32, 0), the point (48, 9) is 0.3 and 0.1 of the area,
        // so the tap lands on (196, 68).
        game.Tap(picture.min + (room.Position() + Vec2(16, 9) - filmed.min) / filmed.Size() * picture.Size());
        game.Wait(1);
    }
};

TEST_F(Descent, NoExitIsUsedFromThePauseMenu) {
    StandAt(FindByName("Descent")->Position());
    game.Press("Escape");
    game.Press("E");
    game.Wait(1);
    EXPECT_EQ(Scenes::Get().Active(), "Test0");
}

TEST_F(Descent, EachExitOpensWithItsFightAndLeadsOneLevelDown) {
    Use(*FindByName("Descent"));
    for (const std::string level : {"Level1", "Level2"}) {
        ASSERT_EQ(Scenes::Get().Active(), level);
        ASSERT_EQ(Here().Name(), "StartRoom");
        GameObject& exit = Stage().GetInChildren<LevelDoorCtrl>()->Owner();
        // This first use must fail: standing at the exit brings the player into its room, whose
        // fight is not won yet.
        Use(exit);
        ASSERT_EQ(Scenes::Get().Active(), level);
        WinTheFight();
        Use(exit);
    }
    ASSERT_EQ(Scenes::Get().Active(), "Level3");
    // No fight is won first here: the exit of Level3 works at once, and leads to Level5.
    Use(Stage().GetInChildren<LevelDoorCtrl>()->Owner());
    EXPECT_EQ(Scenes::Get().Active(), "Level5");
}

TEST_F(Descent, UnusedDoorwaysAreWallsAndUsedOnesLetThePlayerThrough) {
    game.Scene("Level1");
    for (const auto& room : Rooms()) {
        const auto doorway = room->Find("RoomManager/LeftDoorway");
        // A doorway in use sits at a local height of 3. Exactly one of the two flags may hold: an
        // open doorway with ground in it would block the player, and an unused or absent one
        // without ground would leave a hole in the wall.
        const bool isUsed = doorway && doorway->LocalPosition().y == 3;
        const bool isSolid = !Physics::OverlapPoint(room->Position() + Vec2(0.5f, 4),
                                                    LayerMask::Of(room->Require("Ground")->Layer()))
                                  .empty();
        EXPECT_NE(isUsed, isSolid) << room->Path();
    }
}

TEST_F(Descent, AShaftCanBeDroppedDownAndClimbedAgainOnceTheFightBelowIsWon) {
    const Vec2 corner{0, 500};
    const auto above = Instantiate("levels/prison/start", {corner + Vec2(-10, 18)});
    const auto below = Instantiate("levels/prison/road", {corner});
    game.Frames(2);
    // This is 3.1 above the upper room's origin at (-10, 518), so the player starts on that room's
    // floor, right over the shaft at x = 16 of the lower room.
    StandAt(corner + Vec2(16, 21.1f));
    // S stays down across both presses, because Space together with S drops through a platform
    // instead of jumping.
    game.Down("S");
    for (int platform = 0; platform < 2; ++platform) {
        game.Press("Space");
        game.Wait(1);
    }
    game.Up("S");
    ASSERT_EQ(&Here(), &*below);

    const auto climb = [&] {
        for (int jump = 0; jump < 3; ++jump) {
            // Hold releases the key and lets a frame pass, so the second Space counts as a new
            // press and not as a longer first one.
            Hold("Space", 0.35f);
            Hold("Space", 1);
        }
    };
    // The same climb is tried twice, so only the won fight can explain why the second one gets
    // through.
    climb();
    EXPECT_EQ(&Here(), &*below);
    WinTheFight();
    climb();
    EXPECT_EQ(&Here(), &*above);
}

TEST_F(Descent, TheBigMapCarriesThePlayerToVisitedRoomsButNotOutOfAFight) {
    game.Scene("Level1");
    GameObject &start = *Rooms()[0], &fight = *Rooms()[1], &unvisited = *Rooms()[2];
    Enter(start);
    EXPECT_FALSE(unvisited.GetInChildren<MiniMapBase>()->IsRevealed());
    Enter(fight);
    // Entering the fight reveals the neighbouring room on the map before it has been visited.
    // Being revealed is not enough to travel there, as the tap on it after the fight shows.
    EXPECT_TRUE(unvisited.GetInChildren<MiniMapBase>()->IsRevealed());
    game.Press("Tab");
    TapOnTheMap(start);
    EXPECT_EQ(&Here(), &fight);

    WinTheFight();
    TapOnTheMap(unvisited);
    EXPECT_EQ(&Here(), &fight);
    TapOnTheMap(start);
    EXPECT_EQ(&Here(), &start);
    TapOnTheMap(fight);
    EXPECT_EQ(&Here(), &fight);

    game.Press("Escape");
    EXPECT_FALSE(UIManager::Instance()->mapUI->IsVisible());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Descent, ASecretDoorBuildsOneRoomAndLeadsThereAndBack) {
    game.Scene("Level1");
    GameObject& door = Stage().GetInChildren<SecretDoor>()->Owner();
    for (int visit = 0; visit < 2; ++visit) {
        Use(door);
        // Both visits must end at the same spot, so the second use leads back to the room of the
        // first.
        ASSERT_EQ(Here().Position(), Vec2(1000, -1000));
        EXPECT_TRUE(Here().Find("Secret Room BG00"));
        game.Press("E");
        game.Wait(1);
        ASSERT_EQ(Here().Name(), "ItemRoom");
    }
}

TEST_F(Descent, ARoomWhoseSpawnersBringNothingOpensAgain) {
    game.Scene("Level1");
    // No template has this ID, so the spawners run but bring nothing, and the room has no last
    // monster whose death could open the doors.
    for (const auto& spawner : Rooms()[1]->GetAllInChildren<MonsterSpawner>()) spawner->monsterID = 1;
    Enter(*Rooms()[1]);
    EXPECT_FALSE(Dungeon().CurrentRoomManager()->AreDoorsOpen());
    game.Wait(3);
    EXPECT_TRUE(Dungeon().CurrentRoomManager()->AreDoorsOpen());
    // One error for the whole room, however many spawners failed. The template errors are taken
    // out of the log without a count, since their number depends on the spawners.
    EXPECT_EQ(log.TakeErrors("brought no monster"), 1);
    log.TakeErrors("there is no Template");
}

}  // namespace
}  // namespace cinnabar

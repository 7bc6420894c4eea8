/*
 * Tests that progress survives restarts, damaged data, kills in mid-save and disagreement with the
 * cloud copy. The tests write through GameHandler or put bytes straight into the store or the
 * cloud slot, restart the driver, and compare the record in memory with what Stored and CloudCopy
 * read back. Data that cannot be used is expected under a numbered "damaged" name, with a notice
 * to the player, while play goes on. Tests that look at files or outlive one driver pass Settings,
 * so that each driver opens the same temporary folder.
 */
#include "core/framework/game_handler.h"
#include "core/framework/notices.h"
#include "engine/dialogue/dialogue.h"
#include "engine/modules.h"
#include "engine/storage/json.h"
#include "platform/cloud_archive_manager.h"
#include "playtest/driver.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

namespace cinnabar {
namespace {

namespace fs = std::filesystem;

class Saves : public testing::Test {
protected:
    static GameHandler& Handler() { return *GameHandler::Instance(); }
    // Reads the store itself, so it shows what was saved and not what the handler holds in memory.
    // Throws if there is no record.
    static SaveData Stored() { return SaveData::FromJson(SaveStore::Get().LoadText("SaveData").value()); }
    HostSettings Settings() const { return {.dataFolder = folder.path}; }
    std::string Slot(const std::string& name = "slot-1") const {
        return folder.path + "/cloud/local/" + name;
    }
    // Binary, so that damaged bytes compare exactly. A missing slot reads as an empty string.
    std::string CloudCopy(const std::string& name = "slot-1") const {
        std::ifstream file(Slot(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    LogWatch log;
    TemporaryFolder folder;
};

TEST_F(Saves, SettersSaveTheWholeRecordAndARestartFindsIt) {
    Driver game;
    EXPECT_EQ(
        SaveStore::Get().LoadText("SaveData"),
        R"({"DeadCount":0,"SuccessCount":0,"Boss1":0,"Boss2":0,"Boss3":0,"PassLesson":false,"SaveCount":0,"collections":[]})");
    Handler().SetHasEnterLesson(true);
    Handler().SetHasEnterLesson(false);
    // Changed behind the setters' back, so it is not stored yet; the next setter, whichever it is,
    // writes it along with the rest.
    Handler().saveData.collections.push_back(30001);
    EXPECT_TRUE(Stored().PassLesson && Stored().collections.empty());

    Handler().SetSaveCount(3);
    game.Restart();
    EXPECT_EQ(Handler().saveData, (SaveData{.SaveCount = 3, .collections = {30001}}));
    EXPECT_EQ(Dialogue::Get().Variable("已经救出的符灵"), 3);
}

TEST_F(Saves, ARecordOfAnotherShapeIsSetAsideAndAnOlderOneLoads) {
    Driver game;
    int count = 0;
    // Being valid JSON is not enough: wrong types, fractions, numbers too big for an int, and
    // objects with unknown entries or none are set aside too.
    for (const char* damaged : {"{\"DeadCount\":4,\"Succ", "[1, 2]", "{\"Boss1\":\"many\"}",
                                "{\"Boss1\":1.5}", "{\"Boss1\":99999999999}", "null", "7", "\"SaveData\"",
                                "{}", "{\"name\":\"小明\",\"level\":3}", "{\"DeadCount\":4,\"Deaths\":4}"}) {
        SaveStore::Get().SaveText("SaveData", damaged);
        game.Restart();
        EXPECT_EQ(Stored(), SaveData{}) << damaged;
        const std::string aside = fmt::format("SaveData.damaged-{}", ++count);
        EXPECT_EQ(SaveStore::Get().LoadText(aside), damaged);
        EXPECT_THAT(Notices::Get().Told(), testing::ElementsAre(testing::EndsWith(aside)));
    }
    // An older game wrote fewer entries.
    SaveStore::Get().SaveText("SaveData", R"({"DeadCount":4,"SuccessCount":1,"Boss1":2,"PassLesson":true})");
    game.Restart();
    EXPECT_EQ(Handler().saveData,
              (SaveData{.DeadCount = 4, .SuccessCount = 1, .Boss1 = 2, .PassLesson = true}));
    // The loop set aside eleven records, so a twelfth would mean that the older one had been
    // refused.
    EXPECT_FALSE(SaveStore::Get().KeyExists(fmt::format("SaveData.damaged-{}", ++count)));
}

TEST_F(Saves, AnEquippedTalismanIsSavedAtOnce) {
    Driver game;
    game.Scene("Test0");
    for (const int id : {30003, 30001, 30003}) game.Command(fmt::format("AddSpell {}", id));
    // The second 30003 adds no entry, and the order of first equipping is kept.
    EXPECT_EQ(Stored().collections, (std::vector{30003, 30001}));
}

TEST_F(Saves, OtherDamagedEntriesAreSetAsideAndTheRestIsKept) {
    Driver game;
    // A witness in the main record, which must stay whole while other entries are damaged.
    Handler().SetBoss2(3);
    const std::pair<const char*, std::string> cases[] = {
        {"PersonSkin", "[\"{\\\"base64"}, {"PersonSkin", "\xff\xfe\x01"},
        {"PersonSkin", "{\"skins\": 2}"}, {"AttackButton", "[120.5, "},
        {"AttackButton", "\x80\x81"},     {"AttackButton", "[\"left\", \"up\"]"}};
    std::map<std::string, int> setAside;
    for (const auto& [key, damaged] : cases) {
        SaveStore::Get().SaveText(key, damaged);
        game.Restart();
        game.Scene("Level0");
        game.Wait(1);
        // A win adds its skin to the list.
        if (key == std::string("PersonSkin")) Handler().SavePersonSkinWhenSuccess();
        // The numbers run separately for each key, so the first damaged AttackButton is 1 again
        // after three of PersonSkin.
        const std::string aside = fmt::format("{}.damaged-{}", key, ++setAside[key]);
        EXPECT_EQ(SaveStore::Get().LoadText(aside), damaged);
        EXPECT_THAT(Notices::Get().Told(), testing::ElementsAre(testing::EndsWith(aside))) << damaged;
        EXPECT_EQ(log.Count(fmt::format("the saved '{}' is damaged", key)), setAside[key]) << damaged;
        EXPECT_EQ(Stored().Boss2, 3);
    }
}

TEST_F(Saves, ADamagedStoreIsSetAside) {
    const std::string store = folder.path + "/save.db";
    std::ofstream(store) << std::string(5000, 'x');
    {
        // The inner scope closes the store before its file is cut in half below.
        Driver game(Settings());
        Handler().SetBoss1(2);
    }
    // The first damage is a file that never was a database; the second is a real one with its end
    // missing.
    EXPECT_EQ(fs::file_size(store + ".damaged-1"), 5000u);
    fs::resize_file(store, fs::file_size(store) / 2);

    Driver game(Settings());
    Handler().SetBoss2(1);
    game.Restart();
    EXPECT_EQ(Handler().Boss2(), 1);
    EXPECT_TRUE(fs::exists(store + ".damaged-2"));
}

TEST_F(Saves, AFolderThatCannotBeWrittenIsReportedAndPlayGoesOn) {
    std::ofstream(folder.path + "/file") << "in the way";
    // A folder below a regular file can never be created, whatever rights the test runs with.
    Driver game({.dataFolder = folder.path + "/file/saves"});
    game.Scene("Test0");
    Handler().SetDeadCount(1);
    // The value can still be read back, although nothing reaches the disk.
    EXPECT_EQ(Stored().DeadCount, 1);
    EXPECT_EQ(log.TakeErrors("cannot save to"), 1);
}

TEST_F(Saves, AKillAtAnyMomentLeavesTheLastSaveOrTheNext) {
    Registry registry;
    RegisterScene(registry);
    RegisterStorage(registry);
    const Library nothing;
    constexpr std::size_t MANY_PAGES = 20000;

    for (int round = 0; round < 12; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        if (child == 0) {
            // The world is built after the fork, so the child shares no open store with the
            // parent.
            const World world(registry, nothing, Settings());
            // Each round starts at its own number, so a value left by an earlier round cannot pass
            // for a new one.
            for (int number = round * 100000;; ++number) {
                SaveValue("numbers", std::vector(MANY_PAGES, number));
                // Reported only once the save has returned. _exit keeps the child out of the test
                // runner's own clean-up.
                if (write(progress[1], &number, sizeof number) < 0) _exit(1);
            }
        }
        // While the parent held this end open, the draining loop below would never see the end of
        // the pipe.
        close(progress[1]);
        int confirmed = -1;
        // Blocks until the first save is through, so there is always a record to find.
        ASSERT_GT(read(progress[0], &confirmed, sizeof confirmed), 0);
        // From 0 to 18.7 ms over the rounds, so that the kills fall at different moments of a
        // save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 1700));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(progress[0], &confirmed, sizeof confirmed) > 0) continue;
        close(progress[0]);

        const World world(registry, nothing, Settings());
        const auto numbers = LoadValue<std::vector<int>>("numbers").value();
        // The child may die between saving and reporting. If 300007 was confirmed last, the store
        // may hold 300008 already, but nothing later.
        EXPECT_THAT(numbers.front(), testing::AnyOf(confirmed, confirmed + 1));
        // A mixture of two numbers would be a save that was only half written.
        EXPECT_TRUE(numbers == std::vector(MANY_PAGES, numbers.front()));
    }
    EXPECT_EQ(log.Count("damaged"), 0);
}

TEST_F(Saves, ProgressThatWasNeverUploadedOutlivesTheOlderCloudCopy) {
    Driver game;
    Handler().SetBoss1(1);
    CloudArhiveManager::Instance()->SaveData();
    Handler().saveData.collections.push_back(30001);
    // Saved locally but not uploaded, so the cloud still holds Boss1 = 1 at the restart.
    Handler().SetBoss1(2);
    game.Restart();
    EXPECT_EQ(Handler().saveData, (SaveData{.Boss1 = 2, .collections = {30001}}));
}

TEST_F(Saves, TheCloudCopyBringsProgressBackAndIsSavedAtOnce) {
    {
        Driver game(Settings());
        Handler().SetBoss3(7);
        Handler().SetSaveCount(2);
        CloudArhiveManager::Instance()->SaveData();
    }
    // Only the local store is lost; the cloud folder beside it stays.
    fs::remove(folder.path + "/save.db");
    Driver game(Settings());
    EXPECT_EQ(Stored(), (SaveData{.Boss3 = 7, .SaveCount = 2}));
    EXPECT_EQ(Dialogue::Get().Variable("已经救出的符灵"), 2);
}

TEST_F(Saves, ProgressOnBothSidesIsMergedAndBothCopiesAreSaved) {
    Driver game(Settings());
    Handler().ReplaceRecord({.DeadCount = 5, .Boss3 = 1, .collections = {30003, 30001}});
    const SaveData cloud{.SuccessCount = 3, .Boss3 = 3, .PassLesson = true, .collections = {30002, 30001}};
    fs::create_directories(folder.path + "/cloud/local");
    std::ofstream(Slot()) << "SaveData\n" << cloud.ToJson();
    game.Restart();
    // The larger count wins, a passed lesson stays passed, and the cloud's collections follow the
    // local ones without repeats: 30003, 30001, then 30002.
    const SaveData both{.DeadCount = 5,
                        .SuccessCount = 3,
                        .Boss3 = 3,
                        .PassLesson = true,
                        .collections = {30003, 30001, 30002}};
    EXPECT_EQ(Handler().saveData, both);
    EXPECT_EQ(Stored(), both);
    // The upload reaches the slot only after some frames.
    game.Frames(2);
    EXPECT_EQ(CloudCopy(), "SaveData\n" + both.ToJson());
}

TEST_F(Saves, ADamagedCloudCopyIsSetAsideAndTheProgressUploadedInItsPlace) {
    Driver game(Settings());
    Handler().SetBoss1(1);
    CloudArhiveManager::Instance()->SaveData();
    game.Frames(2);
    int count = 0;
    // A slot needs the line "SaveData" and then a record of the right shape; a good record under
    // another heading is refused as well.
    for (const std::string damaged :
         {"\xff\xfe\x01\x02\n\x80", "SaveData", "SaveData\n", "", "SaveData\n{broken", "SaveData\n[9]",
          "SaveData\n{\"Boss3\":\"nine\"}", "SaveData\n{\"collections\":{\"a\":1}}",
          "SaveData\n{\"name\":\"x\"}", "Settings\n{\"Boss3\":9}"}) {
        std::ofstream(Slot(), std::ios::binary) << damaged;
        game.Restart();
        game.Frames(2);
        const std::string kept = fmt::format("slot-1.damaged-{}", ++count);
        EXPECT_EQ(CloudCopy(kept), damaged);
        EXPECT_THAT(Notices::Get().Told(), testing::ElementsAre(testing::EndsWith(kept)));
        EXPECT_EQ(CloudCopy(), "SaveData\n" + SaveData{.Boss1 = 1}.ToJson()) << damaged;
        EXPECT_EQ(Handler().saveData, SaveData{.Boss1 = 1}) << damaged;
    }
}

TEST_F(Saves, ACloudSlotThatCannotBeReadIsToldAndNeverUploadedOver) {
    // Reading a folder fails as reading a disk that cannot give its bytes back does.
    fs::create_directories(Slot());
    Driver game(Settings());
    Handler().SetBoss1(1);
    CloudArhiveManager::Instance()->SaveData();
    game.Frames(2);
    EXPECT_THAT(Notices::Get().Told(), testing::ElementsAre("无法读取云端存档，进度暂不上传"));
    EXPECT_EQ(log.Count("cannot read"), 1);
    EXPECT_TRUE(fs::is_directory(Slot()));
    EXPECT_FALSE(fs::exists(Slot() + ".new"));
}

TEST_F(Saves, AFailedCloudWriteLeavesTheGoodSlotAndNoDraft) {
    // As a process killed while it uploaded leaves it.
    fs::create_directories(fs::path(Slot()).parent_path());
    std::ofstream(Slot() + ".new") << "SaveData\n{\"Boss";
    Driver game(Settings());
    // The unfinished draft is cleared away at the start and never taken for a slot.
    EXPECT_FALSE(fs::exists(Slot() + ".new"));
    Handler().SetBoss1(1);
    CloudArhiveManager::Instance()->SaveData();
    game.Frames(2);
    const std::string good = CloudCopy();
    // Every write to it fails, as on a full disk.
    fs::create_symlink("/dev/full", Slot() + ".new");
    Handler().SetBoss1(2);
    CloudArhiveManager::Instance()->SaveData();
    game.Frames(2);
    EXPECT_EQ(CloudCopy(), good);
    // Asks about the link itself; a plain exists would follow it and find /dev/full.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Slot() + ".new")));
    EXPECT_EQ(log.Count("cannot write"), 1);
}

}  // namespace
}  // namespace cinnabar

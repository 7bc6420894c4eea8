/*
 * Puts the save store through refused writes, damaged files and a locked database, and checks what
 * survives a restart. Start ends the current world and opens a new one on the same temporary
 * folder, so what is read afterwards comes from disk and not from memory. TakeTroubles tells what
 * the store would report to the player's side, and the log tells how often it complained. The
 * faults are real ones, made with a file size limit, overwritten bytes and a second process.
 */
#include "engine/storage/save_store.h"
#include "engine/modules.h"
#include "engine/scene/library.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace cinnabar {

// Test failures print a trouble through this. It stands outside the unnamed namespace because the
// test library finds it by the namespace of SaveTrouble.
void PrintTo(const SaveTrouble& trouble, std::ostream* out) {
    *out << "trouble " << static_cast<int>(trouble.kind) << " '" << trouble.name << "' "
         << trouble.broughtBack;
}

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using Kind = SaveTrouble::Kind;

// Must equal the page size of the database, since the damage test turns byte offsets into pages
// with it.
constexpr std::size_t PAGE_SIZE = 4096;

// Returns the whole file byte for byte, or an empty string if it cannot be opened.
std::string Read(const std::string& path) {
    std::stringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void Write(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

/// While it lives, every write to a file fails, as it does on a disk without room.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // Otherwise the kernel ends the process instead of failing the write.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops to 0. The hard limit stays, because an ordinary process could
        // not raise it again, and the destructor has to restore the old value.
        const rlimit nothing{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

class Store : public testing::Test {
protected:
    Store() {
        RegisterScene(registry);
        RegisterStorage(registry);
    }
    ~Store() override { fs::remove_all(folder); }

    /// A world whose store lives in `folder`, as a start of the game makes it.
    void Start() {
        world.reset();
        world.emplace(registry, nothing, HostSettings{.dataFolder = folder});
    }
    static SaveStore& Saves() { return SaveStore::Get(); }

    LogWatch log;
    const std::string folder = [] {
        // mkdtemp writes the name it chose over the six X's, so it needs a buffer of its own to
        // change.
        std::string pattern = (fs::temp_directory_path() / "store-XXXXXX").string();
        return std::string(mkdtemp(pattern.data()));
    }();
    const std::string file = folder + "/save.db";
    Registry registry;
    const Library nothing;
    // Declared last, so that it is destroyed before the registry and library it was built from.
    std::optional<World> world;
};

TEST_F(Store, SavesThatTheDiskRefusedReachItWithTheFirstSaveThatItTakes) {
    Start();
    Saves().SaveText("SaveData", "wins 1");
    Saves().SaveText("Boss1", "0");
    {
        const FullDisk full;
        // These saves wait in memory. The second text for SaveData replaces the first, so only
        // wins 3 is left to be written.
        Saves().SaveText("SaveData", "wins 2");
        Saves().SaveText("Boss1", "1");
        Saves().SaveText("SaveData", "wins 3");
        EXPECT_EQ(Saves().LoadText("SaveData"), "wins 3") << "loads see what is waiting";
    }
    EXPECT_EQ(log.TakeErrors("cannot save to"), 1) << "once, however many saves fail";
    EXPECT_THAT(Saves().TakeTroubles(), ElementsAre(SaveTrouble{Kind::CannotWrite}));

    // The first write that succeeds takes the waiting saves along with it. The restart below
    // proves that they are on disk.
    Saves().SaveText("JumpButton", "[1, 2]");
    EXPECT_EQ(log.Count("saves reach"), 1);
    Start();
    EXPECT_THAT(Saves().Entries(), ElementsAre(std::pair{"Boss1", "1"}, std::pair{"JumpButton", "[1, 2]"},
                                               std::pair{"SaveData", "wins 3"}));
}

TEST_F(Store, AFileThatCannotBeWrittenKeepsItsLastGoodCopyAndLeavesNoDraft) {
    // As a process killed while writing leaves it.
    Write(folder + "/disciple.png.new", "half a sk");
    Start();
    EXPECT_FALSE(fs::exists(folder + "/disciple.png.new"));
    SaveStore::WriteFile("disciple.png", "the first skin");
    {
        const FullDisk full;
        // The new text must not touch the old file until it is complete, so a failure here costs
        // only the draft.
        SaveStore::WriteFile("disciple.png", std::string(100000, 's'));
    }
    EXPECT_EQ(Read(folder + "/disciple.png"), "the first skin");
    EXPECT_FALSE(fs::exists(folder + "/disciple.png.new"));
    EXPECT_THAT(Saves().TakeTroubles(), ElementsAre(SaveTrouble{Kind::CannotWrite}));

    SaveStore::WriteFile("disciple.png", "the second skin");
    EXPECT_EQ(Read(folder + "/disciple.png"), "the second skin");
}

TEST_F(Store, WhatCanStillBeReadFromADamagedFileComesBackAndTheFileIsKeptAsItWas) {
    // Two rows to a page, so that one page lost in the middle of the table costs only its own rows.
    constexpr int ROWS = 60, DAMAGED_ROW = 20;
    // Each text is 7 + 1500 = 1507 bytes long, so two fit into a page of 4096 and three do not.
    const auto value = [](int row) { return fmt::format("row {:02} {}", row, std::string(1500, 'v')); };
    Start();
    for (int row = 0; row < ROWS; ++row) Saves().SaveText(fmt::format("key {:02}", row), value(row));
    // Closes the store, so that the file is complete and no one uses it while its bytes are
    // changed.
    world.reset();

    std::string bytes = Read(file);
    // Rounds the place of the row's text down to its page: an offset of 50000 would give page 12,
    // bytes 49152 to 53247.
    const std::size_t page = bytes.find(fmt::format("row {:02} ", DAMAGED_ROW)) / PAGE_SIZE;
    // A fixed seed gives the same damage on every run.
    std::mt19937 random(17);
    for (std::size_t i = page * PAGE_SIZE; i < (page + 1) * PAGE_SIZE; ++i) bytes[i] = char(random());
    Write(file, bytes);

    Start();
    EXPECT_EQ(Read(file + ".damaged-1"), bytes);
    const auto entries = Saves().Entries();
    EXPECT_THAT(Saves().TakeTroubles(),
                ElementsAre(SaveTrouble{Kind::FileSetAside, "save.db.damaged-1", entries.size()}));
    // One lost page may cost its two rows, so at least 58 of the 60 must return.
    EXPECT_GE(entries.size(), ROWS - 2u);
    EXPECT_TRUE(Saves().KeyExists(fmt::format("key {:02}", ROWS - 1))) << "rows beyond the damage come back";
    // Reads the row number behind "key ", so a text that came back changed or under another row's
    // key is caught.
    for (const auto& [key, text] : entries) EXPECT_EQ(text, value(std::stoi(key.substr(4)))) << key;

    // A second start must find a sound file, with the rescued rows in it and nothing more to set
    // aside.
    Start();
    EXPECT_EQ(Saves().Entries(), entries) << "and are saved in the new file";
    EXPECT_FALSE(fs::exists(file + ".damaged-2"));
}

TEST_F(Store, AFileOfNoiseIsSetAsideWholeAndTheGameBeginsAfresh) {
    std::string noise(3 * PAGE_SIZE, 0);
    std::mt19937 random(3);
    for (char& byte : noise) byte = char(random());
    fs::create_directories(folder);
    Write(file, noise);
    Start();
    EXPECT_EQ(Read(file + ".damaged-1"), noise);
    // Nothing could be brought back, so the trouble carries no count.
    EXPECT_THAT(Saves().TakeTroubles(), ElementsAre(SaveTrouble{Kind::FileSetAside, "save.db.damaged-1"}));
    EXPECT_THAT(Saves().Entries(), testing::IsEmpty());
    Saves().SaveText("SaveData", "wins 1");
    Start();
    EXPECT_EQ(Saves().LoadText("SaveData"), "wins 1");
}

TEST_F(Store, WhatCannotBeReadIsNeverWrittenOver) {
    Start();
    Saves().SaveText("SaveData", "wins 1");
    // Closes the database before the fork, as an SQLite connection must not be carried into a
    // child process.
    world.reset();

    // Another process holds the file for longer than the store waits.
    int held[2];
    ASSERT_EQ(pipe(held), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        sqlite3_exec(database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        // The byte tells the parent that the lock is taken. The child then sleeps with the
        // transaction open until it is killed.
        if (write(held[1], "x", 1) < 0) _exit(1);
        pause();
    }
    char signal;
    // Waits for that byte, so the store cannot open the file before it is locked.
    ASSERT_EQ(read(held[0], &signal, 1), 1);
    Start();
    EXPECT_THAT(Saves().TakeTroubles(), ElementsAre(SaveTrouble{Kind::CannotRead}));
    Saves().SaveText("SaveData", "wins 0");
    EXPECT_EQ(Saves().LoadText("SaveData"), "wins 0");
    kill(holder, SIGKILL);
    // Once the child has been reaped, its lock on the file is gone.
    waitpid(holder, nullptr, 0);
    // The file could be written again by now, but its content was never read, so this save too
    // must stay in memory. The restart finds only wins 1.
    Saves().SaveText("Boss1", "1");
    EXPECT_EQ(log.TakeErrors("cannot read"), 1);

    Start();
    EXPECT_THAT(Saves().Entries(), ElementsAre(std::pair{"SaveData", "wins 1"}));
}

}  // namespace
}  // namespace cinnabar

/*
 * Loads the game tables from a temporary folder where two files are overwritten with partly faulty
 * text, then checks which rows survive and which errors are logged. The copied real tables fill in
 * the rest, and the folder is added before the load so that its versions are the ones read.
 */
#include "core/data/database.h"
#include "playtest/driver.h"
#include "support/world_test.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace cinnabar {
namespace {

using Tables = WorldTest;

TEST_F(Tables, RowsArriveInOrderAndFaultyOnesAreNamed) {
    const TemporaryFolder content;
    std::filesystem::copy(std::filesystem::path(GameContent().PathOf("tables/Pets.csv")).parent_path(),
                          content.path + "/tables");
    std::ofstream(content.path + "/tables/Pets.csv") << "ID,name\n";
    std::ofstream(content.path + "/tables/DropItems.csv")
        << "\xEF\xBB\xBFID,showName,icon,effects,specialEffects,describe,canCarry,price,probability,"
           "animation,type\r\n"
           "10002,丹,,Luck=10;Money=-1.5;Luck=20,,\"a, \"\"b\"\"\",TRUE,3,,,\r\n"
           "10001,钱,,,,,false,,,,\r\n"
           "10003,x,,,,,false,cheap,,,\r\n"
           "10004,x\r\n"
           "10001,again,,,,,false,,,,\r\n"
           "10005,\xff\xfe,,,,\"cut off, in the middle";
    library.AddFolder(content.path);
    Begin();
    Database database;
    database.Load();

    // The two survivors are 10002 and the first 10001, in file order and not sorted by ID.
    ASSERT_EQ(database.All<DropItems>().size(), 2u);
    const DropItems& pill = database.All<DropItems>().front();
    EXPECT_EQ(database.Get<DropItems>(10002), &pill);
    // The repeated Luck=20 is reported, but the row stays and keeps the first value, 10.
    EXPECT_THAT(pill.effects, testing::ElementsAre(std::pair("Luck", 10), std::pair("Money", -1.5)));
    EXPECT_TRUE(pill.canCarry && pill.specialEffects.empty() && pill.describe == "a, \"b\"");
    EXPECT_EQ(database.Get<DropItems>(10003), nullptr);
    for (const char* error :
         {"DropItems.csv:2: Dictionary _effects already has the key Luck.",
          "DropItems.csv:4: expected a whole number", "DropItems.csv:5: expected 11 cells, found 2",
          "DropItems.csv:6: expected an ID that no other", "DropItems.csv:7: expected a closing quote",
          "Pets.csv:1: unknown column 'name'"}) {
        EXPECT_EQ(log.TakeErrors(error), 1) << error;
    }
}

}  // namespace
}  // namespace cinnabar

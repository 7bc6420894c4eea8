/*
 * Lays faulty files over the game's own content, runs the content check and looks for the error
 * that names file, line and value. Tests write or edit files first and then call Check, which
 * loads everything and starts the game. The expected errors are taken from the log; any that
 * remain fail the test when the log watch ends, so an unexpected complaint is caught as well.
 */
#include "engine/scene/content_check.h"
#include "app/folders.h"
#include "app/game.h"
#include "core/framework/sound_names.h"
#include "engine/level/map_importer.h"
#include "playtest/driver.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace cinnabar {
namespace {

namespace fs = std::filesystem;

/// The game's content with the files of a fixture laid over it, checked as `playtest content` checks it.
class ContentFaults : public testing::Test {
protected:
    void Write(const std::string& file, const std::string& text) {
        fs::create_directories(fs::path(fixture.path + "/" + file).parent_path());
        std::ofstream(fixture.path + "/" + file) << text;
    }
    /// The game's own table, or the fixture's once edited, with `edit` applied to its text.
    void EditTable(const std::string& table, const std::function<void(std::string&)>& edit) {
        const std::string file = "/tables/" + table + ".csv";
        // Starting from the fixture's copy lets several edits of one table add up.
        std::ifstream original((fs::exists(fixture.path + file) ? fixture.path : ContentFolders().front()) +
                               file);
        std::string text{std::istreambuf_iterator<char>(original), {}};
        edit(text);
        Write("tables/" + table + ".csv", text);
    }
    /// Replaces the first `from` in the row of `id`, and returns the number of its line; one fault a row is
    /// told.
    int ReplaceInRow(const std::string& table, int id, const std::string& from, const std::string& to) {
        int line = 0;
        EditTable(table, [&](std::string& text) {
            // The line break and the comma around the ID keep it from matching part of another
            // number. The row must exist and hold `from`, as the search does not stop at the end
            // of the row.
            const std::size_t at = text.find(from, text.find(fmt::format("\n{},", id)));
            line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n')) + 1;
            text.replace(at, from.size(), to);
        });
        return line;
    }
    void Check() {
        // The importer is in place before the folders are added, so that the maps in them can be
        // read.
        library.AddImporter(".tmx", ImportMap);
        // Added ahead of the game's folders, so that an edited table stands in for the original of
        // the same path.
        library.AddFolder(fixture.path);
        for (const std::string& folder : ContentFolders()) library.AddFolder(folder);
        // Saves go to a temporary folder, away from a player's own.
        world.emplace(GameTypes(), library, HostSettings{.dataFolder = saves.path});
        StartGame();
        ContentCheck::Run();
    }

    LogWatch log;
    TemporaryFolder fixture, saves;
    Library library;
    std::optional<World> world;
};

TEST_F(ContentFaults, TodaysContentPasses) {
    // Nothing is asserted here, because the log watch fails the test on any error.
    Check();
}

TEST_F(ContentFaults, ATableWithoutTheRowsThatTheRulesReadIsNamed) {
    // Cuts off the row of Agile and all that follow it.
    EditTable("PlayerProperties", [](std::string& text) { text.resize(text.find("\nAgile")); });
    EditTable("DropItems", [](std::string& text) {
        const std::size_t coin = text.find("\n10005,");
        // Erases from the line break before the row up to the next one, so no blank line is left.
        text.erase(coin, text.find('\n', coin + 1) - coin);
    });
    Check();
    for (const char* stat : {"Agile", "Luck", "WoodAbility", "AttackSpeed"}) {
        EXPECT_EQ(
            log.TakeErrors(fmt::format(
                "tables/PlayerProperties.csv:1: expected a row '{}', which the stats page reads", stat)),
            1)
            << stat;
    }
    EXPECT_EQ(log.TakeErrors("tables/DropItems.csv:1: expected a row '10005'"), 1);
    // Rooms that drop the coin now point to a missing row. Their number depends on the content, so
    // one is enough.
    EXPECT_GT(log.TakeErrors("expected a known level value, found '10005'"), 0) << "the rooms' coins";
    // Counts what is left after the five rows named above were taken, so it has to come last.
    EXPECT_EQ(log.TakeErrors("expected a row"), 13) << "the other stats";
}

TEST_F(ContentFaults, BadCollidersTagsIdsScenesAndEmptiedTemplatesAreNamedWhereTheyAreWritten) {
    Write("fixture/crate.yaml", "tag: Ground\nBoxCollider: {size: [-1, 2]}\n");
    // The message quotes the number as it was written, 1e9, and not as it was read.
    Write("fixture/moon.yaml", "CircleCollider: {radius: 1e9}\n");
    Write("fixture/sensor.yaml", "BoxCollider: {trigger: true}\nAreaSensor: {detects: Playr}\n");
    Write("fixture/stand.yaml", "MapObjectSpawner: {spawnerType: GetId, id: 30999}\n");
    Write("fixture/exit.yaml", "KeyReceiver: {sceneName: Level9}\n");
    // A file with no document and a template with nothing but a key are two different faults.
    Write("fixture/emptied.yaml", "\n");
    Write("fixture/hollow.yaml", "key: Hollow\n");
    Check();
    EXPECT_EQ(log.TakeErrors("fixture/crate.yaml:2: expected a number from 0 to 1000, found '-1'"), 1);
    EXPECT_EQ(log.TakeErrors("fixture/moon.yaml:1: expected a number from 0 to 500, found '1e9'"), 1);
    EXPECT_EQ(log.TakeErrors("fixture/sensor.yaml:2: expected a known tag, found 'Playr'"), 1);
    EXPECT_EQ(log.TakeErrors("fixture/stand.yaml:1: expected a known ID of its kind, found '30999'"), 1);
    EXPECT_EQ(log.TakeErrors("fixture/exit.yaml:1: expected a known scene, found 'Level9'"), 1);
    EXPECT_EQ(log.TakeErrors("fixture/emptied.yaml:1: expected a document"), 1);
    EXPECT_EQ(log.TakeErrors("fixture/hollow.yaml:1: expected a template to hold something"), 1);
}

TEST_F(ContentFaults, AWordOutsideAnEnumerationOfATableIsNamedWhereItIsWritten) {
    const std::pair<std::string, std::string> cases[] = {
        {"Spells", "release type"}, {"Spells", "expire type"},        {"Spells", "counted deed"},
        {"Spells", "element"},      {"Items", "way to show an item"}, {"Weapons", "weapon hit"},
    };
    // In the same order as the cases, since the loop pairs them by index. The commas make each
    // edit match whole cells, and ",Count,Dash," uses the cell before to find the right Dash.
    const int lines[] = {
        ReplaceInRow("Spells", 30001, ",Instant,", ",Instantt,"),
        ReplaceInRow("Spells", 30002, ",Duration,", ",Durations,"),
        ReplaceInRow("Spells", 30005, ",Count,Dash,", ",Count,Dashes,"),
        ReplaceInRow("Spells", 30008, ",metal,", ",iron,"),
        ReplaceInRow("Items", 20003, ",OnPlayer,", ",OnPlayr,"),
        ReplaceInRow("Weapons", 40006, ",BackToPlayer,", ",Boomerang,"),
    };
    Check();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [table, vocabulary] = cases[i];
        EXPECT_EQ(
            log.TakeErrors(fmt::format("tables/{}.csv:{}: expected a known {}", table, lines[i], vocabulary)),
            1)
            << vocabulary;
    }
}

TEST_F(ContentFaults, ASoundThatNothingPlaysAndOneThatTheRulesMissAreNamedInTheSoundList) {
    Write("fixture/sounds.yaml", R"(asset: AudioSO
sfxs:
  - {audioType: Victory, audioClips: []}
  - {audioType: Jump, audioClips: []}
  - {audioType: Jumpp, audioClips: []}
)");
    Check();
    EXPECT_EQ(log.TakeErrors(
                  "fixture/sounds.yaml:5: expected a sound that the rules or content play, found 'Jumpp'"),
              1);
    EXPECT_EQ(log.TakeErrors("fixture/sounds.yaml:2: expected the sound 'Dash', which the rules play"), 1);
    // Two fewer than the rules play: Jump is in the list, and the error for Dash was taken just
    // above.
    EXPECT_EQ(log.TakeErrors("fixture/sounds.yaml:2: expected the sound"), sounds::FOR_RULES.size() - 2)
        << "all but Jump";
}

TEST_F(ContentFaults, WhatARoomsAuthorWritesForASpawnerIsNamedInTheMap) {
    const auto thing = [](const char* type, int value) {
        return fmt::format(R"(
  <object type="{}" x="16" y="16">
   <properties><property name="Integer" type="int" value="{}"/></properties>
   <point/>
  </object>)",
                           type, value);
    };
    Write("fixture/room.tmx", R"(<?xml version="1.0" encoding="UTF-8"?>
<map orientation="orthogonal" width="4" height="4" tilewidth="16" tileheight="16">
 <properties><property name="extends" value="CagesRoom"/></properties>
 <objectgroup name="Things">)" + thing("MonsterSpawner", 79999) +
                                  thing("ChestSpawner", 7) + thing("DropSpawner", 20001) +
                                  thing("DropSpawner", 10001) + R"(
 </objectgroup>
</map>
)");
    Check();
    for (const auto& [line, value] : {std::pair(6, 79999), std::pair(10, 7), std::pair(14, 20001)}) {
        EXPECT_EQ(log.TakeErrors(fmt::format("fixture/room.tmx:{}: expected a known level value, found '{}'",
                                             line, value)),
                  1)
            << value;
    }
}

}  // namespace
}  // namespace cinnabar

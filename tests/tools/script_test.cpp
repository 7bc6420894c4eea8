/*
 * Feeds short scripts of text commands to a fresh game and checks the state that their dumps
 * print. The stress is on what outlives a restart: the saves and an equipped talisman do, the run
 * in memory does not.
 */
#include "playtest/script.h"
#include "engine/storage/json.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

#include <sstream>

namespace cinnabar {
namespace {

/// The lines that the script's dumps wrote.
std::vector<Json> Play(Driver& game, const std::string& steps) {
    std::istringstream script(steps);
    std::ostringstream out;
    RunScript(game, script, "script", out);
    std::vector<Json> dumps;
    std::istringstream lines(out.str());
    // Each dump has to fill exactly one line, since every line is parsed as a whole JSON value.
    for (std::string line; std::getline(lines, line);) dumps.push_back(Json::parse(line));
    return dumps;
}

TEST(Script, ARestartBeginsTheGameAgainAtItsIntroOnTheSameSaves) {
    LogWatch log;
    Driver game;
    const auto dumps = Play(game, "scene Level0\ndump\nrestart\ndump\n");
    // Asserted, not expected, because the checks below index both dumps.
    ASSERT_EQ(dumps.size(), 2);
    EXPECT_TRUE(dumps[0].contains("player"));
    EXPECT_EQ(dumps[1]["scene"], "Intro");
    EXPECT_FALSE(dumps[1].contains("player")) << "the run in memory ends with the game";
    EXPECT_EQ(dumps[1]["save"]["PassLesson"], true) << "entering home is saved";
}

TEST(Script, ATalismanEquippedBeforeARestartIsStillOwned) {
    LogWatch log;
    Driver game;
    const auto dumps = Play(game, "scene Level0\nconsole AddSpell 30001\nrestart\ndump\n");
    ASSERT_EQ(dumps.size(), 1);
    EXPECT_THAT(dumps[0]["save"]["collections"], testing::Contains(30001));
}

}  // namespace
}  // namespace cinnabar

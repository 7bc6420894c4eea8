/*
 * Tapes the sound of a running game and checks the report that rendering gives: the stretches of
 * each tune with their levels, the length of the mix file, the tunes of a first start and the
 * longest silence. Each test has the tape running before the sounds it asks about, and renders
 * into a temporary folder at the end.
 */
#include "playtest/sound_tape.h"
#include "core/framework/scene_handler.h"
#include "core/framework/sound_manager.h"
#include "engine/scene/scenes.h"
#include "playtest/driver.h"
#include "playtest/pilot/newcomer.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace cinnabar {
namespace {

TEST(SoundTape, RendersTheMusicAndTheEffectsThatTheGamePlays) {
    LogWatch log;
    Driver game;
    SoundTape tape;
    // The training hall fades its tune in over five seconds.
    game.Scene("Test0");
    // Outlasts the fade. With the second after the jump it makes up the 7 seconds expected of the
    // hall.
    game.Wait(6);
    PlaySound("Jump");
    game.Wait(1);

    const TemporaryFolder folder;
    const Json stretches = tape.Render(folder.path)["stretches"];
    // The hall comes last; the other stretch is from before its scene was loaded.
    ASSERT_EQ(stretches.size(), 2) << stretches;
    const Json& hall = stretches.back();
    EXPECT_EQ(hall["tune"], "training-hall");
    EXPECT_NEAR(hall["seconds"].get<double>(), 7, 0.2);
    EXPECT_GT(hall["music"]["peak"], -20) << hall;
    EXPECT_GT(hall["effects"]["peak"], -20) << hall;
    EXPECT_GT(hall["mix"]["rms"], hall["music"]["rms"]) << hall;
    const auto frames = static_cast<std::uintmax_t>(
        std::lround((hall["from"].get<double>() + hall["seconds"].get<double>()) * AUDIO_SAMPLE_RATE));
    // A WAV header of 44 bytes, then 8 bytes a frame. The slack is a tenth of a second.
    EXPECT_NEAR(std::filesystem::file_size(std::filesystem::path(folder.path) / "mix.wav"), 44 + frames * 8,
                8 * AUDIO_SAMPLE_RATE / 10);
}

TEST(SoundTape, AFirstStartHasATuneForTheAgreementTheIntroAndTheTitle) {
    LogWatch log;
    // The tape outlives no world: it goes first.
    std::optional<Driver> game;
    std::optional<SoundTape> tape;
    game.emplace(HostSettings{}, [&] { tape.emplace(); });
    Scenes::Get().Load(scenes::INTRO);
    Newcomer(*game).StartGame();
    game->Wait(4);

    const TemporaryFolder folder;
    const Json heard = tape->Render(folder.path);
    std::vector<std::string> tunes;
    for (const Json& stretch : heard["stretches"]) tunes.push_back(stretch["tune"]);
    // The last tune may be any, but there must be exactly five stretches.
    EXPECT_THAT(tunes, testing::ElementsAre("none", "sect", "intro", "sect", testing::_)) << heard;
    EXPECT_LE(heard["silence"]["longest"], SoundTape::LONGEST_SILENCE) << heard;
}

TEST(SoundTape, FindsTheLongestSilence) {
    LogWatch log;
    Driver game;
    SoundTape tape;
    game.Wait(2);
    PlaySound("Jump");
    game.Wait(4.2f);
    PlaySound("Jump");
    game.Wait(1);

    const TemporaryFolder folder;
    // The jumps sound at 2 and at 6.2 seconds, in the windows from 2 to 2.5 and from 6 to 6.5. The
    // quiet between them runs from 2.5 to 6, which is 3.5 seconds.
    const Json silence = tape.Render(folder.path)["silence"];
    // In whole windows of half a second, from the end of the one in which the jump was heard.
    EXPECT_NEAR(silence["longest"].get<double>(), 3.5, 0.01) << silence;
    EXPECT_NEAR(silence["from"].get<double>(), 2.5, 0.01) << silence;
}

}  // namespace
}  // namespace cinnabar

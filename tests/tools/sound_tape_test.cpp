#include "playtest/sound_tape.h"
#include "core/framework/sound_manager.h"
#include "playtest/driver.h"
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
    game.Wait(6);
    PlaySound("Jump");
    game.Wait(1);

    const TemporaryFolder folder;
    const Json stretches = tape.Render(folder.path);
    ASSERT_EQ(stretches.size(), 2) << stretches;
    const Json& hall = stretches.back();
    EXPECT_EQ(hall["tune"], "training-hall");
    EXPECT_NEAR(hall["seconds"].get<double>(), 7, 0.2);
    EXPECT_GT(hall["music"]["peak"], -20) << hall;
    EXPECT_GT(hall["effects"]["peak"], -20) << hall;
    EXPECT_GT(hall["mix"]["rms"], hall["music"]["rms"]) << hall;
    const auto frames = static_cast<std::uintmax_t>(
        std::lround((hall["from"].get<double>() + hall["seconds"].get<double>()) * AUDIO_SAMPLE_RATE));
    EXPECT_NEAR(std::filesystem::file_size(std::filesystem::path(folder.path) / "mix.wav"), 44 + frames * 8,
                8 * AUDIO_SAMPLE_RATE / 10);
}

}  // namespace
}  // namespace cinnabar

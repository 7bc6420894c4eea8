/*
 * Bakes small drawings, sounds and tunes in a temporary folder and examines the files that come
 * out. Tests put sources into content with Write, run Bake, and then read the result from baked or
 * the errors and counts from its report. A further Bake in the same test sees what the one before
 * it left behind.
 */
#include "bake/bakery.h"
#include "bake/files.h"
#include "engine/render/bitmap.h"
#include "playtest/driver.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace cinnabar::bake {
namespace {

using testing::HasSubstr;

// A square from 2 to 6 in a picture of 8, with room for an outline. Its colour is slightly off the
// palette's 800000, so snapping has something to do.
constexpr const char* BLOCK =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" shape-rendering="crispEdges">
<g id="body"><path d="M2 2h4v4H2z" fill="#820000"/></g></svg>)";

class Baking : public testing::Test {
protected:
    Baking() { Write("palette.txt", "ink 000000 202020\nred 400000 800000 c00000\n"); }
    void Write(const std::string& name, std::string_view text) { WriteFile(content / name, text); }
    Report Bake() { return BakeFolder(content, baked); }

    TemporaryFolder folder;
    // Both paths are made from folder, which must be declared before them.
    fs::path content = folder.path + "/content", baked = folder.path + "/baked";
};

TEST_F(Baking, PartsArePosedSnappedShadedAndOutlined) {
    Write("block.svg", BLOCK);
    Write("poses.yaml", "clips: {idle: [{}, {body: {shift: [1, 0]}}]}");
    ASSERT_THAT(Bake().errors, testing::IsEmpty());

    const Bitmap sheet = Bitmap::Load(baked / "block.png");
    // Red divided by 0x40 picks the letter: both inks give 0 for '#', and 40, 80 and c0 give 1, 2
    // and 3 for dark, middle and light.
    const auto letter = [](Pixel p) { return p.a == 0 ? '.' : "#dml"[p.r / 0x40]; };
    const auto row = [&](int y) {
        std::string letters;
        for (int x = 0; x < sheet.width; ++x) letters += letter(sheet.At(x, y));
        return letters;
    };
    // The two poses stand side by side, 8 pixels each, the second shifted right by 1. The outline
    // leaves out the corners.
    EXPECT_EQ(row(1), "..####.....####.");
    EXPECT_EQ(row(2), ".#llll#...#llll#");
    EXPECT_EQ(row(3), ".#mmmd#...#mmmd#");
    EXPECT_EQ(row(5), ".#dddd#...#dddd#");
}

TEST_F(Baking, ATranslucentShapeSurvivesEveryPose) {
    Write("veil.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
<g id="body"><path d="M5 3h2v2H5z" fill="#820000" opacity="0.5"/></g></svg>)");
    Write("poses.yaml",
          "{snap: false, shade: false, outline: false, clips: {idle: [{}, {body: {turn: 90}}, {body: {scale: "
          "[-1, 1]}}]}}");
    ASSERT_THAT(Bake().errors, testing::IsEmpty());

    const Bitmap sheet = Bitmap::Load(baked / "veil.png");
    // One pixel inside the shape for each pose: as drawn, turned about the middle of the picture,
    // and mirrored. The cells begin at 0, 8 and 16, and half opacity gives an alpha of about 128.
    for (const auto& [x, y] : {std::pair{6, 4}, {8 + 4, 6}, {16 + 1, 4}})
        EXPECT_NEAR(sheet.At(x, y).a, 128, 1) << x;
}

TEST_F(Baking, OnlyWhatChangedIsRedoneAndWhatIsGoneIsRemoved) {
    Write("a/block.svg", BLOCK);
    Write("b/block.svg", BLOCK);
    Write("beep.sfx", "synth 0.1 sine 440\n---\nsynth 0.25 sine 880 gain -6\n");
    // Counted by source: two drawings and one sound file, although that file holds two sounds.
    EXPECT_EQ(Bake().baked, 3);
    EXPECT_THAT(ReadFile(baked / "beep_1.yaml"), HasSubstr("length: 0.25"));
    EXPECT_EQ(Bake().baked, 0);

    Write("a/poses.yaml", "outline: false");
    fs::remove(content / "beep.sfx");
    // The new settings reach only the drawing in their own folder. Removing the beep's output does
    // not count as baking.
    EXPECT_EQ(Bake().baked, 1);
    EXPECT_FALSE(fs::exists(baked / "beep_1.ogg"));
    EXPECT_TRUE(fs::exists(baked / "b/block.png"));
}

TEST_F(Baking, MusicIsCutToItsBars) {
    Write("music/tune.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nC D E G | A G E z |\n");
    ASSERT_THAT(Bake().errors, testing::IsEmpty());
    // Eight quarter notes at 120 a minute last 8 * 0.5 = 4 seconds, the closing rest included. The
    // line end rules out a longer number such as 4.2.
    EXPECT_THAT(ReadFile(baked / "music/tune.yaml"), HasSubstr("length: 4\n"));
}

TEST_F(Baking, EveryTuneIsEquallyLoudAndQuieterThanAnEffect) {
    // By their peaks alone, the sparse tune would be far quieter than the full one.
    const auto tune = [](std::string_view bars) {
        return fmt::format("X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n{}\n", bars);
    };
    Write("music/sparse.abc", tune("C z z z | z z E z |"));
    Write("music/full.abc", tune("[CEGc]2 [DFAd]2 | [CEGc]2 [G,B,DG]2 |"));
    Write("beep.sfx", "synth 0.5 sine 440 gain -12\n");
    ASSERT_THAT(Bake().errors, testing::IsEmpty());

    const auto level = [&](const std::string& name) {
        const std::string stats = bake::Run({"sox", (baked / name).string(), "-n", "stats"});
        const std::size_t at = stats.find("RMS lev dB");
        // Reads the first number after the label; the label itself holds no digit or minus.
        return std::stof(stats.substr(stats.find_first_of("-0123456789", at)));
    };
    EXPECT_NEAR(level("music/sparse.ogg"), level("music/full.ogg"), 1);
    EXPECT_LT(level("music/full.ogg"), level("beep.ogg") - 6);
}

TEST_F(Baking, FaultsAreNamedEveryTimeAndTheRestIsBaked) {
    Write("good.svg", BLOCK);
    Write("limb.svg", BLOCK);
    Write("limb.poses.yaml", "clips:\n  idle: [{tail: {turn: 5}}]");
    Write("torn.svg", "<svg>\n<g></svg>");
    Write("noise.sfx", "# a comment\nsynth 0.1 kazoo");
    Write("thump.sfx", "synth 0.1 sine 440\nsynth 0.1 square 400/200");
    // The second run shows that a source with a fault is not taken for done.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(Bake().errors,
                    testing::ElementsAre(HasSubstr("limb.poses.yaml:2: unknown part 'tail'"),
                                         HasSubstr("noise.sfx:2: sox failed"),
                                         HasSubstr("thump.sfx:2: expected a sound that swings"),
                                         HasSubstr("torn.svg:2:")));
    }
    EXPECT_TRUE(fs::exists(baked / "good.png"));
}

}  // namespace
}  // namespace cinnabar::bake

#include "engine/modules.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "support/world_test.h"

#include <filesystem>
#include <fstream>

namespace cinnabar {
namespace {

constexpr Pixel RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255}, BLACK{0, 0, 0, 255};

/// A screen of 8 x 8 pixels, one for each pixel of a sprite.
class Render : public WorldTest {
protected:
    Render() {
        RegisterRender(registry);
        host.screenSize = {8, 8};
        Begin("{asset: Layers, key: Layers, layers: {Default: 0, Map: 1}, sortingLayers: [Default, Front]}");
        Make("Camera: {size: 0.25, layers: [Default]}");
    }
    /// A sprite that is red to the left of its origin and blue to the right.
    Ref<SpriteRenderer> Flag(const std::string& text) {
        Bitmap pixels(2, 2);
        pixels.pixels = {RED, BLUE, RED, BLUE};
        const auto renderer = Make(text)->Get<SpriteRenderer>();
        renderer->sprite = std::make_shared<Sprite>(Sprite{Texture::From(pixels), {{}, {2, 2}}, {1, 1}});
        return renderer;
    }
    Pixel LeftOfCentre(const Texture* target = nullptr) {
        Graphics::Get().Draw(painter);
        painter.SetTarget(target);
        return painter.Capture().At(3, 3);
    }

    Painter painter{Vec2(8, 8)};
};

TEST_F(Render, SpritesAreFlippedTintedFlashedSortedAndAdded) {
    const auto front = Flag("SpriteRenderer: {sortingLayer: Front}");
    Flag("{scale: [-1, 1], SpriteRenderer: {order: 9}}");
    EXPECT_EQ(LeftOfCentre(), RED);
    front->additive = true;
    EXPECT_EQ(LeftOfCentre(), (Pixel{255, 0, 255, 255}));
    front->additive = false;
    front->flipX = true;
    front->color = {1, 1, 0, 1};
    EXPECT_EQ(LeftOfCentre(), BLACK);
    front->flash = Color::White();
    EXPECT_EQ(LeftOfCentre(), (Pixel{255, 255, 255, 255}));
    // A flash that lets the sprite through lightens it, and the sprite still covers what lies behind.
    front->flash = Color{1, 1, 1, 0.5f};
    EXPECT_EQ(LeftOfCentre(), (Pixel{128, 128, 128, 255}));
}

TEST_F(Render, ACameraFilmsItsOwnLayersIntoATexture) {
    Flag("{layer: Map, SpriteRenderer: {}}");
    const auto camera = Make("Camera: {size: 0.25, layers: [Map]}")->Get<Camera>();
    camera->target = Texture::Target({8, 8});
    EXPECT_EQ(LeftOfCentre(), BLACK);
    EXPECT_EQ(LeftOfCentre(camera->target.get()), RED);
}

/// A picture this large is drawn without its empty cells; what it shows must still land where it belongs.
TEST(Painter, ALargePictureWithHolesLandsWhereItWouldWhole) {
    constexpr int SIZE = 160;
    Bitmap pixels(SIZE, SIZE);
    // Red in the second cell of the top row, straddling nothing.
    for (int y = 0; y < 16; ++y) {
        for (int x = 16; x < 32; ++x) pixels.At(x, y) = RED;
    }
    const auto texture = Texture::From(pixels);
    Painter painter{Vec2(SIZE, SIZE)};
    const Rect whole{{}, {SIZE, SIZE}};
    // The picture's centre goes to `centre`; the red should show at x, y from the top left.
    const struct {
        Vec2 centre, scale;
        int x, y;
    } cases[] = {{whole.Centre(), {1, 1}, 20, 5},
                 {whole.Centre(), {-1, 1}, SIZE - 1 - 20, 5},
                 {whole.Centre(), {1, -1}, 20, SIZE - 1 - 5},
                 {{SIZE, 0}, {2, 2}, 40, 10}};
    for (const auto& [centre, scale, x, y] : cases) {
        painter.Clear(Color::Black());
        painter.Draw(*texture, whole, Rect::Around({}, whole.Size()), {centre, 0, scale});
        const Bitmap shown = painter.Capture();
        EXPECT_EQ(shown.At(x, y), RED) << scale.x << " " << scale.y;
        EXPECT_EQ(shown.At(x + 16 * scale.x, y), BLACK) << scale.x << " " << scale.y;
    }
}

/// Drawn at a scale that puts its cells' edges between pixels, a solid picture must still show no seam.
TEST(Painter, ALargePictureCutIntoCellsShowsNoSeamAtAnyScale) {
    constexpr int SIZE = 160, SCREEN = 240;
    Bitmap pixels(SIZE, SIZE);
    for (Pixel& pixel : pixels.pixels) pixel = RED;
    // One empty corner cell, so that the picture is drawn cell by cell.
    for (int y = SIZE - 16; y < SIZE; ++y) {
        for (int x = SIZE - 16; x < SIZE; ++x) pixels.At(x, y) = {};
    }
    const auto texture = Texture::From(pixels);
    Painter painter{Vec2(SCREEN, SCREEN)};
    const Rect whole{{}, {SIZE, SIZE}};
    for (const float scale : {1.0f, 1.3f, 1.37f, 0.71f}) {
        painter.Clear(Color::Black());
        painter.Draw(*texture, whole, Rect::Around({}, whole.Size()),
                     {{SCREEN / 2.0f, SCREEN / 2.0f}, 0, {scale, scale}});
        const Bitmap shown = painter.Capture();
        // Down the left column and along the top row, which are whole, every pixel inside the picture is red.
        const int from = static_cast<int>(SCREEN / 2.0f - SIZE * scale / 2) + 1;
        const int to = static_cast<int>(SCREEN / 2.0f + SIZE * scale / 2) - 1;
        for (int at = from; at < to - static_cast<int>(16 * scale) - 1; ++at) {
            EXPECT_EQ(shown.At(from, at), RED) << "scale " << scale << ", row " << at;
            EXPECT_EQ(shown.At(at, from), RED) << "scale " << scale << ", column " << at;
        }
    }
}

/// A sheet of two sprites, one pixel each, whose picture lies on disk.
class Sheet : public WorldTest {
protected:
    Sheet() {
        RegisterRender(registry);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "flag.png", std::ios::binary) << Bitmap(2, 1).ToPng();
        library.AddFolder(folder);
        library.AddText("flag.yaml", R"(
asset: SpriteSheet
image: ./flag.png
frame: [1, 1]
pivot: [0, 0]
columns: 2
clips: {left: [0, 1], right: [1, 1]})");
        Begin();
    }
    ~Sheet() override { std::filesystem::remove_all(folder); }

    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "sheet";
};

TEST_F(Sheet, StaysWhileOneOfItsSpritesIsHeldAndGoesWithThemAfter) {
    const std::weak_ptr<SpriteSheet> sheet = Assets::Get<SpriteSheet>("flag");
    auto left = Assets::Get<Sprite>("flag[left]");
    Assets::Get<Sprite>("flag[right]");
    Assets::FreeUnused();
    EXPECT_FALSE(sheet.expired());
    EXPECT_EQ(Assets::Get<Sprite>("flag[left]"), left);

    left.reset();
    Assets::FreeUnused();
    EXPECT_TRUE(sheet.expired());
}

TEST(Png, KeepsEveryPixelAndRefusesOtherBytes) {
    Bitmap picture(3, 1);
    picture.pixels = {RED, {}, {1, 2, 3, 4}};
    const std::string png = picture.ToPng();
    EXPECT_EQ(Bitmap::PngSize(png), (PictureSize{3, 1}));
    EXPECT_EQ(Bitmap::FromPng(png, {3, 1}).pixels, picture.pixels);
    EXPECT_THROW(Bitmap::FromPng(png.substr(0, 40), {3, 1}), std::runtime_error);
    EXPECT_THROW(Bitmap::PngSize("not a picture at all"), std::runtime_error);
}

TEST(Png, ALargerPictureThanAllowedIsRefusedByItsHeaderAlone) {
    const std::string png = Bitmap(3, 2).ToPng();
    EXPECT_THROW(Bitmap::FromPng(png, {2, 2}), std::runtime_error);
    EXPECT_THROW(Bitmap::FromPng(png, {3, 1}), std::runtime_error);

    // The header's width and height, big-endian, follow the signature and the chunk's length and name.
    std::string claim = png;
    for (const std::size_t at : {16, 20}) claim.replace(at, 4, std::string("\x00\x0f\x42\x40", 4));
    EXPECT_EQ(Bitmap::PngSize(claim), (PictureSize{1'000'000, 1'000'000}));
    EXPECT_THROW(Bitmap::FromPng(claim, {4096, 4096}), std::runtime_error);
}

}  // namespace
}  // namespace cinnabar

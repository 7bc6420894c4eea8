#include "engine/modules.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "support/world_test.h"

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
}

TEST_F(Render, ACameraFilmsItsOwnLayersIntoATexture) {
    Flag("{layer: Map, SpriteRenderer: {}}");
    const auto camera = Make("Camera: {size: 0.25, layers: [Map]}")->Get<Camera>();
    camera->target = Texture::Target({8, 8});
    EXPECT_EQ(LeftOfCentre(), BLACK);
    EXPECT_EQ(LeftOfCentre(camera->target.get()), RED);
}

TEST(Png, KeepsEveryPixelAndRefusesOtherBytes) {
    Bitmap picture(3, 1);
    picture.pixels = {RED, {}, {1, 2, 3, 4}};
    const std::string png = picture.ToPng();
    EXPECT_EQ(Bitmap::FromPng(png).pixels, picture.pixels);
    EXPECT_THROW(Bitmap::FromPng(png.substr(0, 40)), std::runtime_error);
}

}  // namespace
}  // namespace cinnabar

/*
 * Runs a real canvas over a small world and reads how opaque its parts are drawn while colliders
 * move behind them. A test builds the canvas with Show, puts a collider at a screen point by way
 * of World, lets time pass with Frames or Wait, and asks Drawn for the result. The camera has to
 * exist before the canvas that names it.
 */
#include "engine/ui/see_through.h"
#include "engine/modules.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"
#include "support/world_test.h"

namespace cinnabar {
namespace {

/// A camera of 40 pixels to the unit over the middle of a 1280 x 720 screen, under a canvas of one unit to
/// the pixel whose parts keep the layer Hero in sight.
class SeeThroughTest : public WorldTest {
protected:
    // The modules are registered before Begin, which hands the registry to the world, and the
    // layers are defined before a template names Hero or Scenery.
    SeeThroughTest() {
        for (const auto add : {RegisterPhysics, RegisterRender, RegisterInput, RegisterUi}) add(registry);
        Begin("{asset: Layers, key: Layers, layers: {Default: 0, Hero: 1, Scenery: 2}}");
        Make("{name: Eye, Camera: {size: 9}}");
    }

    /// Parts stand in the bottom left corner of the screen.
    void Show(const std::string& parts) {
        root = Make(
            "{RectTransform: {}, Canvas: {referenceSize: [1280, 720], worldCamera: /Eye, inSight: [Hero]},"
            "EventSystem: {}, children: {" +
            parts + "}}");
        Frames(1);
    }
    /// Where a point of the screen lies in the world.
    static Vec2 World(Vec2 pixel) { return (pixel - Vec2(640, 360)) / 40.f; }
    // The opacity of the first thing drawn at this path, with groups and fading worked in. It
    // needs at least one, so a part that draws nothing is tested with empty() instead.
    float Drawn(const std::string& path) const { return DrawnBelow(*root->Require(path)).at(0).opacity; }
    void Tap(Vec2 point) {
        for (const auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
            Input::Get().Push(PointerEvent{kind, 0, point});
            Frames(1);
        }
    }

    Ref<GameObject> root;
};

TEST_F(SeeThroughTest, APartFadesWhileWhatIsKeptInSightIsBehindItAndStillTakesTaps) {
    Show(
        "Part: {RectTransform: {anchor: [0, 0], pivot: [0, 0], size: [200, 200]}, Image: {}, Button: {},"
        "SeeThrough: {}}");
    int clicks = 0;
    root->Require("Part")->Require<Button>()->clicked.Add(root.Get(), [&] { ++clicks; });
    // Scenery is not listed in inSight, so a collider at the very same spot leaves the part at 1.
    const auto scenery = Make("{layer: Scenery, BoxCollider: {}}");
    scenery->SetPosition(World({100, 100}));
    Wait(0.5f);
    EXPECT_EQ(Drawn("Part"), 1);

    const auto hero = Make("{layer: Hero, BoxCollider: {}}");
    hero->SetPosition(World({100, 100}));
    // Three frames catch the fade under way, between 1 and 0.3.
    Frames(3);
    EXPECT_GT(Drawn("Part"), 0.3f);
    EXPECT_LT(Drawn("Part"), 1);
    Wait(0.1f);
    EXPECT_FLOAT_EQ(Drawn("Part"), 0.3f);
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);

    // Just beyond its edge, it gives way before it would cover anything.
    hero->SetPosition(World({200 + 40, 100}));
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Drawn("Part"), 0.3f);
    hero->SetPosition(World({640, 360}));
    Wait(0.15f);
    EXPECT_LT(Drawn("Part"), 1);
    Wait(0.2f);
    EXPECT_EQ(Drawn("Part"), 1);
}

TEST_F(SeeThroughTest, OnlyWhatAPartDrawsCountsAndAFaintPartFadesNoFurther) {
    Show(
        R"(Faint: {RectTransform: {anchor: [0, 0], pivot: [0, 0], size: [600, 600]}, CanvasGroup: {alpha: 0.6},
                   Image: {color: "#00000000", raycastTarget: true}, SeeThrough: {},
                   children: {Knob: {RectTransform: {anchor: [0, 0], pivot: [0, 0], size: [100, 100]}, Image: {}}}},
            Fainter: {RectTransform: {anchor: [1, 1], pivot: [1, 1], size: [100, 100]}, CanvasGroup: {alpha: 0.2},
                      Image: {}, SeeThrough: {}},
            Hidden: {RectTransform: {anchor: [1, 1], pivot: [1, 1], size: [100, 100]}, CanvasGroup: {alpha: 0},
                     Image: {}, SeeThrough: {}})");
    const auto hero = Make("{layer: Hero, BoxCollider: {}}");
    // Here the hero is behind the colourless image of Faint but clear of Knob, which ends at (100,
    // 100), so the group's 0.6 stands.
    hero->SetPosition(World({400, 400}));
    Wait(0.5f);
    EXPECT_FLOAT_EQ(Drawn("Faint/Knob"), 0.6f);
    EXPECT_TRUE(DrawnBelow(*root->Require("Hidden")).empty());

    hero->SetPosition(World({50, 50}));
    Wait(0.2f);
    // 0.3 is a floor for the final opacity, not a factor, which would give 0.6 * 0.3 = 0.18.
    // Fainter is below the floor already and stays at 0.2.
    EXPECT_FLOAT_EQ(Drawn("Faint/Knob"), 0.3f);
    hero->SetPosition(World({1230, 670}));
    Wait(0.2f);
    EXPECT_FLOAT_EQ(Drawn("Fainter"), 0.2f);
    EXPECT_FLOAT_EQ(root->Require("Hidden")->Require<SeeThrough>()->Opacity(), 1);
}

}  // namespace
}  // namespace cinnabar

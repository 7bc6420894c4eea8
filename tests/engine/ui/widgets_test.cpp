/*
 * Drives buttons, toggles, sliders, input fields and links with the events a player's pointer and
 * keyboard would send. Show builds the canvas and its children, Send pushes one event and runs a
 * frame so that it is handled before the next, and At reads the state that results. Drag and Tap
 * are made of such events, with points taken from the middle of the canvas.
 */
#include "engine/ui/widgets.h"
#include "engine/modules.h"
#include "support/world_test.h"

namespace cinnabar {
namespace {

/// A canvas of one unit to the pixel; points count from its middle.
class Widgets : public WorldTest {
protected:
    using Kind = PointerEvent::Kind;

    Widgets() {
        for (const auto add : {RegisterRender, RegisterInput, RegisterUi}) add(registry);
    }

    void Show(const std::string& children) {
        root = Make("{RectTransform: {}, Canvas: {referenceSize: [1280, 720]}, EventSystem: {}, children: {" +
                    children + "}}");
        Frames(1);
    }
    template <class T>
    T& At(std::string_view path) {
        return *root->Require(path)->Require<T>();
    }
    void Send(InputEvent event) {
        Input::Get().Push(std::move(event));
        Frames(1);
    }
    // Down, Move and Up each get a frame of their own. The pointer stays where it was let go,
    // which is where a later wheel event acts.
    void Drag(Vec2 from, Vec2 to) {
        Send(PointerEvent{Kind::Down, 0, root->Position() + from});
        Send(PointerEvent{Kind::Move, 0, root->Position() + to});
        Send(PointerEvent{Kind::Up, 0, root->Position() + to});
    }
    void Tap(Vec2 point) { Drag(point, point); }

    Ref<GameObject> root;
};

TEST_F(Widgets, AButtonInAListClicksOnATapButNotOnAScrollOrWhereItIsCutOff) {
    Show(R"(List: {RectTransform: {size: [100, 100]}, ScrollView: {content: Row}, children: {
              Row: {RectTransform: {anchor: [0.5, 1], size: [100, 160]}, Image: {}, Button: {}}}})");
    int clicks = 0;
    At<Button>("List/Row").clicked.Add(root.Get(), [&] { ++clicks; });
    const auto scrolled = [&] { return At<RectTransform>("List/Row").AnchoredPosition().y; };

    // A slip of 3 units each way still counts as a tap.
    Drag({0, 0}, {3, 3});
    EXPECT_EQ(clicks, 1);
    // The list ends at -50, so this point is outside it and the row is cut off there. The drag
    // after it scrolls by its 40 units and gives up the click.
    Tap({0, -80});
    Drag({0, -20}, {0, 20});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scrolled(), 40);
    EXPECT_EQ(At<Image>("List/Row").color, Color::White());
    // The row is 160 high in a list of 100, so scrolling stops at 160 - 100 = 60, and at 0 the
    // other way.
    Send(WheelEvent{-5});
    EXPECT_EQ(scrolled(), 60);
    Send(WheelEvent{5});
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(Widgets, AGroupKeepsOneToggleOnAndALoneOneFlips) {
    const std::string toggle = "RectTransform: {size: [80, 80]}, Image: {}, Toggle: ";
    Show("Lone: {position: [0, 100], " + toggle +
         "{}}, Group: {RectTransform: {}, ToggleGroup: {}, children: {" + "A: {" + toggle +
         "{isOn: true}}, B: {position: [100, 0], " + toggle + "{}}}}");
    // The second pass taps the same two again: B stays on, since its group would otherwise have
    // none on, while Lone goes off.
    for (const bool isOn : {true, false}) {
        Tap({100, 0});
        Tap({0, 100});
        EXPECT_FALSE(At<Toggle>("Group/A").IsOn());
        EXPECT_TRUE(At<Toggle>("Group/B").IsOn());
        EXPECT_EQ(At<Toggle>("Lone").IsOn(), isOn);
    }
}

TEST_F(Widgets, ASliderFollowsThePointerAsFarAsItsEnds) {
    Show(R"(Bar: {RectTransform: {size: [200, 20]}, Image: {raycastTarget: true},
                  Slider: {fill: Fill, maximum: 8, interactable: true}, children: {Fill: {RectTransform: {}}}})");
    // The bar runs from -100 to 100, so -50 is a quarter of the way: 0.25 * 8 = 2.
    Tap({-50, 0});
    EXPECT_EQ(At<Slider>("Bar").Value(), 2);
    EXPECT_EQ(At<RectTransform>("Bar/Fill").ScreenBox().max.x, root->Position().x - 50);
    // The pointer leaves the bar on both axes but still holds it, and the value stops at the
    // maximum.
    Drag({0, 0}, {400, 90});
    EXPECT_EQ(At<Slider>("Bar").Value(), 8);
}

TEST_F(Widgets, AFieldHasTheKeyboardFromATapUntilAPressElsewhere) {
    Show(R"(Name: {RectTransform: {size: [200, 40]}, Image: {}, InputField: {label: Label, placeholder: 名号},
                   children: {Label: {RectTransform: {}, Text: {}}}})");
    EXPECT_EQ(At<Text>("Name/Label").text, "名号");
    Tap({0, 0});
    EXPECT_EQ(At<Text>("Name/Label").text, "|");
    Send(TextEvent{"朱砂行"});
    Send(ControlEvent{"Key/Backspace", 1});
    // The field keeps the key to itself, so the rest of the game does not see it pressed. One
    // press takes away a whole character, not a byte.
    EXPECT_EQ(Input::Get().Value("Key/Backspace"), 0);
    Tap({0, 200});
    Send(TextEvent{"x"});
    EXPECT_EQ(At<Text>("Name/Label").text, "朱砂");
}

TEST_F(Widgets, LinksAreFoundWhereTheyAreSeenAlsoAcrossLines) {
    Show(R"(Terms: {RectTransform: {size: [120, 80]},
                    Text: {fontSize: 40, lineSpacing: 1, text: "一<link>二</link><link>三四</link>五六"}})");
    // Three characters of size 40 fill a line of 120, so the lines are 一二三 and 四五六, with middles
    // at x = -40, 0 and 40 and y = 20 and -20. Link 1 covers the end of the first line and the
    // start of the second.
    const auto linkAt = [&](Vec2 point) { return At<Text>("Terms").LinkAt(root->Position() + point); };
    EXPECT_EQ(linkAt({-40, 20}), -1);
    EXPECT_EQ(linkAt({0, 20}), 0);
    EXPECT_EQ(linkAt({0, 3}), 0);
    EXPECT_EQ(linkAt({40, 20}), 1);
    EXPECT_EQ(linkAt({-40, -20}), 1);
    EXPECT_EQ(linkAt({0, -20}), -1);
}

}  // namespace
}  // namespace cinnabar

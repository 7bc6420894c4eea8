/*
 * Keeps the enabled canvases sorted and walks their object trees, once to draw them and once to
 * find what a pointer hits. Drawing goes forwards, parents before children, while the search goes
 * backwards, so that the last thing drawn is the first one found. Both walks skip an inactive
 * object, or one without a RectTransform, together with everything below it. A canvas fits its
 * root to the screen when enabled and again when the screen size changes.
 */
#include "engine/ui/canvas.h"

#include "engine/modules.h"
#include "engine/render/graphics.h"
#include "engine/scene/host.h"
#include "engine/scene/registry.h"
#include "engine/ui/on_screen.h"
#include "engine/ui/see_through.h"
#include "engine/ui/widgets.h"

#include <algorithm>

namespace cinnabar {
namespace {

/// What the object's own group and see-through part leave of the opacity above it.
float OwnOpacity(const GameObject& object, float above) {
    // Factors multiply down the tree: a group at 0.5 inside another at 0.5 leaves 0.25.
    if (const auto group = object.Get<CanvasGroup>()) above *= group->alpha;
    if (const auto seeThrough = object.Get<SeeThrough>()) above *= seeThrough->Opacity();
    return above;
}

// Follows the same order and the same early exits as DrawTree, so the two must change together.
// The graphic's own colour alpha stays out of the recorded opacity; it only decides whether the
// graphic is listed.
void CollectDrawn(const GameObject& object, float alpha, std::vector<DrawnGraphic>& drawn) {
    alpha = OwnOpacity(object, alpha);
    if (!object.IsActive()) return;
    if (alpha <= 0) return;
    const auto rect = object.Get<RectTransform>();
    if (!rect) return;
    if (const auto graphic = object.Get<Graphic>(); graphic && graphic->IsRunning() && graphic->color.a > 0) {
        drawn.push_back({graphic.Get(), rect->ScreenBox(), alpha});
    }
    for (int i = 0; i < object.ChildCount(); ++i) CollectDrawn(*object.Child(i), alpha, drawn);
}

void DrawTree(GameObject& object, Painter& painter, float alpha) {
    alpha = OwnOpacity(object, alpha);
    if (!object.IsActive()) return;
    if (alpha <= 0) return;
    const auto rect = object.Get<RectTransform>();
    if (!rect) return;
    if (const auto graphic = object.Get<Graphic>(); graphic && graphic->IsRunning()) {
        graphic->Draw(painter, rect->Box(), graphic->color.WithAlpha(graphic->color.a * alpha));
    }
    // The clip starts after the object's own graphic, so it cuts only the children, and it is
    // lifted before the next sibling is drawn.
    const bool clips = !!object.Get<ScrollView>();
    if (clips) painter.SetClip(rect->ScreenBox());
    for (int i = 0; i < object.ChildCount(); ++i) DrawTree(*object.Child(i), painter, alpha);
    if (clips) painter.SetClip({});
}

// Opacity plays no part here, so a fully faded group still catches pointers unless blocksRaycasts
// is off, which shuts out its whole subtree.
Ref<GameObject> HitTree(GameObject& object, Vec2 point, bool isMouse) {
    const auto rect = object.Get<RectTransform>();
    const auto group = object.Get<CanvasGroup>();
    if (!object.IsActive()) return {};
    if (!rect) return {};
    if (group && !group->blocksRaycasts) return {};
    const bool inside = rect->Box().Contains(object.WorldPose().ToLocal(point));
    // Elsewhere children may reach beyond their parent's box and still be hit; in a scroll view
    // they are clipped there, so the search stops.
    if (!inside && object.Get<ScrollView>()) return {};
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (const auto hit = HitTree(*object.Child(i), point, isMouse)) return hit;
    }
    const auto graphic = object.Get<Graphic>();
    if (!inside) return {};
    if (!graphic) return {};
    if (!graphic->IsRunning()) return {};
    if (!graphic->raycastTarget) return {};
    if (isMouse && graphic->mouseThrough) return {};
    return &object;
}

}  // namespace

std::vector<DrawnGraphic> DrawnBelow(const GameObject& object) {
    float above = 1;
    // CollectDrawn applies the object's own factor itself, so this starts at the parent; otherwise
    // that factor would count twice.
    for (auto parent = object.Parent(); parent; parent = parent->Parent()) above = OwnOpacity(*parent, above);
    std::vector<DrawnGraphic> drawn;
    CollectDrawn(object, above, drawn);
    return drawn;
}

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("referenceSize", &Canvas::referenceSize)
        .Field("match", &Canvas::match)
        .Field("order", &Canvas::order)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("inSight", &Canvas::inSight);
}

void Canvas::OnEnable() {
    auto& canvases = Canvases::Get().canvases;
    // Upper bound puts a canvas after those of equal order, so among equals the one enabled last
    // is on top. The order is read only at this moment: a later change needs the canvas disabled
    // and enabled again.
    canvases.insert(std::ranges::upper_bound(canvases, order, {}, &Canvas::order), this);
    Fit();
}

void Canvas::OnDisable() {
    std::erase(Canvases::Get().canvases, this);
}

void Canvas::Update() {
    // Fit records the size it used, so listeners hear of each change once, and only after the new
    // size is in place.
    if (fittedScreen == Host().screenSize) return;
    Fit();
    resized.Emit();
}

void Canvas::SetMatch(float newMatch) {
    match = newMatch;
    Fit();
}

void Canvas::Fit() {
    fittedScreen = Host().screenSize;
    const Vec2 ratio = fittedScreen / referenceSize;
    // On a 2400x1080 screen with a 1920x1080 reference the ratios are 1.25 and 1. A match of 1
    // gives scale 1 and a canvas 2400 units wide and 1080 high.
    const float scale = Lerp(ratio.x, ratio.y, match);
    Owner().SetLocalPose({fittedScreen * 0.5f, 0, Vec2(scale)});
    Require<RectTransform>()->SetSize(fittedScreen / scale);
}

Canvases::Canvases() {
    Graphics::Get().overlay.Add(this, &Canvases::Draw);
}

Ref<GameObject> Canvases::At(Vec2 screenPoint, bool isMouse) const {
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (const auto hit = HitTree((*canvas)->Owner(), screenPoint, isMouse)) return hit;
    }
    return {};
}

void Canvases::Draw(Painter* painter) const {
    for (const Canvas* canvas : canvases) DrawTree(canvas->Owner(), *painter, 1);
}

void RegisterUi(Registry& registry) {
    registry.AddSystem<Canvases>()
        .Add<Canvas>("Canvas")
        .Add<CanvasGroup>("CanvasGroup")
        .Add<RectTransform>("RectTransform")
        .Add<GridLayout>("GridLayout")
        .Add<Image>("Image")
        .Add<RawImage>("RawImage")
        .Add<Text>("Text")
        .Add<EventSystem>("EventSystem")
        .Add<Button>("Button")
        .Add<Toggle>("Toggle")
        .Add<ToggleGroup>("ToggleGroup")
        .Add<Slider>("Slider")
        .Add<InputField>("InputField")
        .Add<ScrollView>("ScrollView")
        .Add<OnScreenButton>("OnScreenButton")
        .Add<OnScreenStick>("OnScreenStick")
        .Add<DesktopOnly>("DesktopOnly")
        .Add<SeeThrough>("SeeThrough");
}

}  // namespace cinnabar

/*
 * Describes the fields of the drawable parts and draws each in its object's box, under the
 * object's world pose. The tint comes from the caller, already faded by the groups above, so the
 * drawing code uses it in place of the graphic's own colour.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/type.h"

namespace cinnabar {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("mouseThrough", &Graphic::mouseThrough);
}

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("borderScale", &Image::borderScale)
        .Field("preserveAspect", &Image::preserveAspect);
}

void Image::Draw(Painter& painter, const Rect& box, Color tint) const {
    const Pose& pose = Owner().WorldPose();
    if (!sprite) return painter.Fill(pose.Enclose(box), tint);
    // The smaller ratio keeps the whole sprite inside: a 50x50 sprite in a 200x100 box has ratios
    // 4 and 2, and is drawn 100x100 in the middle.
    const Vec2 fit = box.Size() / sprite->area.Size();
    const Rect fitted =
        preserveAspect ? Rect::Around(box.Centre(), sprite->area.Size() * std::fmin(fit.x, fit.y)) : box;
    painter.DrawSliced(*sprite, fitted, borderScale, pose, {.color = tint, .silhouette = silhouette});
}

void RawImage::Describe(Type<RawImage>& type) {
    type.Base<Graphic>();
}

void RawImage::Draw(Painter& painter, const Rect& box, Color tint) const {
    if (texture) painter.Draw(*texture, {{}, texture->Size()}, box, Owner().WorldPose(), {tint});
}

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>().Base<TextStyle>().Field("text", &Text::text);
}

void Text::Draw(Painter& painter, const Rect& box, Color tint) const {
    TextLayout(text, *this, box).Draw(painter, Owner().WorldPose(), tint, heldLink);
}

// Builds the layout from the same text, style and box as Draw, so that links are found where they
// are seen. The point must be brought into local space first, since the box is local.
int Text::LinkAt(Vec2 screenPoint) const {
    return TextLayout(text, *this, Require<RectTransform>()->Box())
        .LinkAt(Owner().WorldPose().ToLocal(screenPoint));
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha).Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace cinnabar

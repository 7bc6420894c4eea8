#pragma once

#include "engine/render/text_layout.h"
#include "engine/ui/rect_transform.h"

namespace cinnabar {

/// Something drawn in its object's box: after its parent and its earlier siblings.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);
    virtual void Draw(Painter& painter, const Rect& box, Color tint) const = 0;

    Color color;
    /// Whether it catches pointers, even when it cannot be seen.
    bool raycastTarget = false;
    /// Catches fingers only, and lets the mouse through to what lies beneath.
    bool mouseThrough = false;
};

/// A sprite stretched over the box, nine-sliced if it has a border; without one, a plain colour.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);
    void Draw(Painter& painter, const Rect& box, Color tint) const override;

    Asset<Sprite> sprite;
    /// Canvas units for each pixel of the border.
    float borderScale = 4;
    bool preserveAspect = false;
    /// Draws the sprite as a shape of the one `color`.
    bool silhouette = false;
};

/// A whole texture, such as a camera's picture.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);
    void Draw(Painter& painter, const Rect& box, Color tint) const override;

    Asset<Texture> texture;
};

class Text : public Graphic, public TextStyle {
public:
    static void Describe(Type<Text>& type);
    void Draw(Painter& painter, const Rect& box, Color tint) const override;
    /// The number of the link under a point of the screen, or -1.
    int LinkAt(Vec2 screenPoint) const;

    std::string text;
    /// The link that a finger holds, drawn darker as a held button is; -1 for none.
    int heldLink = -1;
};

/// Fades everything on and below its object, and can let pointers through it.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float alpha = 1;
    bool blocksRaycasts = true;
};

}  // namespace cinnabar

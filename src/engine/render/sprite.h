#pragma once

#include "engine/render/texture.h"
#include "engine/scene/read.h"

namespace cinnabar {

inline constexpr float PIXELS_PER_UNIT = 16;

/// A part of a texture. Its key is "sheet", "sheet[clip]" or "sheet[clip_2]".
struct Sprite {
    static Asset<Sprite> Open(std::string_view key);
    /// Where it lies around its origin, in its own pixels with y up.
    Rect Extent() const { return Rect{{0, -area.Size().y}, {area.Size().x, 0}}.Shifted({-pivot.x, pivot.y}); }

    Asset<Texture> texture;
    /// In the texture's pixels, from the top left.
    Rect area;
    /// From the top left of `area`.
    Vec2 pivot{};
    /// The margins that keep their size when it is stretched: left, top, right, bottom.
    std::array<float, 4> border{};
};

/// The frames of one picture, in named clips. The baker writes these documents.
class SpriteSheet {
public:
    void ReadFrom(const Value& value, const ReadContext& context);

    /// The frames of a clip, or the one frame that "clip_2" names; empty when there is neither.
    std::span<const Asset<Sprite>> Find(std::string_view name) const;

    Asset<Texture> texture;
    Named<std::vector<Asset<Sprite>>> clips;
};

}  // namespace cinnabar

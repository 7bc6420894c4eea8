#pragma once

#include "engine/base/geometry.h"
#include "engine/render/bitmap.h"
#include "engine/scene/asset.h"

namespace cinnabar {

/// A picture that can be drawn. As an asset its key is a PNG file, which is read when first needed.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static Asset<Texture> Open(std::string_view file);
    static Asset<Texture> From(Bitmap pixels, bool smooth = false);
    /// One that cameras draw into; it has no pixels in memory.
    static Asset<Texture> Target(Vec2 size);

    const Bitmap& Pixels() const;
    /// Whatever shows this texture shows the new pixels from now on.
    void SetPixels(Bitmap newPixels);
    Vec2 Size() const;
    bool IsTarget() const { return targetSize != Vec2{}; }
    int Version() const { return version; }

    /// The file's name without folder and ending.
    std::string name;
    /// Blends neighbouring pixels when scaled; off for pixel art.
    bool smooth = false;

private:
    mutable std::string unreadPath;
    mutable Bitmap pixels;
    Vec2 targetSize{};
    int version = 0;
};

}  // namespace cinnabar

#pragma once

#include "engine/base/color.h"
#include "engine/render/sprite.h"

#include <map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace cinnabar {

/// How something is laid on the picture.
struct Paint {
    Color color{};
    /// Adds its light instead of covering.
    bool additive = false;
    /// Every pixel takes `color`, keeping only its shape.
    bool silhouette = false;
};

struct Vertex {
    Vec2 position;
    Color color{};
    /// 0 to 1 across the texture, from its top left.
    Vec2 uv{};
};

/// Draws into a window or into memory, in pixels from the bottom left.
class Painter {
public:
    explicit Painter(SDL_Window* window);
    explicit Painter(Vec2 size);
    Painter(const Painter&) = delete;
    ~Painter();

    /// Draws into `texture` from now on; null for the screen.
    void SetTarget(const Texture* texture);
    Vec2 TargetSize() const { return targetSize; }
    void Clear(Color color);
    void SetClip(const std::optional<Rect>& area);

    /// Stretches `area` of the texture over `box`, which `pose` then places.
    void Draw(const Texture& texture, const Rect& area, const Rect& box, const Pose& pose,
              const Paint& paint = {});
    /// The same for a sprite, whose border is `borderScale` times as large in `box` as in the sprite.
    void DrawSliced(const Sprite& sprite, const Rect& box, float borderScale, const Pose& pose,
                    const Paint& paint);
    void Fill(const Rect& box, Color color);
    void DrawTriangles(std::span<const Vertex> vertices, const Texture* texture, bool additive = false);

    Bitmap Capture();
    /// Shows the picture, and lets go of the textures that are gone.
    void Present();

private:
    struct Uploaded {
        std::weak_ptr<const Texture> source;
        int version;
        SDL_Texture* native;
    };

    SDL_Texture* Native(const Texture& texture, bool silhouette);

    SDL_Surface* memory = nullptr;
    SDL_Renderer* renderer;
    Vec2 targetSize{};
    std::map<std::pair<const Texture*, bool>, Uploaded> uploaded;
};

}  // namespace cinnabar

#pragma once

#include "engine/base/color.h"
#include "engine/render/sprite.h"

#include <map>

struct SDL_Rect;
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
    /// Which square cells of a picture hold anything to see, so that a large picture with holes is drawn
    /// without its empty parts, which cost as much to fill on a renderer without a graphics card.
    struct Coverage {
        static constexpr int CELL = 16;

        explicit Coverage(const Bitmap& pixels);
        bool IsEmpty(int column, int row) const { return empty[row * columns + column]; }

        int columns = 0, rows = 0;
        std::vector<bool> empty;
    };
    struct Uploaded {
        std::weak_ptr<const Texture> source;
        int version;
        SDL_Texture* native;
        std::shared_ptr<const Coverage> coverage;
    };

    Uploaded& Upload(const Texture& texture, bool silhouette);
    SDL_Texture* Native(const Texture& texture, bool silhouette) {
        return Upload(texture, silhouette).native;
    }
    /// Copies the filled cells of `from` in rows, each to its share of `to`.
    void CopyFilled(const Uploaded& uploaded, const SDL_Rect& from, const SDL_Rect& to, int flip);

    SDL_Surface* memory = nullptr;
    SDL_Renderer* renderer;
    Vec2 targetSize{};
    std::map<std::pair<const Texture*, bool>, Uploaded> uploaded;
};

}  // namespace cinnabar

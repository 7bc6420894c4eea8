/*
 * Carries out drawing calls through an SDL renderer, onto a window, a surface in memory or a
 * target texture. Callers count y upwards and SDL downwards, so positions are flipped with
 * `targetSize`, which SetTarget must keep in step with the real target. Textures are uploaded on
 * first use and kept per texture and silhouette; Upload renews them when their version changes and
 * Present frees those whose source is gone. Tint, blend mode and draw colour stay set in SDL
 * between calls, so each drawing method sets what it relies on.
 */
#include "engine/render/painter.h"

#include <cmath>

#include "engine/render/sdl_surface.h"

namespace cinnabar {
namespace {

/// In pixels; smaller pictures are drawn whole, as cutting them would cost more than it saves.
constexpr int LARGE_PICTURE = 128 * 128;

// Shares outside 0 to 1 are clamped first, as they would wrap around in a byte; 0.5 becomes 128.
SDL_Color ToSdl(Color color) {
    const auto byte = [](float share) { return static_cast<Uint8>(std::lround(Clamp01(share) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// Rounds both corners, so that boxes which touch leave no gap.
SDL_Rect ToPixels(const Rect& box, float height) {
    // The extra hundredth sends values a hair below a half upwards too: 2.495 becomes 3.
    const auto round = [](float value) { return static_cast<int>(std::floor(value + 0.51f)); };
    const int left = round(box.min.x), top = round(height - box.max.y);
    // The size is the difference of the rounded edges, not a rounded size. Boxes from 0 to 10.4
    // and from 10.4 to 20.8 become 10 and 11 pixels wide and meet at 10.
    return {left, top, round(box.max.x) - left, round(height - box.min.y) - top};
}

SDL_BlendMode BlendMode(bool additive) {
    return additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void Tint(SDL_Texture* texture, Color color, bool additive) {
    const SDL_Color tint = ToSdl(color);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, BlendMode(additive));
}

}  // namespace

Painter::Painter(SDL_Window* window) : renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!renderer) throw std::runtime_error(SDL_GetError());
    // Sets no new target, but fills in `targetSize`, which the other methods need.
    SetTarget(nullptr);
}

// `memory` is declared before `renderer`, so the surface exists by the time the renderer is made
// over it.
Painter::Painter(Vec2 size)
    : memory(Adopt(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888)).release()),
      renderer(SDL_CreateSoftwareRenderer(memory)) {
    SetTarget(nullptr);
}

Painter::~Painter() {
    // A renderer that ends while it draws into a texture leaks its last commands.
    SDL_SetRenderTarget(renderer, nullptr);
    // This frees the renderer's textures as well, so the entries in `uploaded` need no loop of
    // their own. The surface must outlive the renderer that draws into it.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(memory);
}

void Painter::SetTarget(const Texture* texture) {
    SDL_SetRenderTarget(renderer, texture ? Native(*texture, false) : nullptr);
    int width = 0, height = 0;
    // The screen's size is asked for anew on each call, as a window may have been resized since.
    SDL_GetRendererOutputSize(renderer, &width, &height);
    targetSize = texture ? texture->Size() : Vec2(width, height);
}

void Painter::Clear(Color color) {
    const SDL_Color native = ToSdl(color);
    SDL_SetRenderDrawColor(renderer, native.r, native.g, native.b, native.a);
    // SDL clears the whole target whatever the clip, and writes the colour's alpha instead of
    // blending it.
    SDL_RenderClear(renderer);
}

void Painter::SetClip(const std::optional<Rect>& area) {
    const SDL_Rect clip = ToPixels(area.value_or(Rect{}), targetSize.y);
    // Null lifts the clip, whereas an empty area would hide everything.
    SDL_RenderSetClipRect(renderer, area ? &clip : nullptr);
}

void Painter::Draw(const Texture& texture, const Rect& area, const Rect& box, const Pose& pose,
                   const Paint& paint) {
    if (paint.color.a <= 0) return;
    // Leaving before Upload spares pictures outside the target the cost of being uploaded.
    if (!pose.Enclose(box).Overlaps({{}, targetSize})) return;
    // The size drops the signs of the scale; they come back below as flips.
    const Vec2 size = box.Size() * Vec2(std::abs(pose.scale.x), std::abs(pose.scale.y));
    const SDL_Rect to = ToPixels(Rect::Around(pose.ToWorld(box.Centre()), size), targetSize.y);
    // Unlike `box`, `area` counts from the texture's top left, so its y is not flipped.
    const SDL_Rect from{int(area.min.x), int(area.min.y), int(area.Size().x), int(area.Size().y)};
    // Thin boxes can round to no pixels, and a sprite without borders gives DrawSliced empty
    // slices; both end here.
    if (to.w <= 0) return;
    if (to.h <= 0) return;
    if (from.w <= 0) return;
    if (from.h <= 0) return;

    const Uploaded& uploaded = Upload(texture, paint.silhouette);
    Tint(uploaded.native, paint.color, paint.additive);
    const int flip =
        (pose.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (pose.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    // Pieces would each turn about their own centre, so a rotated picture is copied whole. So is
    // one that lands small: 200 by 80 pixels is 16000, below the limit of 16384.
    if (pose.rotation == 0 && uploaded.coverage && to.w * to.h >= LARGE_PICTURE) {
        CopyFilled(uploaded, from, to, flip);
    } else {
        // SDL turns clockwise about the centre of `to`, hence the minus sign.
        SDL_RenderCopyEx(renderer, uploaded.native, &from, &to, -pose.rotation, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
    }
}

// Divisions round up so that a partial cell at the edge counts: 100 pixels need 7 columns, the
// last only 4 pixels wide.
Painter::Coverage::Coverage(const Bitmap& pixels)
    : columns((pixels.width + CELL - 1) / CELL),
      rows((pixels.height + CELL - 1) / CELL),
      empty(static_cast<std::size_t>(columns) * rows, true) {
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            // One pixel that is not fully see-through is enough to fill its cell.
            if (pixels.At(x, y).a > 0) empty[y / CELL * columns + x / CELL] = false;
        }
    }
}

void Painter::CopyFilled(const Uploaded& uploaded, const SDL_Rect& from, const SDL_Rect& to, int flip) {
    // Each piece is placed where it lay in the whole, its edges rounded to whole pixels: pieces that meet
    // share an edge, so no seam opens between them at a scale that puts a cell's edge between two pixels.
    const auto place = [](int start, int length, int fromStart, int fromLength, bool mirrored, int at) {
        // Maps a source coordinate to the target. With a source of 0 to 200 laid on 50 pixels from
        // 100, coordinate 40 lands on 110, or on 140 when mirrored.
        const float offset = static_cast<float>(at - fromStart) * static_cast<float>(length) / fromLength;
        return start + static_cast<int>(std::lround(mirrored ? static_cast<float>(length) - offset : offset));
    };
    const Coverage& cells = *uploaded.coverage;
    // The last column is inclusive: 16 pixels from x 16 end at pixel 31 and touch column 1 alone.
    const int firstColumn = from.x / Coverage::CELL, lastColumn = (from.x + from.w - 1) / Coverage::CELL;
    const int firstRow = from.y / Coverage::CELL, lastRow = (from.y + from.h - 1) / Coverage::CELL;
    // The bounds of `cells` also apply, so that an area reaching past the texture never reads
    // outside the grid.
    for (int row = firstRow; row <= lastRow && row < cells.rows; ++row) {
        const int top = std::max(from.y, row * Coverage::CELL);
        const int bottom = std::min(from.y + from.h, (row + 1) * Coverage::CELL);
        for (int column = firstColumn; column <= lastColumn && column < cells.columns;) {
            if (cells.IsEmpty(column, row)) {
                ++column;
                continue;
            }
            // Neighbouring filled cells are joined into one copy; the loop above has no step of
            // its own because `column` moves on here.
            const int start = column;
            while (column <= lastColumn && column < cells.columns && !cells.IsEmpty(column, row)) ++column;
            // Cells at the rim of `from` are cut to it, or pixels next to the wanted area would
            // show.
            const int left = std::max(from.x, start * Coverage::CELL);
            const int right = std::min(from.x + from.w, column * Coverage::CELL);
            const SDL_Rect piece{left, top, right - left, bottom - top};
            const bool mirroredX = flip & SDL_FLIP_HORIZONTAL, mirroredY = flip & SDL_FLIP_VERTICAL;
            const int x0 = place(to.x, to.w, from.x, from.w, mirroredX, left);
            const int x1 = place(to.x, to.w, from.x, from.w, mirroredX, right);
            const int y0 = place(to.y, to.h, from.y, from.h, mirroredY, top);
            const int y1 = place(to.y, to.h, from.y, from.h, mirroredY, bottom);
            // Mirroring swaps the two ends, so they are put in order again. The flip passed to SDL
            // then turns the pixels inside the piece.
            const SDL_Rect onto{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
            if (onto.w == 0 || onto.h == 0) continue;
            SDL_RenderCopyEx(renderer, uploaded.native, &piece, &onto, 0, nullptr,
                             static_cast<SDL_RendererFlip>(flip));
        }
    }
}

// Cuts the sprite into three by three slices: corners keep their proportions, edges stretch along
// one axis and the middle along both.
void Painter::DrawSliced(const Sprite& sprite, const Rect& box, float borderScale, const Pose& pose,
                         const Paint& paint) {
    const auto [left, top, right, bottom] = sprite.border;
    // In a box too small for them, the borders shrink together.
    if (left + right > 0) borderScale = std::fmin(borderScale, box.Size().x / (left + right));
    // Both limits lower the same scale, so corners are never distorted. Borders of 10 and 10 in a
    // box 12 wide bring a scale of 1 down to 0.6, which is 6 each.
    if (top + bottom > 0) borderScale = std::fmin(borderScale, box.Size().y / (top + bottom));

    const Rect& area = sprite.area;
    const float fromX[] = {area.min.x, area.min.x + left, area.max.x - right, area.max.x};
    const float fromY[] = {area.min.y, area.min.y + top, area.max.y - bottom, area.max.y};
    const float toX[] = {box.min.x, box.min.x + left * borderScale, box.max.x - right * borderScale,
                         box.max.x};
    // These run from the top down to match `fromY`, though y grows upwards in the box. That is why
    // row + 1 gives the lower corner below.
    const float toY[] = {box.max.y, box.max.y - top * borderScale, box.min.y + bottom * borderScale,
                         box.min.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Draw(*sprite.texture, {{fromX[column], fromY[row]}, {fromX[column + 1], fromY[row + 1]}},
                 {{toX[column], toY[row + 1]}, {toX[column + 1], toY[row]}}, pose, paint);
        }
    }
}

void Painter::Fill(const Rect& box, Color color) {
    if (color.a <= 0) return;
    const SDL_Color native = ToSdl(color);
    const SDL_Rect area = ToPixels(box, targetSize.y);
    // DrawTriangles may have left the renderer adding light.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, native.r, native.g, native.b, native.a);
    SDL_RenderFillRect(renderer, &area);
}

void Painter::DrawTriangles(std::span<const Vertex> vertices, const Texture* texture, bool additive) {
    std::vector<SDL_Vertex> natives;
    natives.reserve(vertices.size());
    for (const auto& [position, color, uv] : vertices) {
        // Positions are flipped but not rounded, so triangles keep their fractions of a pixel.
        natives.push_back({{position.x, targetSize.y - position.y}, ToSdl(color), {uv.x, uv.y}});
    }
    SDL_Texture* native = texture ? Native(*texture, false) : nullptr;
    // White undoes the tint of an earlier Draw. With a texture SDL takes the blend mode from it,
    // without one from the renderer, so both are set.
    if (native) Tint(native, Color::White(), additive);
    SDL_SetRenderDrawBlendMode(renderer, BlendMode(additive));
    SDL_RenderGeometry(renderer, native, natives.data(), static_cast<int>(natives.size()), nullptr, 0);
}

// Reads the current target from its top row down, in the byte order of Pixel. For a window this
// belongs before Present, after which the contents are undefined.
Bitmap Painter::Capture() {
    Bitmap bitmap(targetSize.x, targetSize.y);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                         bitmap.width * sizeof(Pixel));
    return bitmap;
}

void Painter::Present() {
    SDL_RenderPresent(renderer);
    std::erase_if(uploaded, [](const auto& entry) {
        // The cache holds weak pointers, so it never keeps a texture alive itself.
        if (!entry.second.source.expired()) return false;
        SDL_DestroyTexture(entry.second.native);
        return true;
    });
}

Painter::Uploaded& Painter::Upload(const Texture& texture, bool silhouette) {
    // A new entry starts with an expired source and a null `native`, so it goes through the upload
    // below like a stale one.
    Uploaded& entry = uploaded[{&texture, silhouette}];
    // The source is checked besides the version because a new texture may get the address of one
    // that is gone.
    if (!entry.source.expired() && entry.version == texture.Version()) return entry;

    SDL_Texture* native = nullptr;
    std::shared_ptr<const Coverage> coverage;
    if (texture.IsTarget()) {
        native = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   texture.Size().x, texture.Size().y);
    } else {
        Bitmap pixels = texture.Pixels();
        if (silhouette) {
            // The tint multiplies colours, so only white pixels take it on exactly; alpha keeps
            // the shape.
            for (Pixel& pixel : pixels.pixels) pixel = {255, 255, 255, pixel.a};
        }
        native = SDL_CreateTextureFromSurface(renderer, SurfaceOver(pixels).get());
        // Smaller pictures get no coverage, and Draw then copies them whole even when they are
        // stretched large.
        if (pixels.width * pixels.height >= LARGE_PICTURE) coverage = std::make_shared<Coverage>(pixels);
    }
    // Throwing here leaves the previous upload in its entry untouched.
    if (!native) throw std::runtime_error(SDL_GetError());
    SDL_SetTextureScaleMode(native, texture.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    if (entry.native) SDL_DestroyTexture(entry.native);
    entry = {texture.weak_from_this(), texture.Version(), native, std::move(coverage)};
    return entry;
}

}  // namespace cinnabar

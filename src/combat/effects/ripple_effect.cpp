/*
 * Bends the camera's picture into rings by drawing it on a grid of triangles whose texture
 * coordinates are shifted. Emit restarts one droplet's clock and installs a camera filter that
 * calls Draw; Update ages the droplets and removes the filter once the last wave has passed. Draw
 * asks HeightAt for the water's height at each grid corner.
 */
#include "combat/effects/ripple_effect.h"

#include "engine/render/camera.h"
#include "engine/scene/type.h"

#include <algorithm>

namespace cinnabar {
namespace {

constexpr int COLUMNS = 48, ROWS = 27;
/// In picture heights: the shift of a point at full height and refraction, and the way to the farthest
/// corner.
constexpr float FULL_SHIFT = 0.06f, REACH = 1.3f;

}  // namespace

void RippleEffect::Describe(Type<RippleEffect>& type) {
    type.Field("waveform", &RippleEffect::waveform)
        .Field("refractionStrength", &RippleEffect::refractionStrength)
        .Field("reflectionColor", &RippleEffect::reflectionColor)
        .Field("reflectionStrength", &RippleEffect::reflectionStrength)
        .Field("waveSpeed", &RippleEffect::waveSpeed)
        .Method("Emit", &RippleEffect::Emit);
}

void RippleEffect::Update() {
    for (float& time : droplets) time += Time::Delta();
    // The youngest droplet decides. With the default values its wave lasts 0.99 s and needs 1.3 /
    // 1.25 = 1.04 s to reach the farthest corner, so the filter goes after about 2.03 s.
    if (std::ranges::min(droplets) > waveform.keys.back().x + REACH / waveSpeed)
        Require<Camera>()->filter = nullptr;
}

void RippleEffect::Emit() {
    droplets[dropCount++ % droplets.size()] = 0;
    Require<Camera>()->filter = [self = Ref<RippleEffect>(this)](Painter& painter, const Texture& picture) {
        self->Draw(painter, picture);
    };
}

float RippleEffect::HeightAt(Vec2 point) const {
    float height = 0;
    // Distance becomes delay: at speed 1.25, a point 0.5 away shows the wave 0.4 s late. The curve
    // rests at 0.5, which is taken off so that calm water is 0.
    for (const float time : droplets) height += waveform.At(time - Length(point) / waveSpeed) - 0.5f;
    return height;
}

void RippleEffect::Draw(Painter& painter, const Texture& picture) const {
    const Vec2 size = picture.Size();
    std::vector<Vertex> water, light;
    const auto addCorner = [&](int column, int row) {
        // On whole pixels, or calm cells would be drawn with seams between them.
        const Vec2 corner{std::round(size.x * column / COLUMNS), std::round(size.y * row / ROWS)};
        const Vec2 share = corner / size;
        const Vec2 point = (share - 0.5f) * size / size.y;
        const float height = HeightAt(point);
        // The shift is in picture heights, so it is turned into pixels and then into a share of
        // each side. Clamping keeps the sample inside the picture.
        const Vec2 seen = Rect{{0, 0}, {1, 1}}.Clamped(
            share + Normalized(point) * (height * refractionStrength * FULL_SHIFT * size.y) / size);
        water.push_back({corner, Color::White(), {seen.x, 1 - seen.y}});
        // Troughs have a negative height and clamp to no light, so only crests shine.
        light.push_back({corner, reflectionColor.WithAlpha(Clamp01(height * reflectionStrength))});
    };
    constexpr std::pair<int, int> TWO_TRIANGLES[]{{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}};
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            for (const auto& [right, up] : TWO_TRIANGLES) addCorner(column + right, row + up);
        }
    }
    painter.DrawTriangles(water, &picture);
    painter.DrawTriangles(light, nullptr, true);
}

}  // namespace cinnabar

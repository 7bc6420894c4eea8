#pragma once

#include "engine/animation/ease.h"
#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace cinnabar {

/// On a camera: rings run outwards from the middle of its picture, as over water. It costs nothing while
/// calm.
class RippleEffect : public Component {
public:
    static void Describe(Type<RippleEffect>& type);
    void Update() override;

    /// Lets a droplet fall, in place of the oldest of the three.
    void Emit();

private:
    static constexpr float LONG_AGO = 1000;

    /// The water's height, 0 at rest, at a point measured in picture heights from the middle.
    float HeightAt(Vec2 point) const;
    void Draw(Painter& painter, const Texture& picture) const;

    Curve waveform{{{0, 0.5f},
                    {0.05f, 1},
                    {0.15f, 0.1f},
                    {0.25f, 0.8f},
                    {0.35f, 0.3f},
                    {0.45f, 0.6f},
                    {0.55f, 0.4f},
                    {0.65f, 0.55f},
                    {0.75f, 0.46f},
                    {0.85f, 0.52f},
                    {0.99f, 0.5f}},
                   true};
    float refractionStrength = 0.5f;
    Color reflectionColor{0.5f, 0.5f, 0.5f, 1};
    float reflectionStrength = 0.7f;
    /// Picture heights a second.
    float waveSpeed = 1.25f;

    /// Seconds since each fell.
    std::array<float, 3> droplets{LONG_AGO, LONG_AGO, LONG_AGO};
    int dropCount = 0;
};

}  // namespace cinnabar

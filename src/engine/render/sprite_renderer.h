#pragma once

#include "engine/render/renderer.h"

#include <deque>

namespace cinnabar {

class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);
    void Draw(const View& view) const override;
    /// The object's pose with the flips worked in.
    Pose DrawnPose() const;
    /// Of the sprite alone, in units.
    Vec2 SpriteSize() const { return sprite ? sprite->area.Size() / PIXELS_PER_UNIT : Vec2{}; }

    Asset<Sprite> sprite;
    bool flipX = false;
    bool flipY = false;
    /// Copies of the sprite side by side and above one another, from the first to the right and up.
    Vec2 repeat{1, 1};
    /// While set, the sprite is drawn as a shape of this one colour.
    std::optional<Color> flash;
};

/// Leaves fading copies of a sprite behind as it moves.
class SpriteTrail : public Renderer {
public:
    static void Describe(Type<SpriteTrail>& type);
    void LateUpdate() override;
    void Draw(const View& view) const override;
    /// Leaves copies for the next `duration` seconds.
    void Play() { until = Time::Deadline(duration); }

private:
    struct Copy {
        Asset<Sprite> sprite;
        Pose pose;
        float born;
    };

    Ref<SpriteRenderer> source;
    float duration = 0.2f;
    float spacing = 0.8f;
    float lifetime = 0.25f;
    Time::Deadline until;
    std::deque<Copy> copies;
};

/// Draws a sprite at a pose in the world.
void DrawSprite(const View& view, const Sprite& sprite, const Pose& pose, const Paint& paint);

}  // namespace cinnabar

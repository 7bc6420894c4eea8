#pragma once

#include "core/player/walking_parameters.h"

namespace cinnabar {

/// What stops and what hurts the player in some area, as it stands now.
struct Terrain {
    struct Pad {
        Rect area;
        float speed;
    };

    static Terrain In(const Rect& area);
    bool IsWallIn(const Rect& area) const;
    bool IsHazardIn(const Rect& area) const;

    std::vector<Rect> walls, platforms, hazards;
    std::vector<Pad> pads;
};

/// The movement keys during one frame.
struct Keys {
    int side = 0;
    bool jumpPressed = false, jumpHeld = false, down = false, dashPressed = false;
};

/// How the player moves, read from the living one.
struct Abilities {
    static Abilities OfPlayer();

    Vec2 size;
    PlanarMovementParameters planar;
    VerticalMovementParameters vertical;
    float dashSpeed, dashDuration;
};

/// The player's movement without the world around it, cheap enough to try hundreds of moves before making
/// one.
struct Walker {
    void Step(const Keys& keys, const Abilities& abilities, const Terrain& terrain);
    Rect Body(const Abilities& abilities) const {
        return Rect::Around(feet + Vec2(0, abilities.size.y / 2), abilities.size);
    }
    bool IsDashing() const { return dashLeft > 0; }

    Vec2 feet{}, velocity{};
    float facing = 1;
    bool grounded = true, onPlatform = false;
    int airJumps = 0;
    float airTime = 0, sinceJumpPress = INFINITY;
    bool hasGroundJump = true, mayCutJump = false;
    /// From 1 down to 0.
    float dashLeft = 0;

private:
    void Jump(const Keys& keys, const VerticalMovementParameters& vertical);
    void Steer(const Keys& keys, const PlanarMovementParameters& planar);
    void Travel(const Abilities& abilities, const Terrain& terrain);
};

/// A short plan for the keys, in frames from its start. It lasts until the walker is on the ground again.
struct Move {
    static constexpr int NEVER = 1000;
    /// Given up on after this, as a fall without end.
    static constexpr int LONGEST = 150;

    /// Every move worth trying from the ground, or from the air; none dashes.
    static const std::vector<Move>& From(bool ground);
    static const std::vector<Move>& Dashes();

    Keys At(int frame) const;
    bool IsOver(int frame, const Walker& walker) const { return frame >= shortest && walker.grounded; }

    /// Steers to `side`, and from `turnAt` on to `laterSide`.
    int side = 0, turnAt = NEVER, laterSide = 0;
    int jumpAt = NEVER, releaseAt = NEVER, secondJumpAt = NEVER;
    bool drops = false, dashes = false;
    int shortest = 4;
};

}  // namespace cinnabar

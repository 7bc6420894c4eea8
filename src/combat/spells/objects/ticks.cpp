/*
 * Supplies movement and ending steps for spell objects. A movement takes its bearings in
 * StartTick, then either hands the object to a tween, which moves it without further help, or
 * shifts it a little in each Tick. The endings destroy the object, switch it off, or fade it out
 * first. The movements read the player through PlayerManager, so one must exist by the time they
 * start or tick.
 */
#include "combat/spells/objects/families.h"
#include "combat/spells/objects/spell_ctrl.h"
#include "core/player/player_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/camera/camera_rig.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/event_list.h"
#include "engine/scene/registry.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"

namespace cinnabar {
namespace {

/// Along the object's own right axis, along `dir`, or the way the player faces.
enum class StraightType { OwnRight, Fixed, Facing };
// One name for each StraightType, in the order of the enumerators; a new or moved enumerator needs
// the same change here.
constexpr auto NamesOf(StraightType) {
    return std::array{"默认向前", "固定方向", "面朝方向"};
}

// The direction is normalised, so its length has no effect. With {3, 4}, a speed of 10 and a frame
// of 0.02 seconds, the object moves by {0.12, 0.16}.
void Advance(GameObject& object, Vec2 direction, float speed) {
    object.SetPosition(object.Position() + Normalized(direction) * speed * Time::Delta());
}

// Flies in a straight line. OwnRight leaves the whole flight to one tween, while the other two
// types move by Tick and can gain speed.
class TickStraightLine : public ITickSpell {
public:
    static void Describe(Type<TickStraightLine>& type) {
        type.Field("straightType", &TickStraightLine::straightType)
            .Field("originSpeed", &TickStraightLine::originSpeed)
            .Field("dir", &TickStraightLine::dir)
            .Field("speedMulitier", &TickStraightLine::speedMulitier);
    }

    // The glide belongs to the tween system and not to Tick, so it has to be stopped here when the
    // object is switched off.
    void OnDisable() override { Tweens::Kill(Owner()); }

    void StartTick() override {
        currentSpeed = originSpeed;
        // Read once, at the start: a player who turns round later does not bend the flight.
        currentDir =
            straightType == StraightType::Facing ? PlayerManager::Instance()->FacingDirection() : dir;
        // The target lies as far off as the starting speed would carry the object in the whole
        // glide: a speed of 3 gives 30 units in 10 seconds.
        if (straightType != StraightType::OwnRight) return;
        // The tween eases out, so it sets off at twice the speed.
        Tweens::Move(Owner(), Position() + Owner().Right() * currentSpeed * GLIDE_SECONDS, GLIDE_SECONDS)
            .OnPhysicsStep();
    }

    void Tick() override {
        // The speed grows by the frame, so a paused game must not count its frames.
        if (straightType == StraightType::OwnRight) return;
        if (Time::Delta() == 0) return;
        // Moves before the speed grows, so the first frame uses `originSpeed` itself. From 5 with
        // a growth of 0.1, the speed is 11 after 60 frames.
        Advance(Owner(), currentDir, currentSpeed);
        currentSpeed += speedMulitier;
    }

private:
    static constexpr float GLIDE_SECONDS = 10;

    StraightType straightType = StraightType::OwnRight;
    float originSpeed = 0;
    // Used by Fixed alone, and only for its direction.
    Vec2 dir{};
    /// Added to the speed in every frame.
    float speedMulitier = 0;

    Vec2 currentDir{};
    float currentSpeed = 0;
};

/// Swings along a random curve into the locked target; without one it flies straight ahead.
class TickCubicBezier : public ITickSpell {
public:
    static void Describe(Type<TickCubicBezier>& type) {
        type.Field("speed", &TickCubicBezier::speed)
            .Field("OnCompleteEvent", &TickCubicBezier::OnCompleteEvent)
            .Method("Release", &TickCubicBezier::Release);
    }

    // Whether a target is locked is decided here once. Locking or losing one during the flight
    // changes nothing.
    void StartTick() override {
        const auto player = PlayerManager::Instance();
        currentDir = player->FacingDirection();
        fliesStraight = !player->IsTargetLocked();
        if (!fliesStraight) CurveInto(*player->LockedTarget);
    }

    void Tick() override {
        // On the curved path the tween moves the object, so Tick must leave the position alone.
        if (fliesStraight) Advance(Owner(), currentDir, STRAIGHT_SPEED);
    }

    // Not called within this class; it is described by name so that content can call it, for
    // instance when the curve is complete.
    void Release() { Destroy(Owner()); }

private:
    static constexpr float STRAIGHT_SPEED = 8;

    void CurveInto(const GameObject& target) {
        // Adds the collider's offset, so the curve ends at the body rather than at the target's
        // own position. The target must have a Collider.
        const Vec2 start = Position(), end = target.Position() + target.Require<Collider>()->offset;
        const auto between = [&] {
            // Each axis gets its own share, so a control point lies anywhere in the rectangle
            // between start and end. From {0, 0} to {10, 4}, shares of 0.5 and 0.25 give {5, 1}.
            const Vec2 share{Random().Range(0, 1), Random().Range(0, 1)};
            return start + (end - start) * share;
        };
        const Vec2 first = between(), second = between();
        // The path turns the object; mirrored as well, it would fly tail first.
        Owner().SetLocalScale(Owner().LocalScale() * Vec2{Sign(Owner().LocalScale().x), 1});
        Tweens::Follow(Owner(), Route::CubicBezier(start, first, second, end), speed, true)
            .SpeedBased()
            .With(Ease::OutSine)
            .OnPhysicsStep()
            .OnComplete(*this, [this] { OnCompleteEvent.Invoke(); });
    }

    float speed = 1;
    EventList OnCompleteEvent;

    Vec2 currentDir{};
    bool fliesStraight = false;
};

/// Trails after the player; once it is beside them it only keeps to their height.
class TickFollowPlayer : public ITickSpell {
public:
    static void Describe(Type<TickFollowPlayer>& type) { type.Field("delt", &TickFollowPlayer::delt); }

    void Tick() override {
        const Vec2 own = Position(), player = PlayerManager::Instance()->PlayerPosition();
        // From one unit away sideways it heads for the player on both axes. Nearer than that it
        // keeps its own x, and height differences up to 0.1 are ignored, so it comes to rest.
        if (std::abs(own.x - player.x) >= SLACK.x) {
            Approach(player, delt);
        } else if (std::abs(own.y - player.y) > SLACK.y) {
            Approach({own.x, player.y}, delt + 1);
        }
    }

private:
    static constexpr Vec2 SLACK{1, 0.1f};

    void Approach(Vec2 point, float rate) {
        // Covers a share of the remaining way, so it slows down as it gets near. A rate of 1 and a
        // frame of 0.02 seconds cover 2 percent. The clamp stops a long frame from overshooting
        // the point.
        Owner().SetPosition(Lerp(Position(), point, Clamp01(rate * Time::Delta())));
    }

    float delt = 1;
};

class DisappearDestory : public IDisappear {
public:
    void Disappear() override { Destroy(Owner()); }
};

// Keeps the object, so it can be enabled again; DisappearDestory does not allow that.
class DisappearRelease : public IDisappear {
public:
    void Disappear() override { Owner().SetActive(false); }
};

/// Shakes the camera and fades away.
class DisappearFadeColor : public IDisappear {
public:
    static void Describe(Type<DisappearFadeColor>& type) { type.Field("sr", &DisappearFadeColor::sr); }

    void Disappear() override {
        constexpr float FADE_SECONDS = 0.5f;
        CameraRig::Instance()->Require<CameraShaker>()->Shake("PlayerHit");
        // Destroying waits for the end of the fade, or the object would vanish at once. `sr` must
        // be set.
        Tweens::Fade(*sr, 0, FADE_SECONDS).OnComplete(*this, [this] { Destroy(Owner()); });
    }

private:
    Ref<SpriteRenderer> sr;
};

}  // namespace

void RegisterSpellTicks(Registry& registry) {
    registry.Add<TickStraightLine>("TickStraightLine")
        .Add<TickCubicBezier>("TickCubicBezier")
        .Add<TickFollowPlayer>("TickFollowPlayer")
        .Add<DisappearDestory>("DisappearDestory")
        .Add<DisappearRelease>("DisappearRelease")
        .Add<DisappearFadeColor>("DisappearFadeColor");
}

}  // namespace cinnabar

/*
 * Turns or mirrors effects to suit the player's facing, the player's movement or the effect's own
 * direction. Some components choose once, when enabled or started, and keep that pose; others
 * correct it every frame. Those that go by facing read its x through FaceX.
 */
#include "combat/effects/helpers.h"
#include "core/framework/input_manager.h"
#include "core/framework/utilities.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"

namespace cinnabar {
namespace {

float FaceX() {
    return InputManager::Instance()->PlayerFaceDirection.x;
}

/// Takes one of two poses when it appears.
class AutoAdjustDir : public Component {
public:
    static void Describe(Type<AutoAdjustDir>& type) {
        type.Field("rightPos", &AutoAdjustDir::rightPos)
            .Field("rightScale", &AutoAdjustDir::rightScale)
            .Field("leftPos", &AutoAdjustDir::leftPos)
            .Field("leftScale", &AutoAdjustDir::leftScale);
    }
    void OnEnable() override {
        // A facing of exactly 0 takes the left pose.
        const bool right = FaceX() > 0;
        Owner().SetLocalPose(
            {right ? rightPos : leftPos, Owner().LocalRotation(), right ? rightScale : leftScale});
    }

private:
    Vec2 rightPos{}, rightScale{1, 1};
    Vec2 leftPos{}, leftScale{-1, 1};
};

class AutoAdjustToPlayerFaceDir : public Component {
public:
    // Multiplies the scale instead of replacing it: an x scale of 2 becomes -2 when the player
    // faces -1.
    void OnEnable() override { Owner().SetLocalScale(Owner().LocalScale() * Vec2{FaceX(), 1}); }
};

/// Keeps turning with the player.
class EffectAutoRotatingInPlayerFaceDir : public Component {
public:
    static void Describe(Type<EffectAutoRotatingInPlayerFaceDir>& type) {
        type.Field("target", &EffectAutoRotatingInPlayerFaceDir::target)
            .Field("extraPos", &EffectAutoRotatingInPlayerFaceDir::extraPos);
    }
    void Update() override {
        // Overwritten every frame, so of the `target` that content sets only y lasts. The local
        // position is replaced as well: `extraPos` (2, 1) becomes (-2, 1) when the player faces
        // left.
        target.x = FaceX();
        Owner().SetLocalPose({extraPos * Vec2{Sign(target.x), 1}, Owner().LocalRotation(), target});
    }

private:
    Vec2 target{1, 1};
    Vec2 extraPos{};
};

/// Keeps an effect upright that has been turned round to point left.
class EffectAutoRotationInPlayerMoveDir : public Component {
public:
    void OnEnable() override {
        // Goes by the direction of movement, not by facing; the helper's result is used as scale
        // factors.
        const Vec2 mirror = Utilities::SetRotation(InputManager::Instance()->PlayerMovementDirection);
        Owner().SetLocalScale(Owner().LocalScale() * mirror);
    }
};

class EffectsChooseHorizontalDir : public Component {
public:
    // Here a facing of 0 counts as right. The object needs children with these two names, and the
    // other one is left as it is.
    void Start() override { Owner().Require(FaceX() >= 0 ? "Right" : "Left")->SetActive(true); }
};

/// For an aimed shot that has a top and a bottom.
class KeepUpright : public Component {
public:
    // LateUpdate runs after the Updates of the frame, so turns made there are already counted. An
    // effect at 135 degrees has a right side with x of about -0.71 and is flipped.
    void LateUpdate() override { Require<SpriteRenderer>()->flipY = Owner().Right().x < 0; }
};

}  // namespace

void RegisterFacing(Registry& registry) {
    registry.Add<AutoAdjustDir>("AutoAdjustDir")
        .Add<AutoAdjustToPlayerFaceDir>("AutoAdjustToPlayerFaceDir")
        .Add<EffectAutoRotatingInPlayerFaceDir>("EffectAutoRotatingInPlayerFaceDir")
        .Add<EffectAutoRotationInPlayerMoveDir>("EffectAutoRotationInPlayerMoveDir")
        .Add<EffectsChooseHorizontalDir>("EffectsChooseHorizontalDir")
        .Add<KeepUpright>("KeepUpright");
}

}  // namespace cinnabar

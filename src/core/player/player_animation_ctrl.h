#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace cinnabar {

class Animator;
class SpriteRenderer;

/// All the player's body parts together. A part is flipped while it faces the way its object is turned, so
/// one that is drawn facing right sits on a mirrored object.
class PlayerAnimationCtrl : public Component {
public:
    static void Describe(Type<PlayerAnimationCtrl>& type);
    void Awake() override;
    void LateUpdate() override;

    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value); }
    void SetFloat(std::string_view parameter, float value);
    void PlayerIdle() { PlayAll("Idle"); }
    /// Flips the parts to look to the right (1) or to the left (-1).
    void Face(float side);
    /// Makes an item's picture one more part, in step with the others.
    void AddOneItemOnPlayer(SpriteRenderer& sr, Ref<Animator> animator);

    void PlayFootStep();
    void PlayJump();
    void PlayDash();
    void ShowFailUI();

private:
    void PlayAll(std::string_view state);
    void GetHit();
    void PlayerDie();
    void ShowHandMovement();
    void StopHandMovement();

    std::vector<Ref<Animator>> partsAnimCtrl;
    std::vector<Ref<SpriteRenderer>> spritesCtrl;
    Ref<GameObject> hands;
    Ease easeType = Ease::Linear;
    /// Half blinks; an even number ends visible.
    int times = 10;
    float flashDuration = 0.1f;
};

}  // namespace cinnabar

/*
 * Shows passing effects on the player and plays sounds by name. A mark gets its lifetime when it
 * is created, while the shield ends through Break, which its timer, a collision and a monster's
 * projectile can all reach.
 */
#include "core/player/player_effects.h"

#include "core/framework/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"

namespace cinnabar {

void PlayerBuffEffectCtrl::Describe(Type<PlayerBuffEffectCtrl>& type) {
    type.Field("buff", &PlayerBuffEffectCtrl::buff).Field("deBuff", &PlayerBuffEffectCtrl::deBuff);
}

void PlayerBuffEffectCtrl::ShowEffectAndStartCountDown(std::string_view field, float changeValue,
                                                       float duration) {
    constexpr Color CYAN{0, 1, 1, 1}, RED{1, 0, 0, 1};
    // A change of exactly zero gets the `deBuff` mark. Fields other than the two below keep the
    // template's own colour.
    const auto mark = Instantiate(changeValue > 0 ? buff : deBuff, {.parent = Owner()});
    if (field == "MoveSpeed") mark->Require<SpriteRenderer>()->color = CYAN;
    if (field == "AttackPower") mark->Require<SpriteRenderer>()->color = RED;
    Destroy(mark, duration);
}

void PlayerShieldCtrl::Describe(Type<PlayerShieldCtrl>& type) {
    type.Field("shieldTime", &PlayerShieldCtrl::shieldTime)
        .Field("animator", &PlayerShieldCtrl::animator)
        .Method("Break", &PlayerShieldCtrl::Break);
}

void PlayerShieldCtrl::Start() {
    Invoke("Break", shieldTime);
    if (!animator) animator = Require<Animator>();
}

void PlayerShieldCtrl::OnTriggerEnter(Collider& other) {
    if (other.HasTag("MonsterProjectile")) Break();
}

void PlayerShieldCtrl::Break() {
    // Several causes may come close together; without this the closing animation would start over
    // and the destruction be asked for again.
    if (isBroken) return;
    isBroken = true;
    animator->Play("Off");
    // The object outlives the break by the length of the state, so "Off" has to be started before
    // the length is read.
    Destroy(Owner(), animator->StateLength());
}

void PlayerAudio::Describe(Type<PlayerAudio>& type) {
    type.Method("PlayAudio", &PlayerAudio::PlayAudio, "sound");
}

void PlayerAudio::PlayAudio(const std::string& audioName) {
    PlaySound(audioName);
}

}  // namespace cinnabar

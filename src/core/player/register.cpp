/*
 * Makes the player's components known to the registry, each under its own class name, and adds two
 * vocabularies, whose checks decide whether a given word is an element or a stat.
 */
#include "app/modules.h"
#include "core/player/ability_system.h"
#include "core/player/ground_detction.h"
#include "core/player/player_animation_ctrl.h"
#include "core/player/player_ctrl.h"
#include "core/player/player_dash_state.h"
#include "core/player/player_effects.h"
#include "core/player/player_manager.h"
#include "core/player/player_normal_movement_state.h"
#include "core/player/skin.h"
#include "engine/scene/registry.h"

#include <algorithm>

namespace cinnabar {

void RegisterPlayer(Registry& registry) {
    registry.Add<PlayerManager>("PlayerManager");
    registry.Add<PlayerCtrl>("PlayerCtrl");
    registry.Add<PlayerAnimationCtrl>("PlayerAnimationCtrl");
    registry.Add<PlayerNormalMovementState>("PlayerNormalMovementState");
    registry.Add<PlayerDashState>("PlayerDashState");
    registry.Add<PlayerBuffEffectCtrl>("PlayerBuffEffectCtrl");
    registry.Add<PlayerShieldCtrl>("PlayerShieldCtrl");
    registry.Add<PlayerAudio>("PlayerAudio");
    registry.Add<RandomizePlayerSkin>("RandomizePlayerSkin");
    registry.Add<SkinCollectionCtrl>("SkinCollectionCtrl");
    registry.Add<GroundDetction>("GroundDetction");
    // A word passes only if it is spelled exactly as in ELEMENT_WORDS.
    registry.AddVocabulary(
        "element", [](std::string_view word, auto) { return std::ranges::count(ELEMENT_WORDS, word) > 0; });
    // Accepts only stats that have a setter, so MetalAbility, which Stat can read, is not a word
    // of this vocabulary.
    registry.AddVocabulary("stat",
                           [](std::string_view key, auto) { return PlayerManager::IsChangeable(key); });
}

}  // namespace cinnabar

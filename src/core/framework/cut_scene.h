#pragma once

#include "engine/animation/timeline.h"

namespace cinnabar {

/// When it starts, takes the player out of the player's hands and plays the cut-scene on the player's object.
/// The cut-scene belongs to the scene: one that is left before its end is cut short, and the player is let go
/// without a word.
class TimeLineCtrl : public Component {
public:
    void Start() override;
    void OnDestroy() override { CutShort(); }

private:
    void CutShort();

    Ref<PlayableDirector> playableDirector;
};

/// The cut-scene's clip: the director's object walks to x = -1, then the player is released into a
/// conversation.
class Player : public PlayableAsset {
public:
    std::unique_ptr<PlayableBehaviour> CreatePlayable(GameObject& owner) override;
};

}  // namespace cinnabar

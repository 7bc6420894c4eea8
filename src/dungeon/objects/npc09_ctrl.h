#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace cinnabar {

/// A talisman spirit shut in a box, tagged "NPC". The third hit frees it, which the record remembers.
class NPC09Ctrl : public Component {
public:
    static void Describe(Type<NPC09Ctrl>& type);
    void Start() override;

    void GetHit();

    bool canHit = false;

private:
    Asset<Sprite> box;
    int hp = 3;
};

}  // namespace cinnabar

#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

class Rigidbody;

/// A shot that flies straight at where the player was when it left.
class Skill70019_1 : public Component {
public:
    static void Describe(Type<Skill70019_1>& type);
    void OnTriggerEnter(Collider& other) override;

    void Init(Vec2 pos);

private:
    Ref<Rigidbody> rb;
    float speed = 0;
    int atk = 1;
};

}  // namespace cinnabar

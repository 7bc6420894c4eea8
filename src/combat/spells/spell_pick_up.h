#pragma once

#include "engine/scene/component.h"

namespace cinnabar {

/// Dresses a "SpellTemplate" as one talisman. Drops are told which; one that a scene lays out names it in
/// `id`.
class SpellPickUp : public Component {
public:
    static void Describe(Type<SpellPickUp>& type);
    void Start() override;
    void Offer(int spellID);

private:
    int id = 0;
};

}  // namespace cinnabar

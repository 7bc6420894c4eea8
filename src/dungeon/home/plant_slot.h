#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace cinnabar {

struct DropItems;
struct Plants;
struct Sprite;
class SpriteRenderer;

/// A plot of the garden. Its plant grows by one phase each time the plot is enabled.
class PlantSlot : public Component {
public:
    static constexpr int EMPTY = -1;

    static void Describe(Type<PlantSlot>& type);
    void OnEnable() override;
    void OnTriggerExit(Collider& other) override;

    /// False if the plot is taken, or no plant grows from that seed.
    bool PlantSeed(const DropItems& seed);
    void Watering();
    /// The plant's phase, or `EMPTY`.
    int State() const { return state; }
    /// Stops at the plant's last phase.
    void SetState(int phase);
    void ResetSlot();

private:
    Ref<SpriteRenderer> sr, plantSr;
    Asset<Sprite> dryLand, wetLand;
    const Plants* plant = nullptr;
    int state = EMPTY;
};

}  // namespace cinnabar

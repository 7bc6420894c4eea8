#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"

namespace cinnabar {

class Camera;
class RawImage;
class SpriteRenderer;

struct MiniMapIcons {
    static void Describe(Type<MiniMapIcons>& type);

    Asset<Sprite> defaultIcon, activatedIcon, playerIcon, challengeIcon, shopIcon, itemIcon, hiddenIcon,
        bossIcon;
};

/// A room's tile on the map, with the mark of its kind as the first child. The parent's name tells the kind.
/// The tile shows once its room or a neighbour has been entered.
class MiniMapBase : public Component {
public:
    static void Describe(Type<MiniMapBase>& type);
    void Awake() override;
    void LateUpdate() override;

    void SetDefaultIcon();
    void SetActivatedIcon();
    bool IsRevealed() const;
    /// Of the room, in the world.
    Rect Area() const;

private:
    void Reveal();

    Ref<SpriteRenderer> sr, hintIconSR;
    Asset<Sprite> originalIcon;
    Asset<MiniMapIcons> miniMapIcons;
};

/// A tap on the map's picture carries the player to the visited room under it, unless a fight is on.
class MiniMapCtrl : public Component, public PointerHandler {
public:
    static void Describe(Type<MiniMapCtrl>& type);
    void OnPointerClick(const Pointer& pointer) override;

private:
    Ref<Camera> miniMapCamera;
    Ref<RawImage> rawImage;
};

}  // namespace cinnabar

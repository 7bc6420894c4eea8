#pragma once

#include "core/ui/ui_base_panel.h"
#include "engine/render/texture.h"

namespace cinnabar {

class Camera;
class Image;
class RawImage;
class Text;

/// The big map. One camera films both maps: around the player while this panel is hidden, and all that is
/// known of the level while it shows.
class UIMapPanel : public UIBasePanel {
public:
    static void Describe(Type<UIMapPanel>& type);
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void SwitchMapFormat();

private:
    void Film(const Asset<Texture>& texture, float cameraSize);

    /// In pixels.
    Vec2 bigMapSize{}, smallMapSize{}, smallMapSizeMobile{};
    Ref<Camera> miniMapCamera;
    Ref<RawImage> picture;
    Ref<Text> titleText;

    Asset<Texture> bigMapTexture, targetTexture;
};

/// The small map: the camera's picture at half its size, in a border.
class UIMiniMap : public Component {
public:
    static void Describe(Type<UIMiniMap>& type);
    void ResizeMiniMap();

private:
    Ref<Image> border;
    Vec2 borderSize{};
    Ref<Camera> miniMapCamera;
    Ref<RawImage> rawImage;
};

}  // namespace cinnabar

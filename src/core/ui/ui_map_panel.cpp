/*
 * Switches one camera between two textures as the big map opens and closes, and aims it every
 * frame. Awake creates both textures and starts on the small one; SwitchMapFormat then changes
 * texture, view size and visibility together. While the panel shows, LateUpdate centres the camera
 * on the revealed rooms, otherwise on the camera rig. UIMiniMap takes whatever texture the camera
 * has as its target when ResizeMiniMap is called, so that call belongs after Awake and while the
 * big map is closed.
 */
#include "core/ui/ui_map_panel.h"

#include "core/framework/events.h"
#include "core/framework/input_manager.h"
#include "core/framework/scene_handler.h"
#include "core/framework/sound_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/level/mini_map.h"
#include "dungeon/level/room_manager.h"
#include "engine/base/log.h"
#include "engine/camera/camera_rig.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/ui/graphic.h"

namespace cinnabar {
namespace {

constexpr float SMALL_CAMERA_SIZE = 20, BIG_CAMERA_SIZE = 100;

// Keyed by scene name. A scene that is not listed leaves the title text as it was.
const std::map<std::string, std::string> TITLES{{scenes::HOME, "宗门内"},
                                                {scenes::LEVEL_1, "牛头狱道"},
                                                {scenes::LEVEL_2, "马面囚笼"},
                                                {scenes::LEVEL_3, "阎王主殿"},
                                                {scenes::TUTORIAL, "教学"}};

/// Around the revealed rooms of the level that the current room belongs to.
std::optional<Rect> KnownArea() {
    const auto room = DungeonManager::Instance()->CurrentRoomManager();
    if (!room) return {};
    std::optional<Rect> known;
    // The search starts from the root above the current room, so it takes in the tiles of the
    // other rooms under that root as well.
    for (const auto& tile : room->Owner().Root()->GetAllInChildren<MiniMapBase>()) {
        // The first revealed tile is joined with itself, so the area starts from a real tile. With
        // none revealed the result stays empty.
        if (tile->IsRevealed()) known = tile->Area().Joined(known.value_or(tile->Area()));
    }
    return known;
}

}  // namespace

void UIMapPanel::Describe(Type<UIMapPanel>& type) {
    type.Base<UIBasePanel>()
        .Field("bigMapSize", &UIMapPanel::bigMapSize)
        .Field("smallMapSize", &UIMapPanel::smallMapSize)
        .Field("smallMapSizeMobile", &UIMapPanel::smallMapSizeMobile)
        .Field("miniMapCamera", &UIMapPanel::miniMapCamera)
        .Field("picture", &UIMapPanel::picture)
        .Field("titleText", &UIMapPanel::titleText)
        .Method("SwitchMapFormat", &UIMapPanel::SwitchMapFormat);
}

void UIMapPanel::Awake() {
    // The picture keeps this texture for good; it is filmed only while the panel is open.
    picture->texture = bigMapTexture = Texture::Target(bigMapSize);
    targetTexture = Texture::Target(Host().handheld ? smallMapSizeMobile : smallMapSize);
    Film(targetTexture, SMALL_CAMERA_SIZE);
}

void UIMapPanel::Start() {
    InputManager::Instance()->UIMap->performed.Add(this, [this] {
        PlaySound(sounds::UI_CLICK);
        SwitchMapFormat();
    });
    // A map left open would cover the next scene as it comes in.
    events::LoadingScene.Listen(this, [this] {
        // The check matters because the call is a toggle: without it, loading a scene would open a
        // closed map.
        if (IsVisible()) SwitchMapFormat();
    });
}

void UIMapPanel::LateUpdate() {
    // Empty in two cases, a hidden panel and a level with nothing revealed yet; both fall back to
    // the rig's position.
    const auto known = IsVisible() ? KnownArea() : std::nullopt;
    miniMapCamera->Owner().SetPosition(known ? known->Centre() : CameraRig::Instance()->Position());
}

void UIMapPanel::SwitchMapFormat() {
    Log::Info("Switch");
    if (IsVisible()) {
        // Also before a room is current: the small view follows the camera until then, at its own size.
        Film(targetTexture, SMALL_CAMERA_SIZE);
        return Hide();
    }
    // The size goes from 20 to 100, so the big map takes in five times the length along each axis
    // that the small view would at the same aspect.
    Film(bigMapTexture, BIG_CAMERA_SIZE);
    Show();
    if (const auto title = TITLES.find(Scenes::Get().Active()); title != TITLES.end())
        titleText->text = title->second;
}

void UIMapPanel::Film(const Asset<Texture>& texture, float cameraSize) {
    miniMapCamera->target = texture;
    miniMapCamera->size = cameraSize;
}

void UIMiniMap::Describe(Type<UIMiniMap>& type) {
    type.Field("border", &UIMiniMap::border)
        .Field("borderSize", &UIMiniMap::borderSize)
        .Field("miniMapCamera", &UIMiniMap::miniMapCamera)
        .Field("rawImage", &UIMiniMap::rawImage)
        .Method("ResizeMiniMap", &UIMiniMap::ResizeMiniMap);
}

void UIMiniMap::ResizeMiniMap() {
    rawImage->texture = miniMapCamera->target;
    const auto hangFromCorner = [](const Graphic& graphic, Vec2 size) {
        const auto box = graphic.Require<RectTransform>();
        box->SetSize(size);
        // The offset is minus half of the graphic's own size, so picture and border each need
        // their own call.
        box->SetAnchoredPosition(size * -0.5f);
    };
    // A 400x300 texture gives a 200x150 picture at (-100, -75). With a `borderSize` of (2, 2) the
    // border becomes 208x158 at (-104, -79).
    const Vec2 size = rawImage->texture->Size() * 0.5f;
    hangFromCorner(*rawImage, size);
    hangFromCorner(*border, size + borderSize * 4.f);
}

}  // namespace cinnabar

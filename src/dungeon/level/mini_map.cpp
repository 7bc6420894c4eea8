/*
 * Draws each room's tile on the mini map and lets the player travel by clicking it. A tile takes
 * its mark from the room's name, and switches between a resting look and an active one in which
 * the mark follows the player. Activating a room also reveals its neighbours. A click is carried
 * from the picture on the screen into the world that the map's camera films, and the room found
 * there is asked to fetch the player.
 */
#include "dungeon/level/mini_map.h"

#include "core/framework/utilities.h"
#include "core/player/player_manager.h"
#include "dungeon/level/dungeon_manager.h"
#include "dungeon/level/room_manager.h"
#include "engine/level/doorway.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "engine/scene/type.h"
#include "engine/ui/graphic.h"

namespace cinnabar {
namespace {

/// Marks are interface icons, and must be legible from as far as the big map's camera.
constexpr float KIND_MARK_SCALE = 14, PLAYER_MARK_SCALE = 9;

// The first word in this order wins, so a name with both "Item" and "Hidden" gets the item icon.
// Case matters, and a name with none of the words gets no icon.
Asset<Sprite> IconFor(std::string_view roomName, const MiniMapIcons& icons) {
    for (const auto& [word, icon] : {std::pair{"Challenge", icons.challengeIcon},
                                     {"Shop", icons.shopIcon},
                                     {"Item", icons.itemIcon},
                                     {"Hidden", icons.hiddenIcon},
                                     {"Boss", icons.bossIcon}}) {
        if (roomName.find(word) != roomName.npos) return icon;
    }
    return nullptr;
}

}  // namespace

void MiniMapIcons::Describe(Type<MiniMapIcons>& type) {
    type.Field("defaultIcon", &MiniMapIcons::defaultIcon)
        .Field("activatedIcon", &MiniMapIcons::activatedIcon)
        .Field("playerIcon", &MiniMapIcons::playerIcon)
        .Field("challengeIcon", &MiniMapIcons::challengeIcon)
        .Field("shopIcon", &MiniMapIcons::shopIcon)
        .Field("itemIcon", &MiniMapIcons::itemIcon)
        .Field("hiddenIcon", &MiniMapIcons::hiddenIcon)
        .Field("bossIcon", &MiniMapIcons::bossIcon);
}

void MiniMapBase::Describe(Type<MiniMapBase>& type) {
    type.Method("SetDefaultIcon", &MiniMapBase::SetDefaultIcon)
        .Method("SetActivatedIcon", &MiniMapBase::SetActivatedIcon);
}

void MiniMapBase::Awake() {
    sr = Require<SpriteRenderer>();
    hintIconSR = Owner().Child(0)->Require<SpriteRenderer>();
    miniMapIcons = DungeonManager::Instance()->miniMapIcons;
    originalIcon = IconFor(Owner().Parent()->Name(), *miniMapIcons);
    sr->sprite = miniMapIcons->defaultIcon;
    // Centres the icon on the room and stretches it to cover it: a 40x20 room with a 2x2 sprite
    // gets position (20, 10) and scale (20, 10). The sprite must be set before, since its size is
    // read here.
    Owner().SetLocalPose({Area().Size() * 0.5f, 0, Area().Size() / sr->SpriteSize()});
    SetDefaultIcon();
}

void MiniMapBase::LateUpdate() {
    const auto hero = PlayerManager::Instance();
    // Clamped, so the mark stops at the room's edge when the player is beyond it.
    if (hero->playerActor) hintIconSR->Owner().SetPosition(Area().Clamped(hero->PlayerPosition()));
}

void MiniMapBase::SetDefaultIcon() {
    sr->sprite = miniMapIcons->defaultIcon;
    hintIconSR->sprite = originalIcon;
    // Dividing by the tile's own scale cancels its stretch: at (20, 10) the mark gets (0.7, 1.4),
    // which comes out as 14 both ways. The pose also brings the mark back to the centre after it
    // followed the player.
    hintIconSR->Owner().SetLocalPose({{}, 0, KIND_MARK_SCALE / Owner().LocalScale()});
    // Only the player's mark moves.
    SetEnabled(false);
}

void MiniMapBase::SetActivatedIcon() {
    sr->sprite = miniMapIcons->activatedIcon;
    sr->color = Color::White();
    hintIconSR->sprite = miniMapIcons->playerIcon;
    hintIconSR->Owner().SetLocalScale(PLAYER_MARK_SCALE / Owner().LocalScale());
    SetEnabled(true);
    Reveal();
    for (const auto& doorway : Owner().Parent()->GetAllInChildren<Doorway>()) {
        // A neighbour becomes visible but keeps its own icons. A doorway may lead nowhere.
        if (doorway->leadsTo) doorway->leadsTo->GetInChildren<MiniMapBase>()->Reveal();
    }
}

bool MiniMapBase::IsRevealed() const {
    return sr->Enabled();
}

Rect MiniMapBase::Area() const {
    const auto tiles = Owner().GetInParents<Tiles>();
    // Counts one unit per tile, from the map's position up and to the right.
    return Rect{{}, Vec2(tiles->map->Width(), tiles->map->Height())}.Shifted(tiles->Position());
}

void MiniMapBase::Reveal() {
    sr->SetEnabled(true);
    hintIconSR->SetEnabled(true);
}

void MiniMapCtrl::Describe(Type<MiniMapCtrl>& type) {
    type.Field("miniMapCamera", &MiniMapCtrl::miniMapCamera).Field("rawImage", &MiniMapCtrl::rawImage);
}

void MiniMapCtrl::OnPointerClick(const Pointer& pointer) {
    const auto current = DungeonManager::Instance()->CurrentRoomManager();
    if (!current) return;
    // No travelling while the current room's doors are shut.
    if (!current->AreDoorsOpen()) return;
    const Rect picture = rawImage->Require<RectTransform>()->ScreenBox(), filmed = miniMapCamera->Visible();
    // Takes the click as a fraction of the picture and applies it to the filmed area: halfway
    // across the picture is halfway across the area, whatever their sizes.
    const Vec2 point = filmed.min + (pointer.position - picture.min) / picture.Size() * filmed.Size();
    const auto found = Physics::OverlapPoint(point, LayerMask::Of(Utilities::LAYER_ROOM_MANAGER));
    if (found.empty()) return;
    if (const auto room = found.front()->Owner().GetInParents<RoomManager>())
        room->TeleportPlayerToThisRoom();
}

}  // namespace cinnabar

/*
 * Draws sprite sheets, rooms and random player skins into PNG files and returns their paths.
 * WriteGallery first brings the driver to the training scene, because rooms are built inside the
 * running stage and skins are taken from its player. Sprite sheets and skins share ContactSheet,
 * which needs no scene; a room is set up far off and seen through a camera of its own.
 */
#include "playtest/gallery.h"

#include "core/framework/game_handler.h"
#include "core/framework/scene_handler.h"
#include "core/player/player_manager.h"
#include "core/player/skin.h"
#include "dungeon/level/markers.h"
#include "dungeon/monsters/monster_spawner.h"
#include "engine/render/graphics.h"
#include "engine/render/text_layout.h"
#include "engine/render/tile_map.h"
#include "engine/scene/template.h"

#include <algorithm>
#include <filesystem>

namespace cinnabar {
namespace {

constexpr Color PAGE = Color::FromHex(0x2b2740);
constexpr float NAME_WIDTH = 170;
constexpr float TIME_TO_APPEAR = 0.5f;
/// Far from whatever the scene holds.
const Vec2 STUDIO{5000, 0};

/// A row for each clip, with its name.
Bitmap ContactSheet(const Named<std::vector<Asset<Sprite>>>& clips) {
    // The first frame of the first clip sets the cell size for the whole sheet, so neither may be
    // missing. A frame of another size is stretched to fit.
    const Vec2 frame = clips.front().second.front()->area.Size();
    // Frames up to 128 pixels wide are drawn four times as large, wider ones twice: 32 becomes
    // 128, and 192 becomes 384.
    const Vec2 cell = frame * (frame.x > 128 ? 2.f : 4.f);
    std::size_t columns = 1;
    for (const auto& [name, frames] : clips) columns = std::max(columns, frames.size());

    // As wide as the longest clip needs: three clips of at most six frames, in cells of 64 by 64,
    // give 170 + 384 = 554 by 192 pixels.
    Painter painter(Vec2(NAME_WIDTH + columns * cell.x, clips.size() * cell.y));
    painter.Clear(PAGE);
    // y counts upwards, so the corner starts at the top edge and each row steps down by a cell
    // before it draws.
    Vec2 corner{NAME_WIDTH, painter.TargetSize().y};
    for (const auto& [name, frames] : clips) {
        corner = {NAME_WIDTH, corner.y - cell.y};
        TextLayout(name, {.fontSize = 20}, {{0, corner.y}, {NAME_WIDTH, corner.y + cell.y}})
            .Draw(painter, {}, Color::White());
        for (const auto& sprite : frames) {
            painter.Draw(*sprite->texture, sprite->area, {corner, corner + cell}, {});
            corner.x += cell.x;
        }
    }
    return painter.Capture();
}

Bitmap RoomPicture(Driver& driver, const std::string& key) {
    // Remembers the stage's root objects, so that the clean-up below can tell what the room has
    // added.
    const auto before = Stage().Children();
    const auto room = Instantiate(key, {STUDIO});
    // Done before any frame is stepped with the room in place.
    for (const auto& start : room->GetAllInChildren<StartPoint>()) Destroy(start);
    for (const auto& spawner : room->GetAllInChildren<MonsterSpawner>()) spawner->MonsterAppear();
    if (const auto mask = room->Find("RoomManager/RoomMask")) mask->SetActive(false);
    if (const auto rewards = room->Find("Rewards")) rewards->SetActive(true);
    const auto grid = room->GetInChildren<Tiles>()->map;
    // In tiles. A map of 20 by 12 puts the camera at (10, 6) within the room, with a size of 6,
    // half the height it shows.
    const Vec2 size(grid->Width(), grid->Height());
    const auto camera = GameObject::Create("Camera", room)->Add<Camera>();
    camera->Owner().SetLocalPosition(size * 0.5f);
    camera->size = size.y / 2;
    camera->layers = GameHandler::Instance()->mainCamera->layers;
    camera->background = PAGE;
    camera->target = Texture::Target(size * (2 * PIXELS_PER_UNIT));
    // Gives the monsters time to appear; the camera is set up by then, but nothing is captured
    // until the wait is over.
    driver.Wait(TIME_TO_APPEAR);

    Painter painter(Host().screenSize);
    Graphics::Get().Draw(painter);
    // Draw has filled the camera's own texture as well, and Capture is to read that one rather
    // than the screen.
    painter.SetTarget(camera->target.get());
    // Chests and shots are root objects of their own.
    for (const auto& object : Stage().Children()) {
        if (std::ranges::count(before, object) == 0) Destroy(object);
    }
    return painter.Capture();
}

Bitmap SkinLineUp(Driver& driver) {
    Named<std::vector<Asset<Sprite>>> rows{{"1-10", {}}, {"11-20", {}}};
    for (auto& [name, skins] : rows) {
        while (skins.size() < 10) {
            PlayerManager::Instance()->Require<RandomizePlayerSkin>()->RandomizeSkin();
            // Lets the new skin take effect before its pixels are read.
            driver.Frames(2);
            // Each entry is a copy of the sprite. Setting the texture on the shared asset would
            // show the last skin in all the cells and change the asset itself.
            skins.push_back(std::make_shared<Sprite>(*Assets::Get<Sprite>("player/skin/disciple[idle]")));
            skins.back()->texture = Texture::From(GameHandler::Instance()->currentSkin->Pixels());
        }
    }
    return ContactSheet(rows);
}

}  // namespace

std::vector<std::string> WriteGallery(Driver& driver, const std::string& folder) {
    std::vector<std::string> files;
    const auto write = [&](const std::string& name, const Bitmap& picture) {
        const std::filesystem::path file = folder + "/" + name + ".png";
        // Keys may contain slashes, so "sprites/player/skin/disciple" needs its folders made
        // first.
        std::filesystem::create_directories(file.parent_path());
        picture.Save(files.emplace_back(file));
    };
    driver.Scene(scenes::TRAINING);
    for (const Document& document : GameContent().Documents()) {
        if (document.kind == "SpriteSheet")
            write("sprites/" + document.key, ContactSheet(Assets::Get<SpriteSheet>(document.key)->clips));
    }
    for (const std::string& key : Assets::FindByLabels({"Room"}))
        write("rooms/" + key, RoomPicture(driver, key));
    write("skins", SkinLineUp(driver));
    return files;
}

}  // namespace cinnabar

/*
 * Paints a random skin for the player and shows skins that were saved. RandomizeSkin picks the
 * drawings and starts loading them; CombineAllParts waits until they are there, lays them over one
 * another and paints the result into the shared texture. SkinCollectionCtrl goes the other way: it
 * turns stored JSON back into a picture, accepting only the size that RandomizePlayerSkin reports,
 * and puts one frame of it on the screen.
 */
#include "core/player/skin.h"

#include "core/framework/extensions.h"
#include "core/framework/game_handler.h"
#include "core/player/player_manager.h"
#include "engine/base/log.h"
#include "engine/scene/type.h"
#include "engine/storage/base64.h"
#include "engine/storage/json.h"

namespace cinnabar {
namespace {

/// Bottom first.
const std::array<std::string, 6> LAYERS{"Body", "Hairs", "Clothes", "Pants", "Suits", "Faces"};
constexpr int SUITS_IN_100 = 10;
constexpr float FRAME_SIZE = 32, STANDING_FRAME_FROM_BOTTOM = 64;

// A suit replaces Clothes and Pants: with it the layers are Body, Hairs, Suits and Faces, without
// it all but Suits.
bool IsWorn(const std::string& layer, bool isSuit) {
    return isSuit ? layer != "Clothes" && layer != "Pants" : layer != "Suits";
}

}  // namespace

void RandomizePlayerSkin::Describe(Type<RandomizePlayerSkin>& type) {
    type.Field("emptyTexture2D", &RandomizePlayerSkin::emptyTexture2D);
}

PictureSize RandomizePlayerSkin::SkinSize() const {
    if (!emptyTexture2D) throw ContentError("expected a texture to paint the skin on");
    return {static_cast<int>(emptyTexture2D->Size().x), static_cast<int>(emptyTexture2D->Size().y)};
}

void RandomizePlayerSkin::RandomizeSkin() {
    const std::string sex = Random().Below(2) == 1 ? "Male" : "Female";
    const bool isSuit = Random().Below(100) < SUITS_IN_100;
    // Each call has its own map, shared by its callbacks and its routine, so drawings still
    // loading for an earlier call cannot end up in this skin.
    const auto skinParts = std::make_shared<Parts>();
    for (const std::string& layer : LAYERS) {
        Assets::Load<SpriteSheet>(
            PickRandom(Assets::FindByLabels({sex, layer})), *this,
            [skinParts, layer](const auto& sheet) { (*skinParts)[layer] = sheet->texture; });
    }
    StopAllRoutines();
    StartRoutine(CombineAllParts(skinParts, isSuit));
}

Routine RandomizePlayerSkin::CombineAllParts(std::shared_ptr<Parts> skinParts, bool isSuit) {
    // All six layers are loaded, even those not worn, so the wait ends the same way with or
    // without a suit.
    co_await Until([&skinParts] { return skinParts->size() == LAYERS.size(); });
    const PictureSize size = SkinSize();
    Bitmap skin(size.width, size.height);
    for (const std::string& layer : LAYERS) {
        if (!IsWorn(layer, isSuit)) continue;
        const Texture& part = *skinParts->at(layer);
        // The pixels are paired by position below, which needs equal sizes.
        if (part.Size() != emptyTexture2D->Size())
            throw ContentError("expected " + part.name + " to be as large as the skin");
        // A pixel with any opacity replaces the one under it outright; nothing is blended.
        std::ranges::transform(part.Pixels().pixels, skin.pixels, skin.pixels.begin(),
                               [](Pixel top, Pixel under) { return top.a > 0 ? top : under; });
    }
    // Written before the next line moves the pixels away.
    SaveStore::WriteFile(emptyTexture2D->name + ".png", skin.ToPng());
    emptyTexture2D->SetPixels(std::move(skin));
    GameHandler::Instance()->currentSkin = emptyTexture2D;
    PlayerManager::Instance()->skinLoaded = true;
}

void SkinCollectionCtrl::Describe(Type<SkinCollectionCtrl>& type) {
    type.Field("skin", &SkinCollectionCtrl::skin).Field("hand", &SkinCollectionCtrl::hand);
}

void SkinCollectionCtrl::Show(const std::string& entry) {
    const auto texture = SaveStore::Get().KeyExists("PersonSkin") ? LoadTextureFromJson(entry) : nullptr;
    if (!texture) return;
    // In a texture 128 high this gives 128 - 64 - 32 = 32, so the frame spans 32 to 64.
    const float top = texture->Size().y - STANDING_FRAME_FROM_BOTTOM - FRAME_SIZE;
    skin->sprite = std::make_shared<Sprite>(
        Sprite{texture, {{0, top}, {FRAME_SIZE, top + FRAME_SIZE}}, {FRAME_SIZE / 2, 0}});
    skin->Owner().SetActive(true);
    hand->Owner().SetActive(true);
}

Bitmap SkinCollectionCtrl::ReadSkin(const std::string& json) {
    const std::string png = FromBase64(Json::parse(json).at("base64Texture").get<std::string>());
    const PictureSize made = PlayerManager::Instance()->Require<RandomizePlayerSkin>()->SkinSize();
    if (const PictureSize size = Bitmap::PngSize(png); size != made) {
        throw std::runtime_error(fmt::format("a picture of {} x {} pixels, where a skin is {} x {}",
                                             size.width, size.height, made.width, made.height));
    }
    return Bitmap::FromPng(png, made);
}

Asset<Texture> SkinCollectionCtrl::LoadTextureFromJson(const std::string& json) try {
    return Texture::From(ReadSkin(json));
} catch (const std::exception& error) {
    Log::Warning("a saved skin is damaged: {}", error.what());
    return nullptr;
}

}  // namespace cinnabar

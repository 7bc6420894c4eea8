#pragma once

#include "engine/render/sprite_renderer.h"

namespace cinnabar {

/// Dresses each run's disciple: a sex, and one drawing for each layer, laid over one another.
class RandomizePlayerSkin : public Component {
public:
    static void Describe(Type<RandomizePlayerSkin>& type);
    /// The skin is ready some frames later.
    void RandomizeSkin();
    /// The size of every skin it makes.
    PictureSize SkinSize() const;

private:
    using Parts = std::map<std::string, Asset<Texture>>;
    Routine CombineAllParts(std::shared_ptr<Parts> skinParts, bool isSuit);

    /// The player's sprites are cut from this, so it is painted in place.
    Asset<Texture> emptyTexture2D;
};

/// Shows the skin of a winning run, standing.
class SkinCollectionCtrl : public Component {
public:
    static void Describe(Type<SkinCollectionCtrl>& type);
    /// `entry` is one of the stored skins; a damaged one shows nothing.
    void Show(const std::string& entry);
    /// Null, with a warning, when `json` holds no skin that `ReadSkin` accepts.
    static Asset<Texture> LoadTextureFromJson(const std::string& json);
    /// The picture in a stored skin. Throws what is wrong when it is damaged or is not of the size that the
    /// game makes, which is known from the PNG's header before anything is decoded.
    static Bitmap ReadSkin(const std::string& json);

private:
    Ref<SpriteRenderer> skin, hand;
};

}  // namespace cinnabar

#pragma once

#include "engine/render/sprite_renderer.h"

namespace cinnabar {

/// Dresses each run's disciple: a sex, and one drawing for each layer, laid over one another.
class RandomizePlayerSkin : public Component {
public:
    static void Describe(Type<RandomizePlayerSkin>& type);
    /// The skin is ready some frames later.
    void RandomizeSkin();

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
    static Asset<Texture> LoadTextureFromJson(const std::string& json);

private:
    Ref<SpriteRenderer> skin, hand;
};

}  // namespace cinnabar

/*
 * Makes textures from a file, from pixels or as a target. Open only notes the path; the file is
 * read by the first call of Pixels, or of Size, which needs the pixels unless the texture is a
 * target.
 */
#include "engine/render/texture.h"

#include <filesystem>
#include <utility>

namespace cinnabar {

Asset<Texture> Texture::Open(std::string_view file) {
    const auto texture = std::make_shared<Texture>();
    texture->unreadPath = Assets::PathOf(file);
    texture->name = std::filesystem::path(file).stem();
    return texture;
}

Asset<Texture> Texture::From(Bitmap pixels, bool smooth) {
    const auto texture = std::make_shared<Texture>();
    texture->pixels = std::move(pixels);
    texture->smooth = smooth;
    return texture;
}

Asset<Texture> Texture::Target(Vec2 size) {
    const auto texture = std::make_shared<Texture>();
    texture->targetSize = size;
    return texture;
}

const Bitmap& Texture::Pixels() const {
    if (!unreadPath.empty()) {
        const std::string path = std::move(unreadPath);
        // Cleared before loading, so the file is tried once even if Load throws.
        unreadPath.clear();
        pixels = Bitmap::Load(path);
    }
    return pixels;
}

void Texture::SetPixels(Bitmap newPixels) {
    // Otherwise a later call of Pixels would read the file over the new pixels.
    unreadPath.clear();
    pixels = std::move(newPixels);
    ++version;
}

Vec2 Texture::Size() const {
    return IsTarget() ? targetSize : Vec2(Pixels().width, Pixels().height);
}

}  // namespace cinnabar

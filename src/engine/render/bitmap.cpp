#include "engine/render/bitmap.h"

#include "engine/render/sdl_surface.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>

namespace cinnabar {

Surface Adopt(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

Surface SurfaceOver(const Bitmap& bitmap) {
    return Adopt(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                    bitmap.height, 32, bitmap.width * sizeof(Pixel),
                                                    SDL_PIXELFORMAT_RGBA32));
}

Bitmap ToBitmap(const Surface& surface) {
    const Surface rgba = Adopt(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&bitmap.At(0, y), static_cast<char*>(rgba->pixels) + y * rgba->pitch,
                    rgba->w * sizeof(Pixel));
    }
    return bitmap;
}

Bitmap Bitmap::FromPng(std::string_view bytes) {
    return ToBitmap(
        Adopt(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG")));
}

Bitmap Bitmap::Load(const std::string& path) {
    SDL_Surface* picture = IMG_Load(path.c_str());
    if (!picture) throw std::runtime_error(path + ": expected a picture: " + SDL_GetError());
    return ToBitmap(Adopt(picture));
}

std::string Bitmap::ToPng() const {
    // Even pixels that do not compress at all fit in this.
    std::string bytes(pixels.size() * 2 * sizeof(Pixel) + 1024, '\0');
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> stream(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (IMG_SavePNG_RW(SurfaceOver(*this).get(), stream.get(), 0) != 0)
        throw std::runtime_error(SDL_GetError());
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

void Bitmap::Save(const std::string& path) const {
    const std::string bytes = ToPng();
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace cinnabar

/*
 * Converts between bitmaps and picture files through SDL, using surfaces that free themselves.
 * Loading turns any decoded picture into RGBA rows; saving lends the pixels to SDL and encodes
 * them in memory before a file is opened. Failures are thrown as runtime errors.
 */
#include "engine/render/bitmap.h"

#include "engine/render/sdl_surface.h"

#include <SDL_image.h>

#include <fmt/core.h>

#include <cstdint>
#include <cstring>
#include <fstream>

namespace cinnabar {

Surface Adopt(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

// The surface borrows the pixels without copying them, so the bitmap must outlive it.
Surface SurfaceOver(const Bitmap& bitmap) {
    return Adopt(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                    bitmap.height, 32, bitmap.width * sizeof(Pixel),
                                                    SDL_PIXELFORMAT_RGBA32));
}

Bitmap ToBitmap(const Surface& surface) {
    const Surface rgba = Adopt(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap(rgba->w, rgba->h);
    // Copied row by row, because SDL may pad its rows beyond the width.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&bitmap.At(0, y), static_cast<char*>(rgba->pixels) + y * rgba->pitch,
                    rgba->w * sizeof(Pixel));
    }
    return bitmap;
}

PictureSize Bitmap::PngSize(std::string_view bytes) {
    // The signature, then the first chunk, which must be the header: its length, "IHDR", width and height.
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the zero bytes, at which a plain C string would end.
    constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
    // The prefix is 8 + 4 + 4 = 16 bytes, so the width is at 16, the height at 20, and at least 24
    // bytes are needed.
    constexpr std::size_t WIDTH_AT = SIGNATURE.size(), HEIGHT_AT = WIDTH_AT + 4;
    if (bytes.size() < HEIGHT_AT + 4 || !bytes.starts_with(SIGNATURE))
        throw std::runtime_error("expected a PNG");
    const auto bigEndian = [bytes](std::size_t at) {
        std::uint32_t number = 0;
        // The cast prevents sign extension of bytes above 127. Bytes 0, 0, 1, 44 give 256 + 44 =
        // 300.
        for (std::size_t i = at; i < at + 4; ++i) number = number << 8 | static_cast<std::uint8_t>(bytes[i]);
        return number;
    };
    const std::uint32_t width = bigEndian(WIDTH_AT), height = bigEndian(HEIGHT_AT);
    // The format allows up to 2^31 - 1 each way.
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX)
        throw std::runtime_error(fmt::format("a PNG cannot be {} x {} pixels", width, height));
    return {static_cast<int>(width), static_cast<int>(height)};
}

Bitmap Bitmap::FromPng(std::string_view bytes, PictureSize largest) {
    // The size is checked from the header alone, before memory is spent on decoding.
    const PictureSize size = PngSize(bytes);
    if (size.width > largest.width || size.height > largest.height) {
        throw std::runtime_error(fmt::format("a picture of {} x {} pixels, larger than the {} x {} allowed",
                                             size.width, size.height, largest.width, largest.height));
    }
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
    // The 0 leaves the stream open, since its position is still needed to learn the length of the
    // PNG.
    if (IMG_SavePNG_RW(SurfaceOver(*this).get(), stream.get(), 0) != 0)
        throw std::runtime_error(SDL_GetError());
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

void Bitmap::Save(const std::string& path) const {
    const std::string bytes = ToPng();
    // Flushing before the test lets a failed write show, which could otherwise surface only on
    // closing.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace cinnabar

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cinnabar {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture's width and height in pixels.
struct PictureSize {
    int width = 0;
    int height = 0;

    bool operator==(const PictureSize&) const = default;
};

/// A picture in memory, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    /// The size that a PNG's header claims, read without decoding anything; throws when the bytes are no PNG.
    static PictureSize PngSize(std::string_view bytes);
    /// Throws, before decoding, when the picture is wider or taller than `largest`: a header may claim any
    /// size.
    static Bitmap FromPng(std::string_view bytes, PictureSize largest);
    /// These three throw when the bytes are no PNG, or the file cannot be read or written.
    static Bitmap Load(const std::string& path);
    std::string ToPng() const;
    void Save(const std::string& path) const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace cinnabar

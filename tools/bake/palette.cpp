/*
 * Reads ramps of colours from text and snaps any colour to the nearest of them. Construction fails
 * unless there is at least one ramp and none is empty, and the lookups rely on that.
 */
#include "bake/palette.h"

#include "engine/base/value.h"

#include <algorithm>
#include <climits>
#include <sstream>

namespace cinnabar::bake {

Palette::Palette(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line, name; std::getline(lines, line);) {
        std::istringstream words(line);
        words >> name >> std::hex;
        auto& ramp = ramps.emplace_back();
        // For example, 2b2740 becomes 43, 39 and 64.
        for (unsigned rgb; words >> rgb;)
            ramp.push_back({std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255});
        // Only a line read to its end sets eof, so a word that is no hex number fails. Each line
        // adds one ramp, which makes their count the line number.
        if (ramp.empty() || !words.eof())
            Origin::In("palette.txt", ramps.size()).Fail("expected a name and colours as rrggbb");
    }
    if (ramps.empty()) Origin::In("palette.txt").Fail("expected at least one ramp");
}

Pixel Palette::Snapped(Pixel pixel, int steps) const {
    Pixel best;
    int least = INT_MAX;
    for (const auto& ramp : ramps) {
        const int last = static_cast<int>(ramp.size()) - 1;
        for (int i = 0; i <= last; ++i) {
            const int r = ramp[i].r - pixel.r, g = ramp[i].g - pixel.g, b = ramp[i].b - pixel.b;
            if (const int distance = r * r + g * g + b * b; distance < least) {
                least = distance;
                // Steps past either end of the ramp stay on its last colour.
                best = ramp[std::clamp(i + steps, 0, last)];
            }
        }
    }
    best.a = pixel.a;
    return best;
}

}  // namespace cinnabar::bake

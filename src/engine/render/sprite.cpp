/*
 * Resolves sprite keys to frames, and cuts a sheet's clips out of a grid of equal cells. Open
 * loads the sheet named before the bracket and lets Find choose the frame. It may take the first
 * clip unasked because ReadFrom refuses a sheet without clips.
 */
#include "engine/render/sprite.h"

#include <fmt/core.h>

#include <charconv>

namespace cinnabar {

Asset<Sprite> Sprite::Open(std::string_view key) {
    // For "hero[run_2]" the sheet is "hero" and the name "run_2". Without brackets this is npos,
    // with which substr keeps the whole key.
    const std::size_t bracket = key.ends_with(']') ? key.find('[') : key.npos;
    const auto sheet = Assets::Get<SpriteSheet>(key.substr(0, bracket));
    const auto frames = sheet->Find(bracket == key.npos ? sheet->clips.front().first
                                                        : key.substr(bracket + 1, key.size() - bracket - 2));
    if (frames.empty()) throw ContentError(fmt::format("there is no sprite '{}'", key));
    // Holding a sprite holds its sheet, so that the same key goes on giving the same sprite.
    return {sheet, frames.front().get()};
}

void SpriteSheet::ReadFrom(const Value& value, const ReadContext&) {
    value.AllowOnly({"image", "frame", "pivot", "columns", "clips", "border", "smooth"});
    texture = Assets::From<Texture>(value["image"]);
    if (const Value* smooth = value.Find("smooth")) texture->smooth = smooth->AsBool();

    // Serves as the pattern for the frames: they share its texture, pivot and border, and differ
    // only in `area`.
    Sprite sprite{texture, {}, value["pivot"].AsVec2()};
    if (const Value* border = value.Find("border")) {
        if (border->AsList().size() != sprite.border.size()) border->Expected("[left, top, right, bottom]");
        for (std::size_t i = 0; i < sprite.border.size(); ++i)
            sprite.border[i] = border->AsList()[i].AsFloat();
    }
    const Vec2 frame = value["frame"].AsVec2();
    const int columns = value["columns"].AsInt();
    if (columns < 1 || value["clips"].AsMap().empty())
        value.Fail("expected at least one column and one clip");
    for (const auto& [name, cells] : value["clips"].AsMap()) {
        auto& frames = clips.emplace_back(name, 0).second;
        const glm::ivec2 firstAndCount = cells.AsVec2();
        for (int cell = firstAndCount.x; cell < firstAndCount.x + firstAndCount.y; ++cell) {
            // Cells count row by row from the top left. With 4 columns and frames of 16 by 24,
            // cell 6 is column 2 of row 1, so its area starts at (32, 24).
            sprite.area = Rect{{}, frame}.Shifted(Vec2(cell % columns, cell / columns) * frame);
            frames.push_back(std::make_shared<Sprite>(sprite));
        }
    }
}

std::span<const Asset<Sprite>> SpriteSheet::Find(std::string_view name) const {
    for (const auto& [clip, frames] : clips) {
        if (clip == name) return frames;
    }
    // Reached only when no clip has the whole name, so a clip that is itself called "run_2" wins
    // over frame 2 of "run".
    const std::size_t underscore = name.rfind('_');
    if (underscore == name.npos) return {};
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(name.data() + underscore + 1, name.data() + name.size(), index);
    const auto frames = Find(name.substr(0, underscore));
    if (error != std::errc{}) return {};
    // The digits must reach the end of the name, or "run_2b" would pass for "run_2".
    if (end != name.data() + name.size()) return {};
    if (index >= frames.size()) return {};
    return frames.subspan(index, 1);
}

}  // namespace cinnabar

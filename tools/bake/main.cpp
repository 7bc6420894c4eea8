/*
 * Puts the bakery on the command line: bakes a content folder into a baked one, writes enlarged
 * previews if asked, and prints the errors. Previews cover every source looked at, also those that
 * had not changed. One failed source is enough for exit code 1, though the others are still baked.
 */
#include "bake/bakery.h"
#include "engine/render/painter.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

namespace {

using namespace cinnabar;

/// Writes a sheet enlarged on ink, for looking at.
void Preview(const bake::fs::path& sheet, const bake::fs::path& preview) {
    const auto texture = Texture::From(Bitmap::Load(sheet));
    const Rect whole{{}, texture->Size()};
    // A sheet 400 pixels wide becomes 1600, one of 408 becomes 1224.
    const float scale = whole.max.x > 400 ? 3 : 4;
    Painter painter(whole.max * scale);
    painter.Clear(Color::FromHex(0x2b2740));
    painter.Draw(*texture, whole, whole, {.scale = Vec2(scale)});
    bake::WriteFile(preview, painter.Capture().ToPng());
}

}  // namespace

// The try around the whole body also catches what BakeFolder throws itself, such as a ledger that
// cannot be written.
int main(int argc, char** argv) try {
    CLI::App app("Bakes drawings into sprite sheets, and tunes and recipes into sounds.");
    std::string content, baked, only, preview;
    app.add_option("content", content)->required()->check(CLI::ExistingDirectory);
    app.add_option("baked", baked)->required();
    app.add_option("--only", only, "Only the sources whose path contains this");
    app.add_option("--preview", preview, "Also write the sheets, enlarged, into this folder");
    CLI11_PARSE(app, argc, argv);

    const bake::Report report = bake::BakeFolder(content, baked, only);
    for (const std::string& file : report.outputs) {
        if (!preview.empty() && file.ends_with(".png")) Preview(baked + "/" + file, preview + "/" + file);
    }
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}

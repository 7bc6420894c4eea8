/*
 * Turns a drawing or a painted picture, with its pose file, into a sprite sheet and a YAML
 * document that describes it. The constructor reads the poses, opens the drawing and settles clips
 * and cells, in that order, since each step needs the ones before. Write then paints frame by
 * frame: each part is rendered under its pose, snapped to the palette and laid on the figure,
 * which is outlined last. A painted picture takes the place of all this painting.
 */
#include "bake/sheet.h"

#include "bake/poses.h"
#include "engine/scene/type.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace cinnabar::bake {
namespace {

constexpr int CELLS_PER_ROW = 8;
// Ends the climb through parents, so a part that is its own ancestor does not recurse for ever.
constexpr int DEEPEST_PARENT = 16;

using Svg = std::unique_ptr<RsvgHandle, decltype([](RsvgHandle* svg) { g_object_unref(svg); })>;

/// Null when the text is no drawing.
Svg OpenSvg(const std::string& text) {
    return Svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr));
}

// Outside the bitmap nothing is solid, so callers may ask about neighbours at the edges.
bool IsSolid(const Bitmap& bitmap, int x, int y) {
    return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height && bitmap.At(x, y).a >= 128;
}

template <class Visit>
void ForEachPixel(Bitmap& bitmap, Visit visit) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) visit(x, y, bitmap.At(x, y));
    }
}

// Colours here are not multiplied by their opacity. An opaque 200 laid at opacity 0.5 over an
// opaque 100 gives 150, still opaque. The early return also keeps the division from meeting zero.
Pixel Over(Pixel top, float opacity, Pixel under) {
    const float cover = top.a / 255.f * opacity, rest = under.a / 255.f * (1 - cover);
    if (cover <= 0) return under;
    const auto mix = [&](int a, int b) {
        return std::uint8_t(std::lround((a * cover + b * rest) / (cover + rest)));
    };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b),
            std::uint8_t(std::lround((cover + rest) * 255))};
}

/// Clears the figure under the mask, and adds the mask to `masked`.
void CutOut(Bitmap& figure, const Bitmap& mask, Bitmap& masked) {
    // Cuts only what has been laid on so far; parts that come later cover the hole. Outline reads
    // `masked` to leave the cut without a line.
    ForEachPixel(figure, [&](int x, int y, Pixel& pixel) {
        if (!IsSolid(mask, x, y)) return;
        pixel = {};
        masked.At(x, y) = mask.At(x, y);
    });
}

class SheetBaker {
public:
    SheetBaker(const Source& source, const Palette& palette) : source(source), palette(palette) {
        // Read before the drawing is opened, because OpenDrawing looks at `snap` and changes other
        // settings.
        if (const fs::path file = source.Poses(); !file.empty()) {
            for (const Value& document : ParseYaml(ReadFile(source.content / file), file))
                Read(document, poses, {});
        }
        const fs::path painted = source.Path().replace_extension(".png");
        if (fs::exists(painted)) picture = Bitmap::Load(painted);
        drawingSize = {picture.width, picture.height};
        if (source.name.extension() == ".svg") OpenDrawing();
        // Without a `size`, the whole drawing or picture is one frame.
        frameSize = poses.size.value_or(drawingSize);
        if (frameSize.x < 1 || frameSize.y < 1) Origin::In(source.name).Fail("expected a width and a height");
        pivot = poses.pivot.value_or(drawingSize * 0.5f);

        // The clips must be final before LayOut counts their cells. A source without any gets one
        // clip of a single unposed frame.
        if (poses.cells) ClipsFromGroups();
        if (poses.clips.empty()) poses.clips.emplace_back("still", 1);
        LayOut();
    }

    Outputs Write() {
        // Pixels are there already if a painted picture was loaded; it is written as it is.
        if (picture.pixels.empty()) Paint();
        const fs::path image = fs::path(source.name).replace_extension(".png");
        const fs::path document = fs::path(source.name).replace_extension(".yaml");
        WriteFile(source.baked / image, picture.ToPng());
        WriteFile(source.baked / document, Description(image.filename()));
        return {image, document};
    }

private:
    // Takes attributes and groups from the XML, while librsvg opens the same text for rendering.
    // Only named groups directly below the root become parts, and their order is the order of
    // painting, back to front.
    void OpenDrawing() {
        const std::string text = ReadFile(source.Path());
        pugi::xml_document xml;
        if (const auto parsed = xml.load_string(text.c_str()); !parsed) {
            // Turns the parser's byte offset into a line: the newlines before it, plus one.
            const auto end = text.begin() + std::min<std::size_t>(parsed.offset, text.size());
            Origin::In(source.name, 1 + std::count(text.begin(), end, '\n')).Fail(parsed.description());
        }
        pugi::xml_node root = xml.child("svg");
        drawingSize = {root.attribute("width").as_float(), root.attribute("height").as_float()};
        smooth = !poses.snap && text.find("crispEdges") == text.npos;
        for (const pugi::xml_node group : root.children("g")) {
            if (group.attribute("id")) groups.emplace_back(group.attribute("id").value());
        }
        // Comes after the pose file was read, so a flat drawing overrules what that says.
        if (root.attribute("data-flat").as_bool()) poses.shade = poses.outline = false;
        std::istringstream labels(root.attribute("data-labels").value());
        for (std::string label; labels >> label;) poses.labels.push_back(label);

        svg = OpenSvg(text);
        if (text.find(" opacity=") != text.npos) {
            // Render nests this element in another drawing, where it would otherwise clip whatever
            // a pose moves past its edges.
            root.append_attribute("overflow") = "visible";
            std::ostringstream element;
            root.print(element);
            translucentDrawing = element.str();
        }
        if (!svg) Origin::In(source.name).Fail("expected an SVG drawing");
        // A drawing without parts is one part.
        if (groups.empty()) groups.emplace_back();
    }

    // Groups numbered in sequence form one clip, any other group a clip of its own. `walk_0`,
    // `walk_1`, `idle` give `walk` with two frames and `idle` with one. A gap breaks the sequence:
    // `walk_3` right after `walk_1` starts a clip named `walk_3`.
    void ClipsFromGroups() {
        for (const std::string& group : groups) {
            const std::string stem = group.substr(0, group.rfind('_'));
            const bool goesOn =
                !poses.clips.empty() &&
                group == fmt::format("{}_{}", poses.clips.back().first, poses.clips.back().second.size());
            if (!goesOn) poses.clips.emplace_back(group == stem + "_0" ? stem : group, 0);
            poses.clips.back().second.emplace_back().only = std::vector{group};
        }
    }

    // Normally each clip has a row of its own, as wide as the longest: clips of 4 and 2 frames
    // start at cells 0 and 4 and take up 8. With `cells` the frames are packed without gaps.
    void LayOut() {
        for (const auto& [name, frames] : poses.clips) columns = std::max<int>(columns, frames.size());
        if (poses.cells) columns = std::min<int>(groups.size(), CELLS_PER_ROW);
        for (const auto& [name, frames] : poses.clips) {
            firstCells.push_back(cellCount);
            cellCount += poses.cells ? frames.size() : columns;
        }
    }

    void Paint() {
        // Rows are rounded up: 11 cells in 8 columns need 2.
        picture = Bitmap(columns * frameSize.x, (cellCount + columns - 1) / columns * frameSize.y);
        for (std::size_t clip = 0; clip < poses.clips.size(); ++clip) {
            int cell = firstCells[clip];
            for (const Frame& frame : poses.clips[clip].second) {
                const glm::ivec2 corner = glm::ivec2(cell % columns, cell / columns) * frameSize;
                Bitmap painted = PaintFrame(frame);
                ForEachPixel(painted, [&](int x, int y, Pixel pixel) {
                    picture.At(corner.x + x, corner.y + y) = pixel;
                });
                ++cell;
            }
        }
    }

    Bitmap PaintFrame(const Frame& frame) const {
        // Checked here because the drawing's groups are needed. A name that only the pose file
        // lists is allowed too, so a part without a shape can serve as a parent.
        for (const auto& [part, pose] : frame.poses) {
            const bool isListed =
                std::ranges::count(poses.parts, part, &std::pair<std::string, Part>::first) > 0;
            if (part != "all" && !isListed && std::ranges::count(groups, part) == 0)
                frame.written[part].Fail("unknown part '" + part + "'");
        }
        Bitmap figure(frameSize.x, frameSize.y), masked = figure;
        for (const std::string& part : groups) {
            // A frame's `only` overrules `hidden`, and `show` in the part's pose overrules both.
            const bool shown =
                frame.only ? std::ranges::count(*frame.only, part) > 0 : !poses.Of(part).hidden;
            if (!frame.Of(part).show.value_or(shown)) continue;
            if (poses.Of(part).mask) {
                CutOut(figure, PaintPart(part, frame), masked);
            } else {
                LayOn(figure, PaintPart(part, frame), frame.Of(part).opacity);
            }
        }
        // Drawn after all parts, so that it runs round the whole figure, and before the fading,
        // which could push pixels below what counts as solid.
        if (poses.outline) Outline(figure, masked);
        const float opacity = frame.Of("all").opacity;
        ForEachPixel(figure, [&](int, int, Pixel& pixel) { pixel.a *= Clamp01(opacity); });
        return figure;
    }

    // Cairo draws straight into the layer's pixels. They are read only after pen and surface are
    // destroyed, when all drawing has reached them.
    Bitmap PaintPart(const std::string& part, const Frame& frame) const {
        Bitmap layer(frameSize.x, frameSize.y);
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(layer.pixels.data()), CAIRO_FORMAT_ARGB32, layer.width,
            layer.height, layer.width * sizeof(Pixel));
        cairo_t* pen = cairo_create(surface);
        cairo_translate(pen, poses.offset.x, poses.offset.y);
        Place(pen, part, frame, 0);
        Render(pen, part);
        cairo_destroy(pen);
        cairo_surface_destroy(surface);

        ForEachPixel(layer, [&](int, int, Pixel& pixel) {
            // Nothing to convert, and the division below needs an opacity above zero.
            if (pixel.a == 0) return;
            // Cairo keeps blue first, and every colour multiplied by its opacity.
            const auto plain = [&](int channel) { return std::uint8_t(channel * 255 / pixel.a); };
            // Half covered pure red arrives as 0, 0, 128, 128 and leaves as 255, 0, 0, 128.
            pixel = {plain(pixel.b), plain(pixel.g), plain(pixel.r), pixel.a};
            // Snapped pixels are either opaque or gone, which keeps edges hard.
            if (poses.snap)
                pixel = pixel.a < 128 ? Pixel{} : palette.Snapped({pixel.r, pixel.g, pixel.b, 255});
        });
        return layer;
    }

    void Render(cairo_t* pen, const std::string& part) const {
        const auto render = [&](const Svg& drawing, Vec2 size) {
            const RsvgRectangle viewport{0, 0, size.x, size.y};
            rsvg_handle_render_layer(drawing.get(), pen, part.empty() ? nullptr : ("#" + part).c_str(),
                                     &viewport, nullptr);
        };
        if (translucentDrawing.empty()) return render(svg, drawingSize);

        // The library blends such shapes in a buffer that it sizes wrongly under a turned or mirrored pen,
        // so here the pose goes into the drawing instead.
        cairo_matrix_t pose;
        cairo_get_matrix(pen, &pose);
        // The pose now travels in the markup; left on the pen, it would apply twice.
        cairo_identity_matrix(pen);
        render(OpenSvg(fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)svg"
                                   R"svg(<g transform="matrix({} {} {} {} {} {})">{}</g></svg>)svg",
                                   frameSize.x, frameSize.y, pose.xx, pose.yx, pose.xy, pose.yy, pose.x0,
                                   pose.y0, translucentDrawing)),
               frameSize);
    }

    /// Applies the poses of the whole figure, of the part's parents and of the part, in that order.
    void Place(cairo_t* pen, const std::string& part, const Frame& frame, int depth) const {
        const Part settings = poses.Of(part);
        if (part != "all" && depth < DEEPEST_PARENT)
            Place(pen, settings.parent.empty() ? "all" : settings.parent, frame, depth + 1);
        const PartPose pose = frame.Of(part);
        const Vec2 centre = settings.pivot.value_or(pivot);
        cairo_translate(pen, centre.x + pose.shift.x, centre.y + pose.shift.y);
        cairo_rotate(pen, ToRadians(pose.turn));
        cairo_scale(pen, pose.scale.x, pose.scale.y);
        cairo_translate(pen, -centre.x, -centre.y);
    }

    // Shades as if lit from above. A part's pixels with nothing solid over them go one step
    // lighter, others at its right or lower edge one step darker. Just below the part, the figure
    // behind it darkens by a step, like a narrow shadow.
    void LayOn(Bitmap& figure, const Bitmap& part, float opacity) const {
        ForEachPixel(figure, [&](int x, int y, Pixel& under) {
            Pixel top = part.At(x, y);
            if (poses.shade && IsSolid(part, x, y)) {
                if (!IsSolid(part, x, y - 1)) {
                    top = palette.Snapped(top, 1);
                } else if (!IsSolid(part, x + 1, y) || !IsSolid(part, x, y + 1)) {
                    top = palette.Snapped(top, -1);
                }
            } else if (poses.shade && under.a > 0 && IsSolid(part, x, y - 1)) {
                under = palette.Snapped(under, -1);
            }
            under = Over(top, opacity, under);
        });
    }

    void Outline(Bitmap& figure, const Bitmap& masked) const {
        // Neighbours are looked up in a copy, or each new outline pixel would count as solid and
        // the line would spread. Diagonal neighbours do not count.
        const Bitmap bare = figure;
        ForEachPixel(figure, [&](int x, int y, Pixel& pixel) {
            const bool touches = IsSolid(bare, x - 1, y) || IsSolid(bare, x + 1, y) ||
                                 IsSolid(bare, x, y - 1) || IsSolid(bare, x, y + 1);
            if (touches && pixel.a == 0 && !IsSolid(masked, x, y)) pixel = palette.Darkest();
        });
    }

    std::string Description(const std::string& image) const {
        // The drawing was moved by the offset when painted, so its pivot lies that much further
        // into the frame.
        const Vec2 origin = pivot + poses.offset;
        std::string text =
            fmt::format("asset: SpriteSheet\nimage: ./{}\nframe: [{}, {}]\npivot: [{}, {}]\ncolumns: {}\n",
                        image, frameSize.x, frameSize.y, origin.x, origin.y, columns);
        if (smooth) text += "smooth: true\n";
        if (!poses.border.empty()) text += fmt::format("border: [{}]\n", fmt::join(poses.border, ", "));
        if (!poses.key.empty()) text += fmt::format("key: \"{}\"\n", poses.key);
        if (!poses.labels.empty()) text += fmt::format("labels: [{}]\n", fmt::join(poses.labels, ", "));
        text += "clips:\n";
        for (std::size_t i = 0; i < poses.clips.size(); ++i) {
            // Each clip is written as its first cell and its number of frames, as in `[4, 2]`.
            text += fmt::format("  \"{}\": [{}, {}]\n", poses.clips[i].first, firstCells[i],
                                poses.clips[i].second.size());
        }
        return text;
    }

    // Held by reference, so both must outlive the baker; BakeSheet uses it within one call.
    const Source& source;
    const Palette& palette;
    Poses poses;
    Svg svg;
    /// The <svg> element, if anything in it has an `opacity`.
    std::string translucentDrawing;
    std::vector<std::string> groups;
    Vec2 drawingSize, pivot;
    glm::ivec2 frameSize;
    bool smooth = false;
    int columns = 1, cellCount = 0;
    // One for each clip, in the order of `poses.clips`.
    std::vector<int> firstCells;
    Bitmap picture;
};

}  // namespace

Outputs BakeSheet(const Source& source, const Palette& palette) {
    return SheetBaker(source, palette).Write();
}

}  // namespace cinnabar::bake

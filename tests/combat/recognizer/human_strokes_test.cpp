#include "combat/recognizer/pattern_search.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/base/random.h"
#include "engine/scene/template.h"
#include "support/game_test.h"
#include "support/table_rows.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <optional>

namespace cinnabar {
namespace {

/// A figure as people mean to draw it: its corners in the order most of them draw it, y up, one unit wide.
struct Figure {
    std::string name;
    /// The talisman whose pattern stands for every one of this shape and trigger type.
    int spell;
    std::vector<Vec2> corners;
    /// Height over width, as people draw it: the median, and the spread of its logarithm.
    float aspect = 1;
    float aspectSpread = 0.2f;
};

/// The drawn triangle's median is 0.75, and its tenth percentile 0.58: exp(-1.28 * 0.2) of it.
const Figure FIGURES[] = {
    {">", 30001, {{0, 1}, {1, 0.5f}, {0, 0}}},
    {"Z", 30007, {{0, 1}, {1, 1}, {0, 0}, {1, 0}}},
    {"Λ", 30011, {{0, 0}, {0.5f, 1}, {1, 0}}},
    {"M", 30017, {{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, 1}, {1, 0}}},
    {"<", 30021, {{1, 1}, {0, 0.5f}, {1, 0}}},
    {"N", 30027, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
    {"triangle", 30031, {{0.5f, 1}, {0, 0}, {1, 0}, {0.5f, 1}}, 0.75f},
    {"hourglass", 30037, {{0, 1}, {1, 0}, {0, 0}, {1, 1}}, 1.12f, 0.15f},
};
constexpr std::size_t TRIANGLE = 6;
constexpr std::size_t HOURGLASS = 7;
constexpr std::size_t SLOTS = 4;

/// How a hand moves at one speed: a frame's travel in pixels, and how far it strays, in shares of the size.
struct Speed {
    const char* name;
    float pixelsPerFrame;
    float cornerJitter;
    float rounding;
    float tremble;
    float slant;
};
constexpr Speed SPEEDS[] = {
    {"slow", 7, 0.035f, 0.03f, 0.01f, 4},
    {"steady", 18, 0.05f, 0.06f, 0.006f, 6},
    {"fast", 40, 0.08f, 0.12f, 0.004f, 9},
};

float Normal(RandomSource& random) {
    const float u = random.Range(1e-6f, 1);
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * PI * random.Range(0, 1));
}

/// Turns the corners that a hand aims at into the points that the screen reports: corners missed and cut,
/// the line wavering and trembling, slanted, of any size, sampled once a frame.
class Hand {
public:
    Hand(const Speed& speed, RandomSource& random) : speed(speed), random(random) {}

    GestureLine Draw(std::vector<Vec2> corners) {
        for (Vec2& corner : corners)
            corner += random.Direction() * (std::abs(Normal(random)) * speed.cornerJitter);
        const std::vector<Vec2> path = Wavering(Rounded(corners));
        const float size = random.Range(100, 380);
        const Pose pose{
            {random.Range(300, 1500), random.Range(200, 800)}, Normal(random) * speed.slant, {size, size}};
        GestureLine drawn;
        const float step = speed.pixelsPerFrame / size;
        float travelled = random.Range(0, step);
        drawn.points.push_back(pose.ToWorld(path.front()));
        for (std::size_t i = 1; i < path.size(); ++i) {
            const float length = Distance(path[i - 1], path[i]);
            for (; travelled < length; travelled += step * random.Range(0.7f, 1.3f)) {
                const Vec2 tremor{Normal(random) * speed.tremble, Normal(random) * speed.tremble};
                drawn.points.push_back(pose.ToWorld(Lerp(path[i - 1], path[i], travelled / length) + tremor));
            }
            travelled -= length;
        }
        drawn.points.push_back(pose.ToWorld(path.back()));
        return drawn;
    }

private:
    /// A hand in a hurry cuts every corner along a curve.
    std::vector<Vec2> Rounded(const std::vector<Vec2>& corners) {
        std::vector<Vec2> path{corners.front()};
        for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
            const Vec2 before = corners[i - 1], corner = corners[i], after = corners[i + 1];
            const float cut = std::min({speed.rounding * random.Range(0.5f, 1.5f),
                                        0.45f * Distance(before, corner), 0.45f * Distance(corner, after)});
            const Vec2 in = corner + Normalized(before - corner) * cut;
            const Vec2 out = corner + Normalized(after - corner) * cut;
            constexpr int STEPS = 8;
            for (int step = 0; step <= STEPS; ++step) {
                const float t = static_cast<float>(step) / STEPS;
                path.push_back(Lerp(Lerp(in, corner, t), Lerp(corner, out, t), t));
            }
        }
        path.push_back(corners.back());
        return path;
    }

    /// A slow sway across the line, a wave or two over its whole length.
    std::vector<Vec2> Wavering(std::vector<Vec2> path) {
        float total = 0;
        for (std::size_t i = 1; i < path.size(); ++i) total += Distance(path[i - 1], path[i]);
        const float amplitude = random.Range(0, 0.02f), waves = random.Range(0.5f, 2.5f),
                    phase = random.Range(0, 6);
        std::vector<Vec2> swayed{path.front()};
        float travelled = 0;
        for (std::size_t i = 1; i < path.size(); ++i) {
            travelled += Distance(path[i - 1], path[i]);
            const Vec2 across = Rotated(Normalized(path[i] - path[i - 1]), 90);
            swayed.push_back(path[i] +
                             across * (amplitude * std::sin(phase + 2 * PI * waves * travelled / total)));
        }
        return swayed;
    }

    const Speed& speed;
    RandomSource& random;
};

/// One unit wide and `aspect` high, as a figure is drawn.
std::vector<Vec2> Stretched(std::vector<Vec2> corners, float aspect) {
    for (Vec2& corner : corners) corner.y *= aspect;
    return corners;
}

/// How a person sets about a figure: mostly the usual way, now and then backwards; a triangle often from a
/// corner of its base, an hourglass often from inside its first corner. Says whether the triangle was begun
/// at a corner of its base.
std::vector<Vec2> Approach(std::size_t figure, RandomSource& random, bool& fromTheBase) {
    std::vector<Vec2> corners = FIGURES[figure].corners;
    fromTheBase = false;
    if (figure == TRIANGLE) {
        corners.pop_back();
        fromTheBase = random.Chance(0.15f);
        if (fromTheBase) std::ranges::rotate(corners, corners.begin() + random.Between(1, 2));
        if (random.Chance(fromTheBase ? 0.5f : 0.2f))
            std::ranges::reverse(corners.begin() + 1, corners.end());
        // Where the pen lifts: short of the start, or a little past it.
        corners.push_back(Lerp(corners.back(), corners.front(), random.Range(0.9f, 1.08f)));
        return corners;
    }
    if (figure == HOURGLASS && random.Chance(0.4f))
        corners.front() = Lerp(corners[0], corners[1], random.Range(0.08f, 0.25f));
    if (random.Chance(0.1f)) std::ranges::reverse(corners);
    return corners;
}

/// What a hand draws by chance: the kinds of scribble that must cast nothing.
struct Scribble {
    const char* name;
    std::vector<Vec2> (*corners)(RandomSource& random);
};

std::vector<Vec2> Arc(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees) {
    std::vector<Vec2> points;
    constexpr int STEPS = 40;
    for (int step = 0; step <= STEPS; ++step) {
        const Vec2 along = DirectionOf(fromDegrees + (toDegrees - fromDegrees) * step / STEPS);
        points.push_back(centre + along * radii);
    }
    return points;
}

std::vector<Vec2> Mirrored(std::vector<Vec2> points, RandomSource& random) {
    if (random.Chance(0.5f)) {
        for (Vec2& point : points) point.x = -point.x;
    }
    if (random.Chance(0.2f)) std::ranges::reverse(points);
    return points;
}

/// A brace's half, from its tip to its point: a curl, a straight, and the curl into the point.
std::vector<Vec2> HalfBrace(float side) {
    std::vector<Vec2> points = Arc({0.3f, 0.75f * side}, {0.25f, 0.25f}, 90 * side, 180 * side);
    for (const Vec2& point : Arc({-0.2f, 0.25f * side}, {0.25f, 0.25f}, 0, -90 * side))
        points.push_back(point);
    return points;
}

const Scribble SCRIBBLES[] = {
    // Begun at the top, mostly counter-clockwise, as a triangle is.
    {"circle",
     [](RandomSource& random) {
         const float start = 90 + Normal(random) * 25,
                     turn = random.Range(330, 390) * (random.Chance(0.8f) ? 1 : -1);
         return Arc({}, {1, random.Range(0.8f, 1.25f)}, start, start + turn);
     }},
    {"bracket",
     [](RandomSource& random) {
         if (random.Chance(0.5f)) return Mirrored(Arc({}, {random.Range(0.2f, 0.4f), 1}, 115, 245), random);
         const float arm = random.Range(0.25f, 0.5f);
         return Mirrored({{arm, 1}, {0, 1}, {0, -1}, {arm, -1}}, random);
     }},
    {"question mark",
     [](RandomSource& random) {
         std::vector<Vec2> points = Arc({0, 0.55f}, {random.Range(0.35f, 0.5f), 0.35f}, 160, -90);
         points.push_back({0, random.Range(-0.3f, -0.45f)});
         return points;
     }},
    {"brace",
     [](RandomSource& random) {
         std::vector<Vec2> points = HalfBrace(1);
         std::vector<Vec2> lower = HalfBrace(-1);
         points.insert(points.end(), lower.rbegin(), lower.rend());
         return Mirrored(points, random);
     }},
};

constexpr int STROKES_PER_SPEED = 400;
constexpr int SCRIBBLES_PER_SPEED = 100;

/// What became of the strokes of one kind.
struct Tally {
    int asItself = 0;
    int asAnother = 0;
    int tries = 0;

    void Add(bool accepted, bool itself) {
        ++tries;
        asItself += accepted && itself;
        asAnother += accepted && !itself;
    }
    float ItselfShare() const {
        return static_cast<float>(asItself) / static_cast<float>(std::max(tries, 1));
    }
    float AnotherShare() const {
        return static_cast<float>(asAnother) / static_cast<float>(std::max(tries, 1));
    }
};

/// The talismans of the table against strokes drawn as people draw them, in every loadout of one pattern per
/// trigger type, at the drawing area's own score to accept.
class HumanStrokes : public GameTest {
protected:
    HumanStrokes() {
        for (const Figure& figure : FIGURES)
            patterns.push_back(Assets::Get<GesturePattern>(FindRow<Spells>(figure.spell)->pattern));
        scoreToAccept =
            Assets::Get<Template>("ui/spells/draw-area")->body["SpellDetector"]["scoreToAccept"].AsFloat();
        for (int choice = 0; choice < 1 << SLOTS; ++choice) {
            std::array<std::size_t, SLOTS> loadout{};
            for (std::size_t slot = 0; slot < SLOTS; ++slot)
                loadout[slot] = 2 * slot + ((choice >> slot) & 1);
            loadouts.push_back(loadout);
        }
    }

    /// Which figure of the loadout was accepted, if any.
    std::optional<std::size_t> Cast(const GestureLine& stroke,
                                    const std::array<std::size_t, SLOTS>& loadout) const {
        PatternSearch search;
        for (const std::size_t figure : loadout) search.patterns.push_back(patterns[figure]);
        const RecognitionResult result = search.Recognize({{stroke}}, true);
        if (!result.Reaches(scoreToAccept)) return {};
        return loadout[std::ranges::find(search.patterns, result.gesture) - search.patterns.begin()];
    }

    std::vector<std::shared_ptr<const GesturePattern>> patterns;
    std::vector<std::array<std::size_t, SLOTS>> loadouts;
    float scoreToAccept = 0;
};

TEST_F(HumanStrokes, EveryTalismanOfTheTableIsOneOfTheFigures) {
    const auto sameAs = [](const GestureData& a, const GestureData& b) {
        return std::ranges::equal(a.lines, b.lines, [](const GestureLine& x, const GestureLine& y) {
            return x.closedLine == y.closedLine && x.points == y.points;
        });
    };
    for (const auto& cells : TableRows("Spells")) {
        const Spells& row = *FindRow<Spells>(std::atoi(cells.at("ID").c_str()));
        const auto pattern = Assets::Get<GesturePattern>(row.pattern);
        const bool figured = std::ranges::any_of(FIGURES, [&](const Figure& figure) {
            const Spells& shown = *FindRow<Spells>(figure.spell);
            const auto model = Assets::Get<GesturePattern>(shown.pattern);
            return shown.triggerType == row.triggerType && sameAs(pattern->gesture, model->gesture) &&
                   pattern->useLinesOrder == model->useLinesOrder &&
                   pattern->useLinesDirections == model->useLinesDirections;
        });
        EXPECT_TRUE(figured) << row.ID << " has a pattern that none of the figures here is drawn against";
    }
}

TEST_F(HumanStrokes, AreCastAsThemselvesAndScribblesSeldom) {
    RandomSource random(18);
    std::vector<Tally> figures(std::size(FIGURES));
    Tally fromTheBase;
    std::map<std::pair<std::size_t, std::size_t>, int> mistaken;
    std::vector<std::array<Tally, std::size(SPEEDS)>> bySpeed(std::size(FIGURES));
    for (std::size_t figure = 0; figure < std::size(FIGURES); ++figure) {
        for (std::size_t speed = 0; speed < std::size(SPEEDS); ++speed) {
            Hand hand(SPEEDS[speed], random);
            for (int i = 0; i < STROKES_PER_SPEED; ++i) {
                bool begunAtTheBase = false;
                const float aspect =
                    FIGURES[figure].aspect * std::exp(FIGURES[figure].aspectSpread * Normal(random));
                const GestureLine stroke =
                    hand.Draw(Stretched(Approach(figure, random, begunAtTheBase), aspect));
                for (const auto& loadout : loadouts) {
                    if (std::ranges::count(loadout, figure) == 0) continue;
                    const std::optional<std::size_t> cast = Cast(stroke, loadout);
                    figures[figure].Add(cast.has_value(), cast == figure);
                    bySpeed[figure][speed].Add(cast.has_value(), cast == figure);
                    if (begunAtTheBase) fromTheBase.Add(cast.has_value(), cast == figure);
                    if (cast && cast != figure) ++mistaken[{figure, *cast}];
                }
            }
        }
    }

    // A scribble cast as any talisman is cast as another.
    std::vector<Tally> byLoadout(loadouts.size());
    std::vector<Tally> byScribble(std::size(SCRIBBLES));
    Tally scribbles;
    for (std::size_t kind = 0; kind < std::size(SCRIBBLES); ++kind) {
        for (const Speed& speed : SPEEDS) {
            Hand hand(speed, random);
            for (int i = 0; i < SCRIBBLES_PER_SPEED; ++i) {
                const GestureLine stroke = hand.Draw(SCRIBBLES[kind].corners(random));
                for (std::size_t l = 0; l < loadouts.size(); ++l) {
                    const bool cast = Cast(stroke, loadouts[l]).has_value();
                    byLoadout[l].Add(cast, false);
                    byScribble[kind].Add(cast, false);
                    scribbles.Add(cast, false);
                }
            }
        }
    }

    std::cout << "Accepted at " << scoreToAccept << ", as itself / as another:\n";
    for (std::size_t figure = 0; figure < std::size(FIGURES); ++figure) {
        std::cout << fmt::format("  {:10} {:6.1f} % / {:4.1f} %  ", FIGURES[figure].name,
                                 100 * figures[figure].ItselfShare(), 100 * figures[figure].AnotherShare());
        for (std::size_t speed = 0; speed < std::size(SPEEDS); ++speed)
            std::cout << fmt::format("  {} {:5.1f} %", SPEEDS[speed].name,
                                     100 * bySpeed[figure][speed].ItselfShare());
        std::cout << "\n";
    }
    std::cout << fmt::format("  triangles begun at a corner of the base {:.1f} % / {:.1f} %\n",
                             100 * fromTheBase.ItselfShare(), 100 * fromTheBase.AnotherShare());
    for (const auto& [drawnAndCast, count] : mistaken)
        std::cout << fmt::format("  {} cast as {}: {} times\n", FIGURES[drawnAndCast.first].name,
                                 FIGURES[drawnAndCast.second].name, count);
    const auto worst = std::ranges::max_element(byLoadout, {}, &Tally::AnotherShare);
    std::string worstNames;
    for (const std::size_t figure : loadouts[worst - byLoadout.begin()])
        worstNames += FIGURES[figure].name + " ";
    std::cout << fmt::format("Scribbles cast {:.2f} % over all loadouts, {:.2f} % with {}\n",
                             100 * scribbles.AnotherShare(), 100 * worst->AnotherShare(), worstNames);
    for (std::size_t kind = 0; kind < std::size(SCRIBBLES); ++kind)
        std::cout << fmt::format("  {:14} {:5.2f} %\n", SCRIBBLES[kind].name,
                                 100 * byScribble[kind].AnotherShare());

    for (std::size_t figure = 0; figure < std::size(FIGURES); ++figure) {
        EXPECT_GE(figures[figure].ItselfShare(), 0.97f) << FIGURES[figure].name;
        EXPECT_EQ(figures[figure].asAnother, 0) << FIGURES[figure].name;
    }
    EXPECT_GE(fromTheBase.ItselfShare(), 0.97f);
    EXPECT_LE(scribbles.AnotherShare(), 0.02f);
    EXPECT_LE(worst->AnotherShare(), 0.04f);
}

}  // namespace
}  // namespace cinnabar

/*
 * Feeds polylines to PatternSearch and checks the score and the gesture that come back. The shapes
 * stand in pairs, so an index halved gives the trigger type and its remainder the rarity; Loadout
 * gathers one shape of each type, while ScoreOf sets a drawing against a single pattern to read
 * its exact score. Clean shapes are tested directly, and ByHand distorts them with a seeded random
 * source, so a failure can be repeated. The last test leaves this pure computation and searches
 * from a component's snapshot on another thread.
 */
#include "combat/recognizer/recognizer.h"

#include "engine/base/random.h"
#include "support/world_test.h"

#include <algorithm>
#include <future>

namespace cinnabar {
namespace {

constexpr float SCORE_TO_ACCEPT = 0.76f;

/// Two for each trigger type, of which the player owns one.
const std::pair<std::string, GestureLine> SHAPES[] = {
    {">", {{{0, 1}, {1, 0.5}, {0, 0}}}},
    {"Z", {{{0, 1}, {1, 1}, {0, 0}, {1, 0}}}},
    {"^", {{{0, 0}, {0.5, 1}, {1, 0}}}},
    {"M", {{{0, 0}, {0.25, 1}, {0.5, 0}, {0.75, 1}, {1, 0}}}},
    {"<", {{{1, 1}, {0, 0.5}, {1, 0}}}},
    {"N", {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}}},
    {"triangle", {{{0.5, 1}, {0, 0}, {1, 0}, {0.5, 1}}}},
    {"hourglass", {{{0, 1}, {1, 0}, {0, 0}, {1, 1}}}},
};
const GestureLine ACROSS{{{0, 0.5}, {1, 0.5}}};
const GestureLine DOWN{{{0.5, 1}, {0.5, 0}}};

// Sets only the id and the lines, leaving the order and direction flags at their defaults. The
// pattern stays mutable behind its pointer, so a test can switch a flag on between two scorings.
std::shared_ptr<GesturePattern> Pattern(std::string id, std::vector<GestureLine> lines) {
    const auto pattern = std::make_shared<GesturePattern>();
    pattern->id = std::move(id);
    pattern->gesture.lines = std::move(lines);
    return pattern;
}

/// The plain (0) or the rare (1) shape of every trigger type.
PatternSearch Loadout(int rarity) {
    PatternSearch search;
    // Every second shape, starting at the rarity: 0 takes >, ^, < and the triangle, 1 takes Z, M,
    // N and the hourglass.
    for (int i = rarity; i < 8; i += 2)
        search.patterns.push_back(Pattern(SHAPES[i].first, {SHAPES[i].second}));
    return search;
}

Score ScoreOf(std::vector<GestureLine> drawn, std::shared_ptr<GesturePattern> pattern,
              bool normalizeScale = true) {
    // With one pattern to choose from, the best score is that pattern's own, and it is returned
    // whether or not it would be accepted.
    return PatternSearch{{pattern}}.Recognize({std::move(drawn)}, normalizeScale).score;
}

GestureLine Reversed(GestureLine line) {
    std::ranges::reverse(line.points);
    return line;
}

/// The shape as a finger draws it, in pixels: corners missed, slanted, shaky, of any size, in either
/// direction.
GestureLine ByHand(GestureLine shape, RandomSource& random) {
    // The corners move in the shape's own units, before the pose scales them, so a small drawing
    // is as inaccurate in proportion as a large one.
    for (Vec2& corner : shape.points) corner += random.Direction() * random.Range(0, 0.08f);
    const Pose pose{
        {400, 300}, random.Range(-12, 12), random.Range(20, 300) * Vec2(random.Range(0.8f, 1.2f), 1)};
    GestureLine drawn;
    for (std::size_t i = 1; i < shape.points.size(); ++i) {
        // Each leg starts exactly at its corner and takes 9 to 34 points. The share stays below 1,
        // so a corner is not doubled where two legs meet, and the stroke stops a little short of
        // its last corner.
        for (float share = 0; share < 1; share += random.Range(0.03f, 0.12f)) {
            const Vec2 tremor = random.Direction() * random.Range(0, 0.025f);
            drawn.points.push_back(pose.ToWorld(Lerp(shape.points[i - 1], shape.points[i], share) + tremor));
        }
    }
    return random.Chance(0.5f) ? Reversed(drawn) : drawn;
}

// The remainder of i picks the loadout that contains shape i: N, at 5, is looked for among the
// rare ones. The id is checked as well as the score, since a neighbour could win with a passing
// score.
TEST(Recognition, ShapesDrawnByHandAreAccepted) {
    RandomSource random(1);
    for (int i = 0; i < 8; ++i) {
        for (int attempt = 0; attempt < 50; ++attempt) {
            const RecognitionResult result =
                Loadout(i % 2).Recognize({{ByHand(SHAPES[i].second, random)}}, true);
            ASSERT_TRUE(result.Reaches(SCORE_TO_ACCEPT))
                << SHAPES[i].first << ": " << result.score.Similarity();
            ASSERT_EQ(result.gesture->id, SHAPES[i].first);
        }
    }
}

TEST(Recognition, ShapesOfDifferentTriggerTypesStayApart) {
    for (int a = 0; a < 8; ++a) {
        for (int b = 0; b < 8; ++b) {
            // The player owns one shape of each pair, so > and Z (0 and 1) never compete and may
            // resemble each other. All other pairs are scored both ways round, and 0.65 leaves a
            // margin of 0.11 below acceptance.
            if (a / 2 == b / 2) continue;
            EXPECT_LE(ScoreOf({SHAPES[a].second}, Pattern("", {SHAPES[b].second})).Similarity(), 0.65f)
                << SHAPES[a].first << " against " << SHAPES[b].first;
        }
    }
}

TEST(Recognition, ScribblesMostlyFail) {
    RandomSource random(2);
    int accepted = 0;
    for (int i = 0; i < 400; ++i) {
        GestureLine scribble;
        // The number of corners is drawn once, in the loop's first clause. The points are
        // independent of each other, so the line jumps about the unit square.
        for (int corners = random.Between(6, 14); corners > 0; --corners)
            scribble.points.emplace_back(random.Range(0, 1), random.Range(0, 1));
        accepted += Loadout(i % 2).Recognize({{scribble}}, true).Reaches(SCORE_TO_ACCEPT);
    }
    // Fewer than 20 of 400 keeps chance acceptance under 5 %.
    EXPECT_LT(accepted, 20);
}

TEST(Recognition, DistancesMatchFiguresWorkedByHand) {
    // Point i lies |i - 50| hundredths of the diagonal from its twin, and heads a quarter turn away.
    const Score crossed = ScoreOf({ACROSS}, Pattern("", {DOWN}));
    // The offsets add up to 2 * (1 + ... + 50) = 2550 hundredths, which is 25.5 for the 101
    // points.
    EXPECT_NEAR(crossed.positionDistance, 25.5, 1e-3);
    EXPECT_NEAR(crossed.curvatureDistance, 0, 1e-3);
    EXPECT_NEAR(crossed.angleDistance, 101 / 4.0, 1e-3);
    // A distance d counts as 1 - d / 50, so 25.5 gives 0.49 and 25.25 gives 0.495. Position weighs
    // four times as much as curvature or angle, hence the division by 6.
    EXPECT_NEAR(crossed.Similarity(), (4 * 0.49 + 1 + 0.495) / 6, 1e-4);

    // The corner bends by 90 degrees, and the points k before and 10 - k before it by 90 together.
    const GestureLine corner{{{0, 0}, {1, 0}, {1, 1}}};
    // Nine points on either side make four and a half such pairs, 405 degrees a side. With the
    // corner's own 90 that is 900 degrees, or 2.5 full turns.
    EXPECT_NEAR(ScoreOf({corner}, Pattern("", {ACROSS})).curvatureDistance, 10 * 90 / 360.0, 1e-3);
}

// The flags are switched on one after another on the same pattern, so the order of the checks
// matters: the last two run with both order and direction counting.
TEST(Recognition, OrderDirectionAndPlaceCountOnlyWhenAskedFor) {
    const auto cross = Pattern("+", {ACROSS, DOWN});
    EXPECT_NEAR(ScoreOf({DOWN, Reversed(ACROSS)}, cross).Similarity(), 1, 1e-4);
    cross->useLinesOrder = true;
    EXPECT_LT(ScoreOf({DOWN, ACROSS}, cross).Similarity(), 0.6f);
    cross->useLinesDirections = true;
    EXPECT_LT(ScoreOf({Reversed(ACROSS), DOWN}, cross).Similarity(), 0.7f);
    EXPECT_EQ(ScoreOf({ACROSS, DOWN}, cross).Similarity(), 1);

    // A fifth as long as the pattern's line and elsewhere: a perfect match once scale is
    // normalized, and a poor one when it is not.
    const GestureLine dash{{{0, 0}, {0.2, 0}}};
    EXPECT_NEAR(ScoreOf({dash}, Pattern("", {ACROSS}), true).Similarity(), 1, 1e-4);
    EXPECT_LT(ScoreOf({dash}, Pattern("", {ACROSS}), false).Similarity(), 0.5f);
}

TEST(Recognition, ALoopMayStartAnywhere) {
    const auto triangle = Pattern("", {{{{0.5, 1}, {0, 0}, {1, 0}}, true}});
    // Begins in the middle of the base, which is no corner of the pattern, so matching corner to
    // corner would not be enough. The last check draws it against the open triangle, where the
    // start does count, and it must fall short.
    const GestureLine fromTheBase{{{0.5, 0}, {1, 0}, {0.5, 1}, {0, 0}, {0.5, 0}}};
    EXPECT_GT(ScoreOf({fromTheBase}, triangle).Similarity(), 0.97f);
    EXPECT_GT(ScoreOf({Reversed(fromTheBase)}, triangle).Similarity(), 0.97f);
    EXPECT_LT(ScoreOf({fromTheBase}, Pattern("", {SHAPES[6].second})).Similarity(), SCORE_TO_ACCEPT);
}

TEST(Recognition, OddDrawingsAreHarmless) {
    const PatternSearch search = Loadout(0);
    // No line at all, a line without points, and two lines where the patterns have one each:
    // nothing can be compared, so the score is exactly 0 and no gesture is named.
    for (const GestureData& drawing :
         {GestureData(), GestureData{{GestureLine()}}, GestureData{{ACROSS, DOWN}}}) {
        const RecognitionResult result = search.Recognize(drawing, true);
        EXPECT_FALSE(result.gesture);
        EXPECT_EQ(result.score.Similarity(), 0);
    }
    // Touches on one spot have no length to divide by. A score that became NaN would fail both
    // comparisons, so this also proves that it stays a number.
    for (const std::size_t touches : {1, 3}) {
        const float similarity =
            search.Recognize({{{std::vector(touches, Vec2(7, 7))}}}, true).score.Similarity();
        EXPECT_TRUE(similarity > 0 && similarity < SCORE_TO_ACCEPT) << similarity;
    }
    // A finger at rest reports the same point twice. The segments of zero length must not shift
    // the points sampled along the line.
    const GestureLine resting{{{0, 0.5}, {0, 0.5}, {0.5, 0.5}, {0.5, 0.5}, {1, 0.5}, {1, 0.5}}};
    EXPECT_NEAR(ScoreOf({resting}, Pattern("", {ACROSS})).Similarity(), 1, 1e-4);
    EXPECT_FALSE(PatternSearch().Recognize({{ACROSS}}, true).gesture);
}

TEST(Recognition, AnyNumberOfThreadsFindsTheFirstOfTheBest) {
    PatternSearch search = Loadout(0);
    // The twin scores the same as the first shape but stands last, so whichever thread finishes
    // first, the tie must go to the earlier pattern. Five patterns split unevenly over two or
    // three threads, and nine threads are more than there are patterns.
    search.patterns.push_back(Pattern("twin", {SHAPES[0].second}));
    for (const int threads : {1, 2, 3, 9}) {
        search.numberOfThreads = threads;
        for (int i = 0; i < 8; i += 2)
            EXPECT_EQ(search.Recognize({{SHAPES[i].second}}, true).gesture->id, SHAPES[i].first) << threads;
    }
    search.numberOfThreads = 0;
    EXPECT_FALSE(search.Recognize({{ACROSS}}, true).gesture);
}

using Recognizers = WorldTest;

TEST_F(Recognizers, ASnapshotOutlivesThePatternsAndTheirOwner) {
    RegisterRecognizer(registry);
    const auto object =
        Make("Recognizer: {patterns: [{id: 7, gesture: {lines: [{points: [[0, 0], [1, 0]]}]}}]}");
    // The capture takes the snapshot on this thread, before the task starts, so the task never
    // reaches for the component that is destroyed below while the search may still be running.
    auto result = std::async(std::launch::async, [search = object->Get<Recognizer>()->Snapshot()] {
        return search.Recognize({{ACROSS}}, true);
    });
    Destroy(object);
    Frames(1);
    Assets::FreeUnused();
    EXPECT_EQ(result.get().gesture->id, "7");
}

}  // namespace
}  // namespace cinnabar

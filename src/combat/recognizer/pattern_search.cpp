/*
 * Compares a drawing with a list of patterns, spread over several threads. Recognize normalizes
 * the drawing once and gives each thread a contiguous share of the list; BestOf scores the
 * patterns of a share through ScoreOf, and KeepBetter merges first within a share and then across
 * shares.
 */
#include "combat/recognizer/pattern_search.h"

#include "combat/recognizer/stroke.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <numeric>
#include <optional>
#include <span>

namespace cinnabar {
namespace {

using Patterns = std::span<const std::shared_ptr<const GesturePattern>>;

RecognitionResult NoMatch() {
    return {nullptr, Score::MaxDistance()};
}

void KeepBetter(RecognitionResult& best, const RecognitionResult& other) {
    // Strictly greater, so of equal scores the earlier one stays.
    if (other.score > best.score) best = other;
}

/// The mean over the strokes, for the best way of pairing the drawn ones with the pattern's.
Score ScoreOf(std::span<const DrawnStroke> drawn, const GesturePattern& pattern, bool normalizeScale) {
    const std::vector<Stroke> wanted = Normalize(pattern.gesture, normalizeScale);
    const std::size_t count = drawn.size();
    Score best = Score::MaxDistance();
    if (wanted.size() != count) return best;
    if (count == 0) return best;

    // There are count! pairings, but only count * count pairs.
    std::vector<std::optional<Score>> pairs(count * count);
    std::vector<std::size_t> order(count);
    // Permutations run from sorted order until they wrap round, so starting sorted visits them
    // all. With `useLinesOrder` this first pairing is the only one.
    std::iota(order.begin(), order.end(), 0);
    do {
        Score mean;
        for (std::size_t i = 0; i < count; ++i) {
            // Rows are drawn strokes, columns the pattern's: of 3 strokes, drawn 2 with wanted 1
            // lies at 2 * 3 + 1 = 7.
            std::optional<Score>& pair = pairs[order[i] * count + i];
            if (!pair) pair = drawn[order[i]].Against(wanted[i], pattern.useLinesDirections);
            mean.positionDistance += pair->positionDistance / count;
            mean.curvatureDistance += pair->curvatureDistance / count;
            mean.angleDistance += pair->angleDistance / count;
        }
        if (mean > best) best = mean;
    } while (!pattern.useLinesOrder && std::ranges::next_permutation(order).found);
    return best;
}

RecognitionResult BestOf(Patterns patterns, std::span<const DrawnStroke> drawn, bool normalizeScale) {
    RecognitionResult best = NoMatch();
    for (const auto& pattern : patterns)
        KeepBetter(best, {pattern, ScoreOf(drawn, *pattern, normalizeScale)});
    return best;
}

}  // namespace

RecognitionResult PatternSearch::Recognize(const GestureData& data, bool normalizeScale) const {
    using namespace std::chrono;
    const auto start = steady_clock::now();
    const std::vector<Stroke> strokes = Normalize(data, normalizeScale);
    const std::vector<DrawnStroke> drawn(strokes.begin(), strokes.end());

    const int count = static_cast<int>(patterns.size());
    // No more threads than patterns, so no share is empty; an empty list starts none and yields no
    // match.
    const int threads = std::min(numberOfThreads, count);
    std::vector<std::future<RecognitionResult>> shares;
    for (int i = 0; i < threads; ++i) {
        // Multiplying before dividing spreads the remainder: 10 patterns on 3 threads are cut at
        // 0, 3, 6 and 10.
        const Patterns share(patterns.begin() + count * i / threads,
                             patterns.begin() + count * (i + 1) / threads);
        // The deferred share runs on the calling thread, inside the first `get()` below, when the
        // others have already been launched.
        const auto launch = i == 0 ? std::launch::deferred : std::launch::async;
        // The tasks only view `drawn` and `patterns`. Futures of running tasks wait when
        // destroyed, and `shares` goes before `drawn`, so the views stay valid even if a `get()`
        // throws.
        shares.push_back(std::async(launch, BestOf, share, std::span(drawn), normalizeScale));
    }

    // Merged in the order of the list, so that a tie does not depend on which thread is faster.
    RecognitionResult best = NoMatch();
    for (auto& share : shares) KeepBetter(best, share.get());
    best.recognitionTime = duration<float>(floor<milliseconds>(steady_clock::now() - start)).count();
    return best;
}

}  // namespace cinnabar

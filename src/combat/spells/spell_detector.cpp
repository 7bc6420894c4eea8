/*
 * Turns drags into strokes, shows them as lines and has them recognised. The drag handlers fill
 * `data.lines`, and UpdateLines copies it to the renderers after each change. Lifting the finger
 * starts Recognize, which searches on another thread and reports through OnRecognize. Strokes can
 * be added or cleared while it waits, so it works on copies. Start must run before the first drag,
 * since it finds the object that holds the lines.
 */
#include "combat/spells/spell_detector.h"

#include "combat/recognizer/recognizer.h"
#include "core/framework/camera_ctrl.h"
#include "core/framework/events.h"
#include "core/framework/sound_manager.h"
#include "engine/render/lines.h"
#include "engine/scene/template.h"
#include "engine/scene/threads.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace cinnabar {
namespace {

constexpr int MOST_LINES = 10;
/// In pixels: a point nearer than this to the one before it is the same point again.
constexpr float SAME_POINT = 1e-5f;

// Gives 0.25 for 50 of 200, 1 for 250 of 200 and 0 for a negative distance. An area without extent
// gives 0 instead of a division by zero.
float ShareOf(float distance, float extent) {
    return extent > 0 ? Clamp01(distance / extent) : 0;
}

}  // namespace

void SpellDetector::Describe(Type<SpellDetector>& type) {
    type.Field("lineRenderer", &SpellDetector::lineRenderer)
        .Field("scoreToAccept", &SpellDetector::scoreToAccept)
        .Field("minLines", &SpellDetector::minLines)
        .Field("maxLines", &SpellDetector::maxLines)
        .Field("removeStrategy", &SpellDetector::removeStrategy)
        .Field("clearNotRecognizedLines", &SpellDetector::clearNotRecognizedLines)
        .Field("fixedArea", &SpellDetector::fixedArea);
}

void SpellDetector::OnLoaded() {
    // The lower limit is settled first, because std::clamp needs its bounds in order. A minimum of
    // 4 with a maximum of 2 ends as 4 and 4.
    minLines = std::clamp(minLines, 1, MOST_LINES);
    maxLines = std::clamp(maxLines, minLines, MOST_LINES);
}

void SpellDetector::Start() {
    tempHoldingPlace = Owner().Require("/Camera Line Renderer");
    UpdateLines();
}

void SpellDetector::OnBeginDrag(const Pointer& pointer) {
    // One finger draws at a time; the drags of others are ignored until it is lifted.
    if (finger) return;
    finger = pointer.id;
    events::DisableMainAttack.Emit();
    if (std::ssize(data.lines) >= maxLines) {
        // Makes room for the new stroke. With a limit of 3 and 3 stored, RemoveOld drops the
        // oldest and keeps 2, while another strategy drops all three.
        data.lines.erase(data.lines.begin(), removeStrategy == RemoveStrategy::RemoveOld
                                                 ? data.lines.begin() + 1
                                                 : data.lines.end());
    }
    // From where the finger came down, or a small drawing would lose the way that it takes to become a drag.
    data.lines.push_back({{pointer.pressPosition}});
    UpdateLines();
    PlaySound(sounds::BRUSH_STROKE);
}

void SpellDetector::OnDrag(const Pointer& pointer) {
    if (finger != pointer.id) return;
    // The report on the stroke before may have cleared this one under the finger.
    if (data.lines.empty()) data.lines.emplace_back();
    std::vector<Vec2>& points = data.LastLine().points;
    if (!points.empty() && Distance(points.back(), pointer.position) < SAME_POINT) return;
    points.push_back(pointer.position);
    UpdateLines();
}

void SpellDetector::OnEndDrag(const Pointer& pointer) {
    if (finger != pointer.id) return;
    finger.reset();
    // Comes before the test for strokes, so the attack is enabled again even if the drawing was
    // cleared during the drag.
    events::EnableMainAttack.Emit();
    if (data.lines.empty()) return;
    data.LastLine().points.push_back(pointer.position);
    UpdateLines();
    StartRoutine(Recognize());
}

void SpellDetector::ClearLines() {
    // Stops a recognition that is still waiting, so it cannot report strokes that are gone.
    StopAllRoutines();
    data.lines.clear();
    const std::vector<Ref<GameObject>> lines = std::move(lineRenderers);
    lineRenderers.clear();
    for (const auto& line : lines) Destroy(line);
    UpdateLines();
}

void SpellDetector::UpdateLines() {
    tempHoldingPlace->SetActive(!data.lines.empty());
    while (lineRenderers.size() < data.lines.size())
        lineRenderers.push_back(Instantiate(lineRenderer, {.parent = tempHoldingPlace}));
    // Renderers are never removed here. One without a stroke gets an empty list of points, which
    // blanks it until it is needed again.
    for (std::size_t i = 0; i < lineRenderers.size(); ++i) {
        std::vector<Vec2> points;
        if (i < data.lines.size()) points = data.lines[i].points;
        for (Vec2& point : points) point /= LineRendererCameraCtrl::PIXELS_PER_STROKE_UNIT;
        // A line object may hold several renderers, and each gets the same points.
        for (const auto& layer : lineRenderers[i]->GetAllInChildren<LineRenderer>()) layer->points = points;
    }
}

Routine SpellDetector::Recognize() {
    // All the strokes first, then without the oldest, for as long as they are still stored.
    for (int count = std::ssize(data.lines); count >= minLines && count <= std::ssize(data.lines); --count) {
        const GestureData sized{{data.lines.end() - count, data.lines.end()}};
        const auto result = std::make_shared<RecognitionResult>();
        // The job shares ownership of `result` and holds its own search and query, so it can
        // finish even if ClearLines has ended this routine.
        const Job job = Threads::Get().Launch(
            [result, search = recognizer->Snapshot(), query = fixedArea ? InArea(sized) : sized,
             normalizeScale = !fixedArea] { *result = search.Recognize(query, normalizeScale); });
        while (!job.IsDone()) co_await NextFrame();

        if (result->Reaches(scoreToAccept)) {
            OnRecognize.Emit(*result);
            // Strokes left out of the match are dropped: if the last 2 of 3 were accepted, the
            // first one goes.
            if (clearNotRecognizedLines) data = sized;
            UpdateLines();
            co_return;
        }
        // Sent after each failed try, so listeners may get several empty results before a match.
        OnRecognize.Emit(RecognitionResult::Empty());
    }
}

// Maps the points to shares of the drawing area, from 0 to 1 on each axis, so place and size
// within it count; that is why the scale is then not normalised. The strokes are taken by value,
// and the stored ones keep their pixels.
GestureData SpellDetector::InArea(GestureData strokes) const {
    const Rect area = Require<RectTransform>()->Box();
    for (GestureLine& line : strokes.lines) {
        for (Vec2& point : line.points) {
            const Vec2 within = Owner().WorldPose().ToLocal(point) - area.min;
            point = {ShareOf(within.x, area.Size().x), ShareOf(within.y, area.Size().y)};
        }
    }
    return strokes;
}

}  // namespace cinnabar

/*
 * Moves the camera after its targets, within rooms and with shakes on top. In each LateUpdate,
 * Follow takes the weighted focus of the targets, lets CameraRooms choose and confine to a room,
 * and then glides, smooths or jumps to the goal. The shaker's offset is added last, to the
 * object's position and not to `centre`, so that shaking does not feed back into the following.
 * The rooms and the shaker are optional components beside the rig.
 */
#include "engine/camera/camera_rig.h"

#include "engine/animation/ease.h"
#include "engine/modules.h"
#include "engine/scene/registry.h"

namespace cinnabar {
namespace {

bool Holds(const CameraRoom& room, Vec2 point) {
    return Rect::Around(room.centre, room.size).Contains(point);
}

}  // namespace

// The id is the room's index, so it holds for as long as the order of the rooms does.
int CameraRooms::Add(const Rect& area, float transitionDuration) {
    const int id = static_cast<int>(rooms.size());
    rooms.push_back({area.Centre(), area.Size(), transitionDuration});
    return id;
}

// Returns true when a new room was entered. The current room keeps a point that it contains even
// where others overlap it; otherwise the room added first wins. A point in no room leaves
// `current` as it is, so the camera stays confined to the last one.
bool CameraRooms::Enter(Vec2 point) {
    // The list may have become shorter than the index.
    if (current >= std::ssize(rooms)) current = -1;
    if (current >= 0 && Holds(rooms[current], point)) return false;
    for (int index = 0; index < std::ssize(rooms); ++index) {
        if (!Holds(rooms[index], point)) continue;
        const int previous = current;
        current = index;
        transitionStarted.Emit(index, previous);
        // Looked at again after the listeners have run, because Follow uses `current` as an index
        // on true.
        return current >= 0;
    }
    return false;
}

Vec2 CameraRooms::Confine(Vec2 centre, Vec2 viewSize) const {
    if (current < 0) return centre;
    // In a room 20 wide, a view of 16 leaves the centre 4 to move in, 2 to either side. A view of
    // 24 would give -4, which is raised to 0 and pins the centre to the room's.
    const Vec2 play = rooms[current].size - viewSize;
    return Rect::Around(rooms[current].centre, {std::fmax(play.x, 0), std::fmax(play.y, 0)}).Clamped(centre);
}

void CameraShaker::Preset::Describe(Type<Preset>& type) {
    type.Field("strength", &Preset::strength).Field("duration", &Preset::duration);
}

void CameraShaker::Describe(Type<CameraShaker>& type) {
    type.Field("presets", &CameraShaker::presets).Method("Shake", &CameraShaker::Shake, "shake");
}

// The playing shake is measured by what is left of it: strength 1 with 0.5 of 2 seconds remaining
// counts as 0.25, so a preset of 0.2 is ignored and one of 0.3 takes over.
void CameraShaker::Shake(const std::string& name) {
    const Preset* preset = Find(name);
    if (!preset) throw ContentError("unknown shake preset '" + name + "'");
    // A small shake does not cut a large one short.
    if (preset->strength < playing.strength * remaining / playing.duration) return;
    playing = *preset;
    remaining = preset->duration;
}

const CameraShaker::Preset* CameraShaker::Find(std::string_view name) const {
    for (const auto& [known, preset] : presets) {
        if (known == name) return &preset;
    }
    return nullptr;
}

Vec2 CameraShaker::NextOffset() {
    if (remaining <= 0) return {};
    // While time stands still the picture does too, and the shake keeps its remaining time.
    if (Time::Delta() == 0) return {};
    remaining -= Time::Delta();
    // The last step can take `remaining` below 0, which the clamp turns into no offset.
    return random.Direction() * (playing.strength * Clamp01(remaining / playing.duration));
}

void CameraRig::Describe(Type<CameraRig>& type) {
    type.Field("smoothTime", &CameraRig::smoothTime).Field("offset", &CameraRig::offset);
}

void CameraRig::Awake() {
    instance = this;
    camera = Require<Camera>();
    authoredSize = camera->size;
    centre = Position();
}

void CameraRig::LateUpdate() {
    Follow(false);
}

void CameraRig::RemoveTarget(Ref<GameObject> object) {
    std::erase_if(targets, [&](const Target& target) { return target.object == object; });
}

void CameraRig::CenterOnTargets() {
    Follow(true);
}

// Averages each axis by itself: targets at x 0 and 10 with influences 1 and 3 give 30 / 4 = 7.5.
// Without any influence there is no focus, and Follow leaves `centre` alone.
std::optional<Vec2> CameraRig::Focus() const {
    Vec2 sum{}, weight{};
    for (const Target& target : targets) {
        if (!target.object) continue;
        sum += (target.object->Position() + target.offset) * target.influence;
        weight += target.influence;
    }
    if (weight == Vec2{}) return {};
    return offset +
           Vec2(weight.x > 0 ? sum.x / weight.x : centre.x, weight.y > 0 ? sum.y / weight.y : centre.y);
}

void CameraRig::Follow(bool atOnce) {
    if (const auto focus = Focus()) {
        const auto rooms = Get<CameraRooms>();
        // Out of no room there is nothing to glide away from.
        const bool wasFree = rooms && rooms->current < 0;
        // Enter changes `current`, so `wasFree` has to be read before it.
        if (rooms && rooms->Enter(*focus)) {
            atOnce |= wasFree;
            transitionStart = centre;
            transitionLeft = transitionLength = rooms->rooms[rooms->current].transitionDuration;
        }
        // Worked out anew in each frame, so a glide ends at where the targets are by then.
        const Vec2 goal = rooms ? rooms->Confine(*focus, camera->Visible().Size()) : *focus;
        if (atOnce || transitionLeft > 0) {
            // With 0.25 of 1 second left, the easing is given 0.75.
            transitionLeft = atOnce ? 0 : transitionLeft - Time::Delta();
            centre = atOnce ? goal
                            : Lerp(transitionStart, goal,
                                   Eased(Ease::InOutSine, 1 - transitionLeft / transitionLength));
            // Smoothing then sets in from rest, not with the speed from before the jump or glide.
            velocity = {};
        } else {
            centre = SmoothDamp(centre, goal, velocity, smoothTime, Time::Delta());
        }
    }
    const auto shaker = Get<CameraShaker>();
    // Reached without a focus too, so shakes play on when there are no targets.
    Owner().SetPosition(centre + (shaker ? shaker->NextOffset() : Vec2{}));
    moved.Emit();
}

void RegisterCameraRig(Registry& registry) {
    registry.Add<CameraRig>("CameraRig")
        .Add<CameraRooms>("CameraRooms")
        .Add<CameraShaker>("CameraShaker")
        .AddVocabulary("shake", [](std::string_view preset, auto) {
            return CameraRig::Instance()->Require<CameraShaker>()->Has(preset);
        });
}

}  // namespace cinnabar

/*
 * Draws water from the well and carries it to a plot. A hold that begins over the well spawns a
 * "PlantWater" object, which tracks the pointer until the hold ends, then falls, and waters the
 * first plot it touches. Well and drop share the hold input and the main attack switch: the well
 * turns the attack off on hover, and whichever of the two finishes last with the pointer turns it
 * back on.
 */
#include "dungeon/home/well.h"

#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "core/framework/input_manager.h"
#include "core/framework/utilities.h"
#include "core/ui/ui_draw_area.h"
#include "dungeon/home/plant_slot.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"

namespace cinnabar {
namespace {

constexpr float FALLING_GRAVITY_SCALE = 3;

Vec2 PointerOnScreen() {
    return InputManager::Instance()->ClickPos->Vector();
}

Vec2 PointerInWorld() {
    return GameHandler::Instance()->mainCamera->ScreenToWorld(PointerOnScreen());
}

InputAction& Hold() {
    return *InputManager::Instance()->PlayerHold;
}

}  // namespace

void MouseDetection::Update() {
    Owner().SetPosition(PointerInWorld());
}

void Well::OnEnable() {
    Hold().performed.Add(this, &Well::InstantiateWater);
}

void Well::OnDisable() {
    Hold().performed.RemoveAll(this);
    // Cleared here as well as in WaitForRelease, so that a well that is enabled again does not
    // refuse presses.
    switchOn = false;
    InputManager::Instance()->EnableMainAttack();
}

void Well::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Mouse")) InputManager::Instance()->DisableMainAttack();
}

void Well::OnTriggerExit(Collider& other) {
    // While a drop is being carried, leaving the well must not bring the attack back;
    // PlantWater::Release does that later.
    if (other.HasTag("Mouse") && !switchOn) InputManager::Instance()->EnableMainAttack();
}

// Not left to the trigger: a finger does not hover, so its press comes before the "Mouse" object arrives.
bool Well::IsUnderPointer() const {
    // The drawing area may lie over the well without blocking it, but any other canvas object
    // under the pointer takes the press.
    const Ref<GameObject> cover = Canvases::Get().At(PointerOnScreen());
    return (!cover || cover->Get<UIDrawArea>()) && Require<Collider>()->Bounds().Contains(PointerInWorld());
}

void Well::InstantiateWater() {
    if (switchOn) return;
    if (!IsUnderPointer()) return;
    // Set before the routine starts, since the routine is what clears it; until then further
    // presses draw nothing.
    switchOn = true;
    StartRoutine(WaitForRelease());
    Utilities::InstantiateAtMousePos("PlantWater");
}

Routine Well::WaitForRelease() {
    co_await Until([] { return !Hold().IsPressed(); });
    switchOn = false;
}

void PlantWater::Describe(Type<PlantWater>& type) {
    type.Field("followType", &PlantWater::followType)
        .Field("rb2d", &PlantWater::rb2d)
        .Field("animator", &PlantWater::animator)
        .Method("End", &PlantWater::End);
}

void PlantWater::OnEnable() {
    Hold().canceled.Add(this, &PlantWater::Release);
    events::HideDrawingArea.Emit();
    // A quick tap is over before its drop appears.
    if (!Hold().IsPressed()) Release();
}

void PlantWater::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Plant")) return;
    other.Require<PlantSlot>()->Watering();
    End();
}

void PlantWater::End() {
    Release();
    animator->Play("Break");
    rb2d->bodyType = BodyType::Static;
}

void PlantWater::Follow(FollowType step) {
    // Update and LateUpdate both call this with their own step, and followType lets just one of
    // them move the drop.
    if (step == followType && !isReleased) Owner().SetPosition(PointerInWorld());
}

void PlantWater::Release() {
    // End, OnDisable and the input's cancel can each arrive for the same drop, so only the first
    // call has an effect and ShowDrawingArea is emitted once per drop.
    if (isReleased) return;
    isReleased = true;
    Hold().canceled.RemoveAll(this);
    rb2d->gravityScale = FALLING_GRAVITY_SCALE;
    events::ShowDrawingArea.Emit();
    InputManager::Instance()->EnableMainAttack();
}

}  // namespace cinnabar

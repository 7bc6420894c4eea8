/*
 * Connects the dungeon's events to its state and effects. StartUp loads the tables, starts the
 * pool and subscribes the handlers; from then on monsters, hits and scene changes arrive as
 * events, while rooms and hints are registered by direct calls. The current room is shared state:
 * it stands in for a monster that has no room of its own, and without either, monsters are not
 * counted. Pick-ups all pass through SpawnPickUp, which builds them asynchronously from a table
 * row.
 */
#include "dungeon/level/dungeon_manager.h"

#include "combat/effects/damage_num_pop_up.h"
#include "core/framework/events.h"
#include "core/framework/extensions.h"
#include "core/framework/sound_manager.h"
#include "core/framework/utilities.h"
#include "core/player/player_manager.h"
#include "dungeon/level/mini_map.h"
#include "dungeon/level/room_manager.h"
#include "dungeon/level/secret_door.h"
#include "dungeon/objects/drop_item_ids.h"
#include "dungeon/objects/drop_item_pick_up.h"
#include "dungeon/objects/interaction_hint.h"
#include "engine/base/log.h"
#include "engine/camera/camera_rig.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"

#include <algorithm>

namespace cinnabar {
namespace {

/// How far beyond the middle of what was hit, seen from the player, its number starts.
constexpr float NUMBER_OFFSET = 0.5f;
/// Above zero, so that a row of weight 0 is never drawn.
constexpr float LEAST_DROP_ROLL = 0.1f;
// Each secret room lies one step further out than the last. One backdrop covers 33 by 18 units.
constexpr Vec2 SECRET_ROOM_STEP{1000, -1000}, BACKGROUND_SIZE{33, 18};
constexpr int BACKGROUND_ORDER = 10;

bool Mentions(std::string_view text, std::string_view word) {
    return text.find(word) != text.npos;
}

}  // namespace

void DungeonManager::Describe(Type<DungeonManager>& type) {
    type.Field("pooler", &DungeonManager::pooler)
        .Field("aimPointer", &DungeonManager::aimPointer)
        .Field("boxes", &DungeonManager::boxes)
        .Field("miniMapIcons", &DungeonManager::miniMapIcons)
        .Field("secretRooms", &DungeonManager::secretRooms)
        .Field("secretRoomBackgrounds", &DungeonManager::secretRoomBackgrounds);
}

void DungeonManager::StartUp() {
    database.Load();
    // A faulty pool has been reported; the game goes on without its effects.
    if (!pooler) pooler = std::make_shared<Pool>();
    pooler->Start();

    events::NewExplosionSpell.Listen(this, [] { Utilities::InstantiateTowardFaceDir("ExplosionSpell"); });
    events::DamageNumPopUp.Listen(this, &DungeonManager::ShowDamageNumber);
    events::InstantiateHitEffect.Listen(this, &DungeonManager::ShowHitEffect);
    events::RegisterThisMonster.Listen(this, &DungeonManager::RegisterMonster);
    events::RemoveThisMonster.Listen(this, &DungeonManager::RemoveMonster);
    events::LoadingScene.Listen(this, &DungeonManager::LoadingScene);
    // LoadingScene stops the pool, so it has to be started again for the new scene.
    events::NewSceneLoaded.Listen(this, [this] { pooler->Start(); });
    events::NewGame.Listen(this, &DungeonManager::NewGame);
    events::CheckToActivateChallengeRoom.Listen(this, [this] {
        if (currentRoomManager) currentRoomManager->ActivateChallengeRoom();
    });
    events::PickUp.Listen(this, [] { PlaySound(sounds::PICK_UP); });
}

void DungeonManager::Start() {
    CameraRig::Instance()->Require<CameraRooms>()->transitionStarted.Add(
        this, [](int entered, int) { events::NewRoomActivation.Emit(entered); });
}

void DungeonManager::NewGame() {
    for (Signal<>* signal : {&EnterANewRoom, &KillMonster, &openChestEvent}) signal->Clear();
    // With the list empty, a room counts as new again when it next becomes current.
    roomManagers.clear();
}

void DungeonManager::LoadingScene() {
    pooler->Stop();
    Monsters.clear();
}

// Both room references are set before any signal goes out, so listeners already see the new room
// as current. EnterARoom comes with every call, EnterANewRoom just the first time a room is
// registered in a run.
void DungeonManager::RegisterCurrentRoom(RoomManager& room) {
    // Keeps the last known previous room when there is no current one, as after a scene load.
    if (currentRoomManager) previousRoomManager = currentRoomManager;
    currentRoomManager = room;
    EnterARoom.Emit();
    if (std::ranges::count(roomManagers, currentRoomManager) > 0) return;
    roomManagers.push_back(currentRoomManager);
    EnterANewRoom.Emit();
}

Ref<SecretDoor> DungeonManager::CreateSecretRoom() {
    // Moved before use, so the first room stands at (1000, -1000) and the second at (2000, -2000),
    // and they do not share a place.
    newSecretRoomPos += SECRET_ROOM_STEP;
    const auto room = Instantiate(PickRandom(secretRooms), {newSecretRoomPos});
    // May be a fraction, which the loops round up: a room 40 wide is about 1.2 screens and gets
    // two columns, so no strip is left bare.
    const Vec2 screens = room->GetInChildren<RoomManager>()->Size() / BACKGROUND_SIZE;
    for (int column = 0; column < screens.x; ++column) {
        for (int row = 0; row < screens.y; ++row) {
            const auto background = GameObject::Create(fmt::format("Secret Room BG{}{}", column, row), room);
            background->SetLocalPosition(Vec2(column, row) * BACKGROUND_SIZE);
            const auto picture = background->Add<SpriteRenderer>();
            picture->sprite = PickRandom(secretRoomBackgrounds);
            picture->sortingLayer = SortingLayer("BG");
            picture->order = BACKGROUND_ORDER;
        }
    }
    return room->Require("Entities")->GetInChildren<SecretDoor>();
}

void DungeonManager::SetCurrentInteractionHint(Ref<InteractionHint> hint) {
    // Setting the same hint again must not hide it. An empty hint hides the one that was shown and
    // leaves none.
    if (currentInteractionHint && currentInteractionHint != hint) currentInteractionHint->HideHint();
    currentInteractionHint = hint;
}

Ref<RoomManager> DungeonManager::RoomOf(Ref<GameObject> monster) const {
    // The player may have gone on by the time a room's monsters appear.
    const auto own = monster ? monster->GetInParents<RoomManager>() : nullptr;
    // Can still be empty, when the monster has no room above it and no room is current; callers
    // must check.
    return own ? own : currentRoomManager;
}

void DungeonManager::RegisterMonster() {
    const auto monster = events::RegisterThisMonster.Sender<GameObject>();
    const auto room = RoomOf(monster);
    // Without a room the monster is neither counted nor listed.
    if (!room) return;
    room->AddMonsterToTheList();
    Monsters.push_back(monster);
}

void DungeonManager::RemoveMonster() {
    const auto monster = events::RemoveThisMonster.Sender<GameObject>();
    // Done before the checks below, so that the list drops the monster even when no room is found
    // or the scene is unloading.
    std::erase(Monsters, monster);
    const auto room = RoomOf(monster);
    // A monster that goes with its scene has not been killed.
    if (!room) return;
    if (Scenes::Get().IsUnloading()) return;
    // The room's count goes down before KillMonster is emitted, so its listeners see the new
    // count.
    room->RemoveMonsterFromTheList();
    if (monster) KillMonster.Emit();
}

// Places a number beside what was hit, on the side away from the player, and sends it that way.
// With the player at (3, 0) and the target at (5, 0), the direction is (1, 0) and the number
// starts at (5.5, 0), plus the collider's offset.
void DungeonManager::ShowDamageNumber(float damage, bool isCrit) {
    const auto hit = events::DamageNumPopUp.Sender<GameObject>();
    if (damage <= 0) return;
    if (!hit) return;
    const Vec2 dir = Normalized(hit->Position() - PlayerManager::Instance()->PlayerPosition());
    const auto collider = hit->Get<Collider>();
    const auto number = pooler->Take(
        "DamageNum", hit->Position() + (collider ? collider->offset : Vec2{}) + dir * NUMBER_OFFSET);
    if (!number) return;
    const auto popUp = number->Require<DamageNumPopUp>();
    popUp->SetNumber(damage, isCrit);
    popUp->SetDirection(dir);
}

// Shows a general effect for every hit that has a target, then one more chosen by words in the
// attack type.
void DungeonManager::ShowHitEffect(const std::string& attackType, Ref<GameObject> attack) {
    const auto hit = events::InstantiateHitEffect.Sender<GameObject>();
    if (!hit) return;
    // A creature's own position is its feet.
    const auto collider = hit->Get<Collider>();
    const Vec2 place = hit->WorldPose().ToWorld(collider ? collider->offset : Vec2{});

    // The attack may be gone by now; the effect is then not turned.
    pooler->Take("MeleeForAll", place, attack ? attack->Rotation() : 0);
    // Tested first, so a type that mentions both "Melee" and "HitOnShield" gets the melee spark.
    if (Mentions(attackType, "Spike") || Mentions(attackType, "Melee")) {
        const std::string spark = "Melee" + std::to_string(Random().Between(1, 2));
        pooler->Take(spark, place, Random().Range(1, 360));
    } else if (Mentions(attackType, "HitOnShield")) {
        pooler->Take("HitOnShield", place);
    } else {
        pooler->Take("Spell2", place, Random().Range(1, 360));
    }
}

const DropItems* DungeonManager::GetRandomDropItem() const {
    int total = 0;
    for (const DropItems& row : database.All<DropItems>()) total += row.probability;
    // The upper bound never drops below the lower one. If the weights add up to 0 the roll is 0.1,
    // no row reaches it, and the coin is the answer.
    const float roll = Random().Range(LEAST_DROP_ROLL, std::fmax(total, LEAST_DROP_ROLL));

    int sum = 0;
    for (const DropItems& row : database.All<DropItems>()) {
        if ((sum += row.probability) >= roll) return &row;
    }
    Log::Warning("Error: No Random Drop Item");
    return GetDropItem(DropItemIds::COIN);
}

void DungeonManager::InstantiateDropItem(Vec2 targetPos, int id, Ref<GameObject> parent) {
    // An SP orb gets SPFlowToSPBar when it is asked for by ID; a random drop does not.
    SpawnDropItem(GetDropItem(id), {.position = targetPos, .parent = parent}, id == DropItemIds::SP_ORB);
}

void DungeonManager::InstantiateRandomDropItem(Vec2 targetPos, Ref<GameObject> parent) {
    SpawnDropItem(GetRandomDropItem(), {.position = targetPos, .parent = parent}, false);
}

void DungeonManager::InstantiateItem(Vec2 targetPos, int id, Ref<GameObject> parent) {
    // Unlike the random choices, this ignores `canGet`, so an ID can also bring an item that they
    // leave out.
    SpawnItemAmong(database.Where<Items>([id](const Items& row) { return row.ID == id; }),
                   {.position = targetPos, .parent = parent});
}

void DungeonManager::InstantiateRandomItem(Vec2 targetPos, Ref<GameObject> parent) {
    SpawnItemAmong(database.Where<Items>([](const Items& row) { return row.canGet; }),
                   {.position = targetPos, .parent = parent});
}

void DungeonManager::InstantiateRandomItemWith(Vec2 targetPos, Ref<GameObject> parent, int quality) {
    SpawnItemAmong(
        database.Where<Items>([quality](const Items& row) { return row.canGet && row.level == quality; }),
        {.position = targetPos, .parent = parent});
}

void DungeonManager::SpawnDropItem(const DropItems* row, const Placement& placement, bool fliesToBar) {
    if (!row) return Log::Warning("there is no such drop item");
    // The callback keeps the row's pointer until the pick-up exists, so the table must not be
    // reloaded in between.
    SpawnPickUp("DropItemTemplate", placement, row->ID, row->icon, [row, fliesToBar](GameObject& target) {
        target.Require<DropItemPickUp>()->id = row->ID;
        if (fliesToBar) target.Add<SPFlowToSPBar>();
    });
}

void DungeonManager::SpawnItemAmong(const std::vector<const Items*>& rows, const Placement& placement) {
    if (rows.empty()) return Log::Warning("there is no such item");
    // All candidates are equally welcome here; any filtering has to be done by the caller's query.
    const Items* row = PickRandom(rows);
    SpawnPickUp("ItemTemplate", placement, row->ID, row->icon,
                [row](GameObject& target) { target.Require<InteractionHint>()->id = row->ID; });
}

void DungeonManager::SpawnPickUp(const std::string& key, const Placement& placement, int id,
                                 const std::string& icon, std::function<void(GameObject&)> prepare) {
    // Captures by value, because the callback runs after this call's parameters are gone.
    InstantiateAsync(key, placement, *this, [=](GameObject& pickUp) {
        // The template must have a child, which carries the sprite and the component that
        // `prepare` looks for.
        GameObject& target = *pickUp.Child(0);
        target.SetName(std::to_string(id));
        target.Require<SpriteRenderer>()->sprite = Assets::Get<Sprite>(icon);
        prepare(target);
    });
}

}  // namespace cinnabar

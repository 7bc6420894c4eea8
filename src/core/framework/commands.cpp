/*
 * Registers static functions under console names, each with a usage text for its arguments. The
 * commands hold no state: they act on the game's singletons or emit the same kind of events that
 * play does, and the listeners do the rest. Those that need a player go through one shared check,
 * which throws when there is none. IDs, scene names and amounts are tested where a command has a
 * rule for them, ahead of the call that makes the change.
 */
#include "core/framework/commands.h"

#include "combat/spells/spell_handler.h"
#include "combat/weapons/weapon_manager.h"
#include "core/framework/events.h"
#include "core/framework/game_handler.h"
#include "core/framework/scene_handler.h"
#include "core/player/player_manager.h"
#include "core/ui/ui_manager.h"
#include "dungeon/home/ui_player_inventory.h"
#include "dungeon/items/ui_drop_item_ctrl.h"
#include "dungeon/items/ui_item_ctrl.h"
#include "dungeon/level/dungeon_manager.h"
#include "engine/base/log.h"
#include "engine/camera/camera_rig.h"
#include "engine/console/console.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"

namespace cinnabar {
namespace {

constexpr float PLENTY_OF_SP = 9999;

// Some commands call this for its throw alone and drop the result, because they then act through
// another singleton or an event.
PlayerManager& ThePlayer() {
    if (!GameHandler::Instance()->playerOn) throw std::invalid_argument("there is no player");
    return *PlayerManager::Instance();
}

}  // namespace

// The names exist only once this constructor has run. The usage text is a separate string, so a
// changed parameter list needs its text changed by hand.
Commands::Commands() {
    Console& console = Console::Get();
    console.Add("ChangeAbility", "<points>", ChangeAbility);
    console.Add("SwitchCamera", "<true|false>", SwitchCamera);
    console.Add("DebugPlayerState", "", DebugPlayerState);
    console.Add("CheckCameraTarget", "", CheckCameraTarget);
    console.Add("CheckSystemInfo", "", CheckSystemInfo);
    console.Add("AddMoney", "<amount>", AddMoney);
    console.Add("InfinitySP", "", InfinitySP);
    console.Add("GoToLevel", "<number>", GoToLevel);
    console.Add("SaveSkin", "", SaveSkin);
    console.Add("ChangeWeaponTo", "<ID> <true|false: drop the old one>", ChangeWeaponTo);
    console.Add("DropWeapon", "", DropWeapon);
    console.Add("AddSpell", "<ID>", AddSpell);
    console.Add("EquipSpell", "<ID>", EquipSpell);
    console.Add("AddItem", "<ID>", AddItem);
    console.Add("AddDropItem", "<ID>", AddDropItem);
    console.Add("AddInventory", "<ID> <amount>", AddInventory);
}

// The points are added to each trained ability, so 2 turns 5 into 7 and -2 turns it into 3. The
// event comes after the loop, so that its listeners read the final values.
void Commands::ChangeAbility(int mulity) {
    for (const SpiritAbilities element : AbilitySystem::TRAINED) ThePlayer().abilitySystem[element] += mulity;
    events::UpdateUIPlayerInfo.Emit();
}

void Commands::SwitchCamera(bool state) {
    GameHandler::Instance()->mainCamera->SetEnabled(state);
}

void Commands::DebugPlayerState() {
    Log::Info("{}", GameHandler::Instance()->playerOn);
}

void Commands::CheckCameraTarget() {
    Log::Info("{}", CameraRig::Instance()->Targets().size());
}

void Commands::CheckSystemInfo() {
    Log::Info("{}", Host().handheld ? "Handheld" : "Desktop");
}

// The sum goes through the setter first and the event follows, so that listeners read the new
// total: 50 with an increase of 20 asks for 70.
void Commands::AddMoney(int increase) {
    ThePlayer().SetMoney(ThePlayer().Money() + increase);
    events::UpdateMoney.Emit();
}

// Adds to the maximum instead of replacing it, so repeated calls stack: 100 becomes 10099, then
// 20098. Current SP is not set here.
void Commands::InfinitySP() {
    ThePlayer().SetMaxSP(ThePlayer().MaxSP() + PLENTY_OF_SP);
}

// The number is pasted into the scene's name, so 3 gives "Level3". The lookup comes first, so an
// unknown number is refused whatever state the run is in.
void Commands::GoToLevel(int level) {
    const std::string scene = fmt::format("Level{}", level);
    if (!Scenes::Has(scene)) throw std::invalid_argument(fmt::format("there is no scene '{}'", scene));
    // The levels below ground make no new player, and nothing there would start the clock again.
    const PlayerManager& player = *PlayerManager::Instance();
    // Level 0 and negative numbers skip this test. A time scale of exactly 0 counts as paused.
    if (level > 0 && (!player.playerCtrl || player.IsDead() || Time::Scale() == 0))
        throw std::invalid_argument("that needs a run that is under way and not paused");
    SceneHandler::Instance()->LoadScene(scene);
}

void Commands::SaveSkin() {
    GameHandler::Instance()->SavePersonSkinWhenSuccess();
}

// The event carries only an ID, so the row is looked up here and a wrong number is refused before
// any listener hears of it.
void Commands::ChangeWeaponTo(int target, bool createPrefab) {
    ThePlayer();
    if (!FindRow<Weapons>(target)) throw std::invalid_argument(fmt::format("there is no weapon {}", target));
    events::BuyWeaponFromShop.Emit(target, createPrefab);
}

void Commands::DropWeapon() {
    WeaponManager::Instance()->InstantiateRandomSpellWithQuality(ThePlayer().PlayerPosition(), nullptr,
                                                                 "blue");
}

void Commands::AddItem(int target) {
    ThePlayer();
    UIItemCtrl::Instance()->AddItemByConsole(target);
}

void Commands::AddDropItem(int target) {
    ThePlayer();
    UIDropItemCtrl::Instance()->Take(RequireRow<DropItems>(target).ID);
}

// Zero is refused as well as negative amounts. The ID is passed on as typed, and no player is
// asked for here.
void Commands::AddInventory(int dropItemID, int amount) {
    if (amount <= 0) throw std::invalid_argument("the amount must be positive");
    UIManager::Instance()->playerInventory->AddInventory(dropItemID, amount);
}

// The event's second value is the pick-up, and a spell given from the console has none, hence the
// null.
void Commands::AddSpell(int id) {
    ThePlayer();
    // The loadout equips it. Equipping it again would take its pattern back out of the recogniser.
    events::PlayerAddOneToOwnedSpells.Emit(RequireRow<Spells>(id).ID, nullptr);
}

void Commands::EquipSpell(int id) {
    ThePlayer();
    SpellHandler::Instance()->EquipSpell(RequireRow<Spells>(id));
}

}  // namespace cinnabar

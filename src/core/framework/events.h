#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/event_bus.h"
#include "engine/scene/game_object.h"

namespace cinnabar {
class ShopItemCtrl;
struct Sprite;
}  // namespace cinnabar

/// Every event of the game, with the types of its data.
namespace cinnabar::events {

// Scene flow.
inline constexpr Event<> LoadingScene{"LoadingScene"};
inline constexpr Event<> NewSceneLoaded{"NewSceneLoaded"};
inline constexpr Event<> NewGame{"NewGame"};
/// The scene; empty means home.
inline constexpr Event<std::string> LoadScene{"LoadScene"};

// The player.
inline constexpr Event<> PlayerRemoved{"PlayerRemoved"};
inline constexpr Event<> ReloadPlayerSpriteRenderer{"ReloadPlayerSpriteRenderer"};
inline constexpr Event<> RefreshUI{"RefreshUI"};
inline constexpr Event<> CameraTargetRefresh{"CameraTargetRefresh"};
inline constexpr Event<> UpdateUIPlayerInfo{"UpdateUIPlayerInfo"};
inline constexpr Event<> InitializePlayerOwnedSpells{"InitializePlayerOwnedSpells"};
inline constexpr Event<> PlayerGetHit{"PlayerGetHit"};
inline constexpr Event<> PlayerDie{"PlayerDie"};
inline constexpr Event<> ShowFailUI{"ShowFailUI"};
inline constexpr Event<> UpdateUICurrentHP{"UpdateUICurrentHP"};
inline constexpr Event<> UpdateUIMaxHP{"UpdateUIMaxHP"};
inline constexpr Event<> UpdateUISP{"UpdateUISP"};
inline constexpr Event<> UpdateUIMaxSP{"UpdateUIMaxSP"};
inline constexpr Event<> UpdateMoney{"UpdateMoney"};
/// Charges.
inline constexpr Event<int> UpdateDashAmount{"UpdateDashAmount"};
inline constexpr Event<> UpdateAttackSpeed{"UpdateAttackSpeed"};
inline constexpr Event<> DashUsed{"DashUsed"};
inline constexpr Event<> UpdateAvailableDash{"UpdateAvailableDash"};
inline constexpr Event<> AdjustButton{"AdjustButton"};
inline constexpr Event<> HidePlayerInventory{"HidePlayerInventory"};

// Talismans. An int is the talisman's ID.
inline constexpr Event<> DisableMainAttack{"DisableMainAttack"};
inline constexpr Event<> EnableMainAttack{"EnableMainAttack"};
/// The pick-up.
inline constexpr Event<int, Ref<GameObject>> PlayerAddOneToOwnedSpells{"PlayerAddOneToOwnedSpells"};
inline constexpr Event<int> FlashCurrentSpell{"FlashCurrentSpell"};
inline constexpr Event<int> PlayerActivateOneSpell{"PlayerActivateOneSpell"};
inline constexpr Event<> UpdateAngerStates{"UpdateAngerStates"};
inline constexpr Event<int> AddSpellToRecongnizer{"AddSpellToRecongnizer"};
inline constexpr Event<int> AddOneSpellToSpellDisplay{"AddOneSpellToSpellDisplay"};
inline constexpr Event<Asset<Sprite>> RemoveOneSpellFromSpellDisplay{"RemoveOneSpellFromSpellDisplay"};
inline constexpr Event<> SpellReplacementEnd{"SpellReplacementEnd"};

// Weapons. An int is the weapon's ID.
/// Whether the old one is dropped.
inline constexpr Event<int, bool> BuyWeaponFromShop{"BuyWeaponFromShop"};
/// The pick-up.
inline constexpr Event<int, Ref<GameObject>> ChangeWeapon{"ChangeWeapon"};
inline constexpr Event<> ResetWeapon{"ResetWeapon"};
inline constexpr Event<float> EnlargeWeapon{"EnlargeWeapon"};
inline constexpr Event<> PlayerHideHands{"PlayerHideHands"};
inline constexpr Event<> PlayerShowHands{"PlayerShowHands"};
inline constexpr Event<> ReloadUIWeaponSpriteRenderer{"ReloadUIWeaponSpriteRenderer"};
inline constexpr Event<float> UpdateUIAttackSpeed{"UpdateUIAttackSpeed"};
inline constexpr Event<> UpdateWeaponHoldingHint{"UpdateWeaponHoldingHint"};
inline constexpr Event<> WeaponHoldingHintReturnToZero{"WeaponHoldingHintReturnToZero"};
inline constexpr Event<std::string, float> WeaponEffectOnSpell{"WeaponEffectOnSpell"};
inline constexpr Event<std::string, float> RemoveWeaponEffectOnSpell{"RemoveWeaponEffectOnSpell"};

// Hits. The sender is the object that was hit.
/// Damage, critical.
inline constexpr Event<float, bool> DamageNumPopUp{"DamageNumPopUp"};
/// Attack type, attack.
inline constexpr Event<std::string, Ref<GameObject>> InstantiateHitEffect{"InstantiateHitEffect"};

// Rooms.
/// The camera room's index.
inline constexpr Event<int> NewRoomActivation{"NewRoomActivation"};
inline constexpr Event<> ResetRooms{"ResetRooms"};
inline constexpr Event<> EnterFight{"EnterFight"};
inline constexpr Event<> CheckToActivateChallengeRoom{"CheckToActivateChallengeRoom"};
inline constexpr Event<> TransitionMaskOn{"TransitionMaskOn"};
inline constexpr Event<> UpdateSkinCollection{"UpdateSkinCollection"};

// Monsters. The sender of the first three is the monster's object.
inline constexpr Event<> RegisterThisMonster{"RegisterThisMonster"};
inline constexpr Event<> RemoveThisMonster{"RemoveThisMonster"};
inline constexpr Event<> MonsterDead{"MonsterDead"};
inline constexpr Event<> BossDead{"BossDead"};
/// The monster's ID.
inline constexpr Event<int> DisplayBossHP{"DisplayBossHP"};
inline constexpr Event<float> UpdateBossHP{"UpdateBossHP"};
inline constexpr Event<> HideBossHP{"HideBossHP"};
inline constexpr Event<> BossChangeState{"BossChangeState"};
/// Which hand; set after the emit.
inline constexpr Event<int> HandDead{"HandDead"};

// Interaction. The sender of those with an ID is the object that is offered.
/// Its tag, its ID.
inline constexpr Event<std::string, int> ShowDetails{"ShowDetails"};
inline constexpr Event<> HideDetails{"HideDetails"};
inline constexpr Event<> ShowInteractButton{"ShowInteractButton"};
inline constexpr Event<> HideInteractButton{"HideInteractButton"};
inline constexpr Event<> PickUp{"PickUp"};
inline constexpr Event<int> PickUpItemFromGround{"PickUpItemFromGround"};
inline constexpr Event<int> PickUpDropItemFromGround{"PickUpDropItemFromGround"};
inline constexpr Event<> ShowPlayerInventory{"ShowPlayerInventory"};
inline constexpr Event<int> UpdateKeyAmount{"UpdateKeyAmount"};
inline constexpr Event<> ShowDrawingArea{"ShowDrawingArea"};
inline constexpr Event<> HideDrawingArea{"HideDrawingArea"};

// Purchases. The shop slot is the sender of the first, and the data of the others.
inline constexpr Event<> PlayerBuyShopItem{"PlayerBuyShopItem"};
inline constexpr Event<Ref<ShopItemCtrl>> BuyItemFromShop{"BuyItemFromShop"};
inline constexpr Event<Ref<ShopItemCtrl>> BuyDropItemFromShop{"BuyDropItemFromShop"};
inline constexpr Event<Ref<ShopItemCtrl>> BuySpellFromShop{"BuySpellFromShop"};

// Raised by content alone.
inline constexpr Event<> PlayerSuccess{"PlayerSuccess"};
inline constexpr Event<> OpenMiniMap{"OpenMiniMap"};
inline constexpr Event<> CloseMiniMap{"CloseMiniMap"};
inline constexpr Event<> ChangeMainButton{"ChangeMainButton"};
inline constexpr Event<> ReturnMainButton{"ReturnMainButton"};
inline constexpr Event<> NewExplosionSpell{"NewExplosionSpell"};
inline constexpr Event<> MonsterStartAimingForPlayer{"MonsterStartAimingForPlayer"};
/// The debuff's type.
inline constexpr Event<int> AddDebuff{"AddDebuff"};
inline constexpr Event<int> RemoveDebuff{"RemoveDebuff"};
/// Stat, change, seconds.
inline constexpr Event<std::string, float, float> SpellEffectOnPlayer{"SpellEffectOnPlayer"};

/// The events that content may emit.
inline constexpr std::array FOR_CONTENT{PlayerSuccess.name,
                                        OpenMiniMap.name,
                                        CloseMiniMap.name,
                                        ChangeMainButton.name,
                                        ReturnMainButton.name,
                                        NewExplosionSpell.name,
                                        MonsterStartAimingForPlayer.name,
                                        AddDebuff.name,
                                        RemoveDebuff.name,
                                        HideDetails.name,
                                        PlayerShowHands.name,
                                        PlayerHideHands.name};

}  // namespace cinnabar::events

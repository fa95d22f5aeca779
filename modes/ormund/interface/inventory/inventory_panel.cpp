/*
 * Ties the shared inventory panel to this mode's profile, tables, HUD and game root through its
 * overrides. Weapon videos take the longest path: CountWeaponVideo counts one in the mode's
 * inventory, and for the CosmicSlap in the hub's profile too, and OnWeaponUnlocked equips that
 * slap in the hub. The slot's slapType carries the kind from the first step to the second, so the
 * count has to come first.
 */
#include "modes/ormund/interface/inventory/inventory_panel.h"

#include "art/items/item.h"
#include "art/ui/sprites.h"
#include "engine/base/per_run.h"
#include "engine/render/portrait.h"
#include "engine/ui/joystick.h"
#include "hub/analytics.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "hub/kit/camera/touch_field.h"
#include "hub/sound/audio_manager.h"
#include "modes/ormund/content/items.h"
#include "modes/ormund/hud/ads_bonus_reward_panel.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/interface/data/enums.h"
#include "modes/ormund/interface/events.h"
#include "modes/ormund/interface/inventory/button_weapon.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/items/map_stands.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/shared/camera/orbit_camera.h"
#include "modes/shared/combat/weapon.h"
#include "modes/shared/houses/tables.h"
#include "modes/shared/vehicle/vehicle_controller.h"

namespace Ormund {

namespace {

InventoryProfiles& Inventory() {
    return Profile().inventoryProfile;
}

}  // namespace

// The slap weapons lie four places above their SlapType values, in the same order: a weapon of
// value 9, if it is in the range, becomes slap 5. A weapon outside the range gives None. A weapon
// added before IceSlap or among the slaps breaks the match unless SlapType or the 4 changes with
// it.
SlapType SlotWeapon::ConverWeaponToSlapType() const {
    return weaponType >= WeaponType::IceSlap && weaponType <= WeaponType::CosmicSlap
               ? static_cast<SlapType>(static_cast<int>(weaponType) - 4)
               : SlapType::None;
}

// What this mode holds.

std::vector<WeaponType> InventoryPanel::WeaponInitInventory() const {
    return Manager().gameConfig.weaponInitInventory;
}

bool InventoryPanel::HoldsWeapon(WeaponType type) const {
    return Inventory().GetWeaponQuantity(type) >= 1;
}

// One number serves as both the quantity held and the videos watched, so a count of 1 already
// makes HoldsWeapon true.
int InventoryPanel::WeaponVideosWatched(WeaponType type) const {
    return Inventory().GetWeaponQuantity(type);
}

Shared::InventoryProfiles& InventoryPanel::HouseInventory() const {
    return Inventory();
}

const Tables& InventoryPanel::HouseTables() const {
    return Manager().tables;
}

// What the choices do.

void InventoryPanel::PlayClick() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(kv_SoundType::buttonClick);
}

bool InventoryPanel::IsPlayerHitOrStunned() const {
    const auto player = Root()._pThirdPersonController;
    return player && (player->_pThirdPersonAction->IsHit || player->_pThirdPersonAction->IsStunned);
}

// Null while the HUD or its in-game panel is missing.
Shared::UseWeaponButton* InventoryPanel::UseButton() const {
    const auto ui = UIMainManager::Instance();
    return ui && ui->inGamePanel ? ui->inGamePanel->buttonWeapon.Get() : nullptr;
}

void InventoryPanel::SetActiveWeapon(WeaponType type) {
    Root().SetActiveWeapon(type);  // the rivals answer a hit by it
}

void InventoryPanel::SetTrapPose(bool isTrap) {
    const auto player = Root()._pThirdPersonController;
    if (!player || Root()._vehicleController) return;  // a rider keeps the pose of his ride
    auto& action = *player->_pThirdPersonAction;
    // The trap pose wins over a carried zibbit; putting the trap away brings ZibbitHold back if he
    // still carries one.
    const auto pose = isTrap                ? PlayerAnimType::UseTrap
                      : action.IsCarrying() ? PlayerAnimType::ZibbitHold
                                            : PlayerAnimType::Normal;
    action.SetPlayerAnimationType(static_cast<int>(pose));
}

void InventoryPanel::CallRoot(RootCall call, int type) {
    CallHouseRoot(Root(), call, type);
}

int InventoryPanel::CountWeaponVideo(Shared::SlotWeapon& slot) {
    // The CosmicSlap is also the hub's: each video counts there as well.
    auto& weapon = static_cast<SlotWeapon&>(slot);
    weapon.slapType = weapon.ConverWeaponToSlapType();
    if (weapon.slapType == SlapType::CosmicSlap) {
        EquipProfile().IncrementSlapVideoWatchedCount(SlapType::CosmicSlap);
        // The hub's profile is separate from the mode's, so it gets its own save.
        SharedProfile().Save();
    }
    Inventory().AddWeaponInventory(slot.weaponType);
    // Read after the increase, so the answer includes this video.
    return WeaponVideosWatched(slot.weaponType);
}

void InventoryPanel::OnWeaponUnlocked(Shared::SlotWeapon& slot) {
    // Unlocking any other weapon changes nothing in the hub.
    if (static_cast<SlotWeapon&>(slot).slapType != SlapType::CosmicSlap) return;
    CommonEquipProfile& equip = EquipProfile();
    equip.SetUnlockSlap(SlapType::CosmicSlap);
    equip.slapEquip = SlapType::CosmicSlap;
    // Raised after the slap is set, so listeners that read the profile find the new one.
    Raise(EquipChangeWeaponEvent{});
    SharedProfile().Save();
}

void InventoryPanel::AfterRewardCounted() {
    AdsBonusRewardPanel::ResetShowInter();
}

void InventoryPanel::AfterVehicleVideo() {
    if (const auto stands = Root()._mapStands) stands->SetInfo();
    TrackShowReward();
}

void InventoryPanel::AfterPetVideo() {
    if (const auto stands = Root()._mapStands) stands->SetInfo();
    TrackShowReward();
}

void InventoryPanel::OnEnable() {
    // Also while hidden: the trap slots follow the traps held.
    ListenTrapCounts<BearTrapEvent, SpikeTrapEvent, GunTurretEvent>(
        this, [this](WeaponType type, int count) { UpdateWeaponSlot(type, count); });
}

void InventoryPanel::FocusShop(bool isFocused) {
    // The view flies round to the player's front while the inventory is open, and back when it closes.
    Ui().FocusShop(isFocused);
    // The lists are refreshed on opening only; closing leaves them as they are.
    if (isFocused) RefreshLists();
}

// The mode's own shop view.
void InventoryPanel::SwitchCameraShop() {
    Root().SwitchCameraShop();
}

void InventoryPanel::SwitchThirdPersionCamera() {
    Root().SwitchThirdPersionCamera();
}

InventoryPanel& InventoryPanel::CheckSpawn() {
    return Ui().CheckSpawnInventoryPanel();
}

}  // namespace Ormund

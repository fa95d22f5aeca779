/*
 * Connects the shared inventory to this mode: the weapon slots, the panel and the use-weapon
 * button answer their base classes from the mode's profile and tables and from the hub's slap
 * counts. A weapon video is counted in the hub and announced as FinishWatchingAd, which enabled
 * slots hear to redraw their count; RefreshSkinShopEvent then lets a completed slot unlock and
 * choose its weapon. Code elsewhere chooses a weapon through ChooseWeapon, which makes the panel
 * if need be. Many overrides look up the UI manager or the player's controller at each call and do
 * nothing, or return an empty answer, when it is absent.
 */
#include "modes/lunvik/interface/inventory/inventory_panel.h"

#include "engine/platform/store.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "hub/profile/shared_item.h"
#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/events.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/pet_stand.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/shared/combat/weapon.h"
#include "modes/shared/offers/item_rewards.h"
#include "modes/shared/vehicle/vehicle_controller.h"

namespace Lunvik {

namespace {

InventoryProfiles& Inventory() {
    return GameManager02::Instance()->PlayerProfile().inventoryProfile;
}

// Get makes the panel if it is not there yet, so a weapon can be chosen before the player has ever
// opened the inventory. Code that must not create it asks IfMade instead, as MadeInventory does.
InventoryPanel& Panel() {
    return Ui().inventoryPanel.Get();
}

}  // namespace

// The trap flag goes along because a trap is chosen like a weapon but held in another pose and
// never swung.
void ChooseWeapon(WeaponType type) {
    Panel().Choose(type, WeaponSprite(type), Shared::IsTrap(type));
}

// The weapon slot.

void SlotWeapon::OnEnable() {
    Shared::SlotWeapon::OnEnable();
    Listen<RefreshUpgradeUIPanelEvent>(this, [this] { Refresh(); });
    Listen<FinishWatchingAd>(this, [this] { Refresh(); });
    Listen<RefreshSkinShopEvent>(this, [this] { OnShopRefreshed(); });
}

// Redraws the count and takes the video badge away once the videos are complete; it never brings
// the badge back. A slot without a panel or a row name has not been filled yet, and an event may
// reach it in that state, hence the guard.
void SlotWeapon::Refresh() {
    if (!panel || rawWeapon.name.empty()) return;
    WriteVideoText();
    if (IsVideoComplete()) videoRewardGo->SetActive(false);
}

void SlotWeapon::OnShopRefreshed() {
    if (!panel || rawWeapon.name.empty()) return;
    Log::Info("OnShopRefreshed");
    Refresh();
    // Every refresh of the shop marks a slap whose videos are complete as owned; only the weapon that has just become
    // the player's is chosen, so that each refresh does not choose the last of them.
    if (!IsVideoComplete()) return;
    // Runs for every completed slap at each refresh, so it is repeated for slaps already owned.
    // The choice below is held back by unlockShown, so a weapon that has already been shown as
    // unlocked does not replace the one in hand.
    EquipProfile().SetUnlockSlap(Kelvora::WeaponSlapMapper::ToSlapType(weaponType));
    if (!unlockShown) ChooseUnlocked();
}

// What is held.

bool InventoryPanel::ListsVehicle(const Shared::InventoryItem& row) const {
    // A ride held from the start is listed only once it is the player's.
    const auto* data = HouseTables().rawVehicleData.Find(static_cast<VehicleType>(row.type));
    // Listed unless the table marks it Included and the player does not have it. A ride that must
    // be unlocked some other way is therefore listed even while locked, and so is a row whose type
    // the table does not know.
    return !data || data->UnlockType != Ormund::UnlockType::Included || IsVehicleUnlocked(row.type);
}

std::vector<WeaponType> InventoryPanel::WeaponInitInventory() const {
    return GameManager02::Instance()->gameConfig.weaponInitInventory;
}

// Reads this mode's inventory, not the hub's slaps: a slap unlocked in the hub alone gives false
// here.
bool InventoryPanel::HoldsWeapon(WeaponType type) const {
    return Inventory().GetWeaponQuantity(type) > 0;
}

// A weapon with no matching slap has no videos to count and gives 0.
int InventoryPanel::WeaponVideosWatched(WeaponType type) const {
    const SlapType slap = Kelvora::WeaponSlapMapper::ToSlapType(type);
    if (slap == SlapType::None) return 0;
    // The hub's count, against this mode's price: a slap owned elsewhere still asks here for what it lacks. One held
    // in this mode's inventory (the snow shop sells them) asks for nothing more.
    const int watched = EquipProfile().GetSlapVideoWatchedCount(slap);
    const auto* row = HouseTables().rawWeaponData.Find(type);
    // Holding the weapon lifts the count to at least the price, never lowers it. With a price of 5
    // and 2 videos watched, a held weapon gives 5 and one not held gives 2; with 7 watched, both
    // give 7. A type without a table row has no price to lift to and gives the plain count.
    return row && HoldsWeapon(type) ? std::max(watched, row->Price) : watched;
}

Shared::InventoryProfiles& InventoryPanel::HouseInventory() const {
    return Inventory();
}

const Ormund::Tables& InventoryPanel::HouseTables() const {
    return GameManager02::Instance()->tables;
}

// What the choices do.

void InventoryPanel::PlayClick() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
}

// Without a controller or a player the answer is false, so a missing player does not count as
// stunned.
bool InventoryPanel::IsPlayerHitOrStunned() const {
    const auto controller = GameControllerZibbit::Instance();
    if (!controller || !controller->_pThirdPersonController) return false;
    const auto& action = controller->PlayerAction();
    return action.IsHit || action.IsStunned;
}

Shared::UseWeaponButton* InventoryPanel::UseButton() const {
    const auto ui = UIMainManager::Instance();
    return ui && ui->inGamePanel ? ui->inGamePanel->buttonWeapon.Get() : nullptr;
}

// The base call comes first and takes the icon by move, so the icon must not be used after it. The
// HUD's copy of the type is then set for those who read it there; OnReset puts that copy back to
// None.
void InventoryPanel::ShowOnWeaponButton(WeaponType type, Sprite icon, bool hasQuantity) {
    HouseInventoryPanel::ShowOnWeaponButton(type, std::move(icon), hasQuantity);
    if (const auto ui = UIMainManager::Instance(); ui && ui->inGamePanel) ui->inGamePanel->weaponType = type;
}

// Changes what the body holds and nothing on the button. The rack is searched for on the character
// at each call, so a character swapped by a new skin is served without a stored pointer; a
// character without a rack is left as it is.
void InventoryPanel::SetActiveWeapon(WeaponType type) {
    const auto controller = GameControllerZibbit::Instance();
    if (!controller || !controller->_pThirdPersonController || !controller->Player().character) return;
    if (const auto rack = controller->Player().character->object().Find<Shared::WeaponRack>())
        rack->SetActiveWeapon(type);
}

// Does nothing while the player rides, so the pose on the vehicle stays. On foot a trap comes
// before everything else: a player who is stealing and takes a trap gets the trap pose, and on
// changing to a weapon gets the carry pose back, as stealing is still set.
void InventoryPanel::SetTrapPose(bool isTrap) {
    const auto controller = GameControllerZibbit::Instance();
    if (!controller || !controller->_pThirdPersonController || controller->_vehicleController) return;
    auto& action = controller->PlayerAction();
    constexpr int TrapPose = static_cast<int>(Ormund::PlayerAnimType::UseTrap);
    action.SetPlayerAnimationType(isTrap            ? TrapPose
                                  : action.stealing ? pThirdPersonAction::CarryPose
                                                    : pThirdPersonAction::NormalPose);
}

void InventoryPanel::CallRoot(RootCall call, int type) {
    Ormund::CallHouseRoot(Controller(), call, type);
}

// Counts one video and returns the new total, or 0 without counting when the weapon has no slap.
// The store is flushed before the event goes out, so listeners react to a count already written.
// The event carries this slot's price as the target, not one from the hub.
int InventoryPanel::CountWeaponVideo(Shared::SlotWeapon& slot) {
    // Counted in the hub, which opens its video-progress panel on the slap.
    const SlapType slap = Kelvora::WeaponSlapMapper::ToSlapType(slot.weaponType);
    if (slap == SlapType::None) return 0;
    const SharedItem item{slap};
    const int watched = item.CountVideo();
    Store::Flush();
    Raise(FinishWatchingAd{item.rewardType(), item.row(), item.icon(), watched, slot.rawWeapon.price});
    return watched;
}

// Unlocks the slap in the hub's profile and saves that at once; the mode's own save is written
// separately in AfterWeaponVideo.
void InventoryPanel::OnWeaponUnlocked(Shared::SlotWeapon& slot) {
    const SlapType slap = Kelvora::WeaponSlapMapper::ToSlapType(slot.weaponType);
    if (slap == SlapType::None) return;
    EquipProfile().SetUnlockSlap(slap);
    SharedProfile().Save();
}

void InventoryPanel::AfterWeaponVideo() {
    GameManager02::Instance()->SaveData();
}

// Restarts the ad break's wait but reports nothing, unlike the vehicle and pet steps below, which
// report and leave the wait alone.
void InventoryPanel::AfterRewardCounted() {
    if (const auto ui = UIMainManager::Instance(); ui && ui->adsBonusRewardPanel)
        ui->adsBonusRewardPanel->ResetShowInter();
    GameManager02::Instance()->SaveData();
}

void InventoryPanel::AfterVehicleVideo() {
    // The ride pads on the map: a ride won here is no longer offered there.
    if (const auto rides = Controller()._vehicleManager) {
        // The pads are refreshed half a second after Init rather than straight away. The manager
        // is checked again then, since the scene may have dropped it in the meantime, and empty
        // entries among the rides are skipped.
        rides->Init();
        After(0.5f, [rides] {
            if (!rides) return;
            for (const auto& ride : rides->vehicleOnMaps)
                if (ride) ride->RefreshVehicleRewardState();
        });
    }
    ReportShowReward();
}

void InventoryPanel::AfterPetVideo() {
    if (const auto pets = Controller()._petManager) pets->Init();
    ReportShowReward();
}

// Hides the badge and no more: no count or ownership changes here. A type without a slot, or with
// an empty one, is ignored.
void InventoryPanel::UnlockSlotWeapon(WeaponType type) {
    if (const auto found = weaponSlots.find(type); found != weaponSlots.end() && found->second)
        found->second->videoRewardGo->SetActive(false);
}

void InventoryPanel::OnEnable() {
    // Also while hidden: the trap slots follow the traps held.
    Ormund::ListenTrapCounts<BearTrapEvent, SpikeTrapEvent, GunTurretEvent>(
        this, [this](WeaponType type, int count) { UpdateWeaponSlot(type, count); });
}

// Acts on gaining focus and ignores losing it. Resetting the stick drops a direction still held as
// the window opens, so the player does not go on walking behind it.
void InventoryPanel::FocusShop(bool isFocused) {
    if (!isFocused) return;
    if (const auto ui = UIMainManager::Instance(); ui && ui->joystick) ui->joystick->Reset();
    RefreshLists();
}

// The rig's own close-up of the player.
void InventoryPanel::SwitchCameraShop() {
    if (const auto ui = UIMainManager::Instance()) ui->SwitchCameraShop();
}

void InventoryPanel::SwitchThirdPersionCamera() {
    if (const auto ui = UIMainManager::Instance()) ui->SwitchThirdPersionCamera();
}

// A ridden vehicle comes before the player, so the body returned is the one that moves. Empty when
// there is neither.
Ref<Object> InventoryPanel::PlayerBody() const {
    const auto controller = GameControllerZibbit::Instance();
    if (!controller) return {};
    if (controller->_vehicleController) return controller->_vehicleController->object();
    return controller->_pThirdPersonController ? Ref<Object>(controller->Player().object()) : Ref<Object>{};
}

Object& InventoryPanel::CameraHolder() {
    return Controller().object();
}

void InventoryPanel::ShowJoystick(bool isShown) {
    if (const auto ui = UIMainManager::Instance()) ui->JoyStick(isShown);
}

// The use-weapon button.

void ButtonWeapon::OnEnable() {
    Ormund::ListenTrapCounts<BearTrapEvent, SpikeTrapEvent, GunTurretEvent>(
        this, [this](WeaponType type, int count) { OnTrapCount(type, count); });
}

void ButtonWeapon::SetSwordWeapon() {
    ChooseWeapon(WeaponType::Sword);
}

// Returns null until the panel has been made, and does not make it: asking must not build a window
// nobody has opened.
Shared::InventoryPanel* ButtonWeapon::MadeInventory() const {
    const auto ui = UIMainManager::Instance();
    return ui ? ui->inventoryPanel.IfMade().Get() : nullptr;
}

void ButtonWeapon::OnReset() {
    if (const auto ui = UIMainManager::Instance(); ui && ui->inGamePanel)
        ui->inGamePanel->weaponType = WeaponType::None;
}

// Puts the weapon in the hands first, whatever it is. A type that is no attack weapon, such as a
// trap, stops there; the rest go on to the HUD's attack.
void ButtonWeapon::ClickButtonUseWeapon() {
    Ui().inventoryPanel->SetActiveWeapon(weaponType);
    if (!IsAttackWeapon(weaponType)) return;
    Log::Info("OnAttack");
    Hud().OnAttack();
}

void ButtonWeapon::ClickButtonInventory() {
    // Makes the panel now, so that it has a frame to start up before Open is called on it. The
    // lambda captures nothing because its closure is gone by the time the coroutine resumes, and
    // captures would go with it; the button is passed as an argument, which the coroutine frame
    // keeps.
    Ui().inventoryPanel.Get();
    Run([](ButtonWeapon*) -> Task {
        co_await NextFrame();
        Ui().inventoryPanel->Open();
    }(this));
}

}  // namespace Lunvik

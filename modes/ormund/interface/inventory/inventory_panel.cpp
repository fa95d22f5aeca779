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
#include "modes/ormund/interface/events.h"
#include "modes/ormund/interface/inventory/button_weapon.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/items/map_stands.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/shared/camera/orbit_camera.h"
#include "modes/shared/combat/weapon.h"
#include "modes/shared/vehicle/vehicle_controller.h"

namespace Ormund {

namespace {

InventoryProfiles& Inventory() {
    return Profile().inventoryProfile;
}

template <class Row, class Type>
Shared::InventoryItem Item(const Row& row, Type type, Sprite icon) {
    return {.type = static_cast<int>(type),
            .name = std::string(EnumName(type)),
            .rarity = static_cast<int>(row.RarityType),
            .byVideo = row.UnlockType == UnlockType::Video,
            .price = row.Price,
            .icon = std::move(icon)};
}

Ref<ButtonWeapon> WeaponButton() {
    const auto ui = UIMainManager::Instance();
    return ui && ui->inGamePanel ? ui->inGamePanel->buttonWeapon : Ref<ButtonWeapon>{};
}

template <class Kind>
bool Holds(const std::vector<Kind>& list, int type) {
    return std::ranges::find(list, static_cast<Kind>(type)) != list.end();
}

Sprite PrizePortrait(std::function<void(Object&)> prize) {
    return Portrait(std::move(prize), {.width = 224, .height = 224, .yaw = 30, .outline = 4});
}

/// Painted once a run, when first shown.
struct Pictures {
    std::map<int, Sprite> pets, vehicles;
};

}  // namespace

Sprite WeaponSprite(WeaponType type) {
    const std::string name(EnumName(type));
    if (std::ranges::find(Art::ItemNames(), name) != Art::ItemNames().end()) return Art::ItemIcon(name);
    return Art::Icon("box");  // the traps, as their stands show them
}

SlapType SlotWeapon::ConverWeaponToSlapType() const {
    return weaponType >= WeaponType::IceSlap && weaponType <= WeaponType::CosmicSlap
               ? static_cast<SlapType>(static_cast<int>(weaponType) - 4)
               : SlapType::None;
}

// What is held.

std::vector<Shared::InventoryItem> InventoryPanel::WeaponRows() const {
    std::vector<Shared::InventoryItem> rows;
    for (const RawWeapon& row : Manager().tables.rawWeaponData.rawWeapons)
        rows.push_back(Item(row, row.WeaponType, WeaponSprite(row.WeaponType)));
    return rows;
}

std::vector<Shared::InventoryItem> InventoryPanel::VehicleRows() const {
    auto& pictures = PerRun<Pictures>().vehicles;
    std::vector<Shared::InventoryItem> rows;
    for (const RawVehicle& row : Manager().tables.rawVehicleData.rawVehicles) {
        const VehicleType type = row.VehicleType;
        if (!pictures.contains(static_cast<int>(type)))
            pictures[static_cast<int>(type)] = PrizePortrait([type](Object& stage) { VehiclePrize(stage, type); });
        auto item = Item(row, type, pictures[static_cast<int>(type)]);
        item.profitBonus = row.ProfitBonus;
        item.speedBonus = row.SpeedBonus;
        rows.push_back(std::move(item));
    }
    return rows;
}

std::vector<Shared::InventoryItem> InventoryPanel::PetRows() const {
    auto& pictures = PerRun<Pictures>().pets;
    std::vector<Shared::InventoryItem> rows;
    for (const RawPet& row : Manager().tables.rawPetData.rawPets) {
        const PetType type = row.PetType;
        if (!pictures.contains(static_cast<int>(type)))
            pictures[static_cast<int>(type)] = PrizePortrait([type](Object& stage) { PetPrize(stage, type); });
        auto item = Item(row, type, pictures[static_cast<int>(type)]);
        item.profitBonus = row.ProfitBonus;
        rows.push_back(std::move(item));
    }
    return rows;
}

std::vector<WeaponType> InventoryPanel::WeaponInitInventory() const {
    return Manager().gameConfig.weaponInitInventory;
}

int InventoryPanel::TrapCount(WeaponType type) const {
    const InventoryProfiles& inventory = Inventory();
    return type == WeaponType::BearTrap    ? inventory.bearTrap
           : type == WeaponType::SpikeTrap ? inventory.spikeTrap
           : type == WeaponType::GunTurret ? inventory.gunTurret
                                           : 0;
}

bool InventoryPanel::HoldsWeapon(WeaponType type) const {
    return Inventory().GetWeaponQuantity(type) >= 1;
}

int InventoryPanel::WeaponVideosWatched(WeaponType type) const {
    return Inventory().GetWeaponQuantity(type);
}

InventoryProfiles& InventoryPanel::RideAndPetProfile() const {
    return Ormund::Inventory();
}

bool HouseInventoryPanel::IsVehicleUnlocked(int type) const {
    return Holds(RideAndPetProfile().vehicleUnlocked, type);
}

int HouseInventoryPanel::EquippedVehicle() const {
    return static_cast<int>(RideAndPetProfile().vehicleEquip);
}

int& HouseInventoryPanel::VehicleVideos(int type) {
    return RideAndPetProfile().vehicleInfoRewards[static_cast<VehicleType>(type)];
}

bool HouseInventoryPanel::IsPetUnlocked(int type) const {
    return Holds(RideAndPetProfile().petUnlocked, type);
}

std::vector<int> HouseInventoryPanel::EquippedPets() const {
    std::vector<int> pets;
    for (const PetType pet : RideAndPetProfile().petEquip) pets.push_back(static_cast<int>(pet));
    return pets;
}

int& HouseInventoryPanel::PetVideos(int type) {
    return RideAndPetProfile().petInfoRewards[static_cast<PetType>(type)];
}

// What the choices do.

void InventoryPanel::PlayClick() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(kv_SoundType::buttonClick);
}

bool InventoryPanel::IsPlayerHitOrStunned() const {
    const auto player = Root()._pThirdPersonController;
    return player && (player->_pThirdPersonAction->IsHit || player->_pThirdPersonAction->IsStunned);
}

void InventoryPanel::ShowOnWeaponButton(WeaponType type, Sprite icon, bool hasQuantity) {
    if (const auto button = WeaponButton()) button->SetUpButton(type, std::move(icon), hasQuantity);
}

void InventoryPanel::ResetWeaponButton() {
    if (const auto button = WeaponButton()) button->ResetButton();
}

void InventoryPanel::SetActiveWeapon(WeaponType type) {
    Root().SetActiveWeapon(type);  // the rivals answer a hit by it
}

void InventoryPanel::SetTrapPose(bool isTrap) {
    const auto player = Root()._pThirdPersonController;
    if (!player || Root()._vehicleController) return;  // a rider keeps the pose of his ride
    auto& action = *player->_pThirdPersonAction;
    const auto pose = isTrap                ? PlayerAnimType::UseTrap
                      : action.IsCarrying() ? PlayerAnimType::ZibbitHold
                                            : PlayerAnimType::Normal;
    action.SetPlayerAnimationType(static_cast<int>(pose));
}

void InventoryPanel::CheckDotRedInventory() {
    if (const auto button = WeaponButton()) button->CheckDotRedInventory(*this);
}

void InventoryPanel::EquipVehicle(int type) {
    Root().EquipVehicle(static_cast<VehicleType>(type));
}

void InventoryPanel::ExitVehicle() {
    Root().ExitVehicle();
}

void InventoryPanel::GetVehicle(int type) {
    Root().GetVehicle(static_cast<VehicleType>(type));
}

void InventoryPanel::EquipPet(int type) {
    Root().EquipPet(static_cast<PetType>(type));
}

void InventoryPanel::UnequipPet(int type) {
    Root().UnequipPet(static_cast<PetType>(type));
}

void InventoryPanel::UnlockPet(int type) {
    Root().UnlockPet(static_cast<PetType>(type));
}

int InventoryPanel::CountWeaponVideo(Shared::SlotWeapon& slot) {
    // The CosmicSlap is also the hub's: each video counts there as well.
    auto& weapon = static_cast<SlotWeapon&>(slot);
    weapon.slapType = weapon.ConverWeaponToSlapType();
    if (weapon.slapType == SlapType::CosmicSlap) {
        EquipProfile().IncrementSlapVideoWatchedCount(SlapType::CosmicSlap);
        SharedProfile().Save();
    }
    Inventory().AddWeaponInventory(slot.weaponType);
    return WeaponVideosWatched(slot.weaponType);
}

void InventoryPanel::OnWeaponUnlocked(Shared::SlotWeapon& slot) {
    if (static_cast<SlotWeapon&>(slot).slapType != SlapType::CosmicSlap) return;
    CommonEquipProfile& equip = EquipProfile();
    equip.SetUnlockSlap(SlapType::CosmicSlap);
    equip.slapEquip = SlapType::CosmicSlap;
    Raise(EquipChangeWeaponEvent{});
    SharedProfile().Save();
}

void InventoryPanel::AfterVehicleVideo() {
    if (const auto stands = Root()._mapStands) stands->SetInfo();
    TrackShowReward();
}

void InventoryPanel::AfterPetVideo() {
    if (const auto stands = Root()._mapStands) stands->SetInfo();
    TrackShowReward();
}

void InventoryPanel::AfterReward() {
    AdsBonusRewardPanel::ResetShowInter();
}

void InventoryPanel::OnEnable() {
    // Also while hidden: the trap slots follow the traps held.
    Listen(this, [this](const BearTrapEvent& event) { UpdateWeaponSlot(WeaponType::BearTrap, event.BearTrap); });
    Listen(this, [this](const SpikeTrapEvent& event) { UpdateWeaponSlot(WeaponType::SpikeTrap, event.SpikeTrap); });
    Listen(this, [this](const GunTurretEvent& event) { UpdateWeaponSlot(WeaponType::GunTurret, event.GunTurret); });
}

void InventoryPanel::FocusShop(bool isFocused) {
    // The view flies round to the player's front while the inventory is open, and back when it closes.
    Ui().FocusShop(isFocused);
    if (!isFocused) return;
    // What the stands on the map unlocked, or a ride left by the road, shows at once.
    RefreshVehicleSlots();
    RefreshPetSlots();
    for (const auto& [type, slot] : vehicleSlots)
        if (slot) slot->SetSibling();
    for (const auto& [type, slot] : petSlots)
        if (slot) slot->SetSibling();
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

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

template <class Row, class Type>
Shared::InventoryItem Item(const Row& row, Type type, Sprite icon) {
    return {.type = static_cast<int>(type),
            .name = std::string(EnumName(type)),
            .rarity = static_cast<int>(row.RarityType),
            .byVideo = row.UnlockType == UnlockType::Video,
            .price = row.Price,
            .icon = std::move(icon)};
}

template <class Kind>
bool Holds(const std::vector<Kind>& list, int type) {
    return std::ranges::find(list, static_cast<Kind>(type)) != list.end();
}

/// Painted once a run, when first shown.
struct Pictures {
    std::map<int, Sprite> pets, vehicles, traps;
};

Sprite Picture(std::map<int, Sprite>& pictures, int type, std::function<void(Object&)> prize) {
    if (!pictures.contains(type))
        pictures[type] = Portrait(std::move(prize), {.width = 224, .height = 224, .yaw = 30, .outline = 4});
    return pictures[type];
}

}  // namespace

Sprite WeaponSprite(WeaponType type) {
    const std::string name(EnumName(type));
    if (std::ranges::find(Art::ItemNames(), name) != Art::ItemNames().end()) return Art::ItemIcon(name);
    if (!Shared::IsTrap(type)) return Art::Icon("box");
    // A trap as its stand shows it, so that the three kinds are told apart.
    return Picture(PerRun<Pictures>().traps, static_cast<int>(type), [type](Object& stage) { TrapPrize(stage, type); });
}

Sprite VehicleSprite(VehicleType type) {
    return Picture(PerRun<Pictures>().vehicles, static_cast<int>(type),
                   [type](Object& stage) { VehiclePrize(stage, type); });
}

Sprite PetSprite(PetType type) {
    return Picture(PerRun<Pictures>().pets, static_cast<int>(type), [type](Object& stage) { PetPrize(stage, type); });
}

SlapType SlotWeapon::ConverWeaponToSlapType() const {
    return weaponType >= WeaponType::IceSlap && weaponType <= WeaponType::CosmicSlap
               ? static_cast<SlapType>(static_cast<int>(weaponType) - 4)
               : SlapType::None;
}

// What the house modes hold.

std::vector<Shared::InventoryItem> HouseInventoryPanel::WeaponRows() const {
    std::vector<Shared::InventoryItem> rows;
    for (const RawWeapon& row : HouseTables().rawWeaponData.rawWeapons)
        rows.push_back(Item(row, row.WeaponType, WeaponSprite(row.WeaponType)));
    return rows;
}

std::vector<Shared::InventoryItem> HouseInventoryPanel::VehicleRows() const {
    std::vector<Shared::InventoryItem> rows;
    for (const RawVehicle& row : HouseTables().rawVehicleData.rawVehicles) {
        auto item = Item(row, row.VehicleType, VehicleSprite(row.VehicleType));
        item.profitBonus = row.ProfitBonus;
        item.speedBonus = row.SpeedBonus;
        rows.push_back(std::move(item));
    }
    return rows;
}

std::vector<Shared::InventoryItem> HouseInventoryPanel::PetRows() const {
    std::vector<Shared::InventoryItem> rows;
    for (const RawPet& row : HouseTables().rawPetData.rawPets) {
        auto item = Item(row, row.PetType, PetSprite(row.PetType));
        item.profitBonus = row.ProfitBonus;
        rows.push_back(std::move(item));
    }
    return rows;
}

int HouseInventoryPanel::TrapCount(WeaponType type) const {
    const Shared::InventoryProfiles& inventory = HouseInventory();
    return type == WeaponType::BearTrap    ? inventory.bearTrap
           : type == WeaponType::SpikeTrap ? inventory.spikeTrap
           : type == WeaponType::GunTurret ? inventory.gunTurret
                                           : 0;
}

bool HouseInventoryPanel::IsVehicleUnlocked(int type) const {
    return Holds(HouseInventory().vehicleUnlocked, type);
}

int HouseInventoryPanel::EquippedVehicle() const {
    return static_cast<int>(HouseInventory().vehicleEquip);
}

int& HouseInventoryPanel::VehicleVideos(int type) {
    return HouseInventory().vehicleInfoRewards[static_cast<VehicleType>(type)];
}

bool HouseInventoryPanel::IsPetUnlocked(int type) const {
    return Holds(HouseInventory().petUnlocked, type);
}

std::vector<int> HouseInventoryPanel::EquippedPets() const {
    std::vector<int> pets;
    for (const PetType pet : HouseInventory().petEquip) pets.push_back(static_cast<int>(pet));
    return pets;
}

int& HouseInventoryPanel::PetVideos(int type) {
    return HouseInventory().petInfoRewards[static_cast<PetType>(type)];
}

void HouseInventoryPanel::ShowOnWeaponButton(WeaponType type, Sprite icon, bool hasQuantity) {
    if (const auto button = UseButton()) button->SetUpButton(type, std::move(icon), hasQuantity);
}

void HouseInventoryPanel::ResetWeaponButton() {
    if (const auto button = UseButton()) button->ResetButton();
}

void HouseInventoryPanel::CheckDotRedInventory() {
    if (const auto button = UseButton()) button->CheckDotRedInventory(*this);
}

// What this mode holds.

std::vector<WeaponType> InventoryPanel::WeaponInitInventory() const {
    return Manager().gameConfig.weaponInitInventory;
}

bool InventoryPanel::HoldsWeapon(WeaponType type) const {
    return Inventory().GetWeaponQuantity(type) >= 1;
}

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

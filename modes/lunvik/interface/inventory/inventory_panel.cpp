#include "modes/lunvik/interface/inventory/inventory_panel.h"

#include "art/items/item.h"
#include "art/ui/sprites.h"
#include "engine/base/per_run.h"
#include "engine/render/portrait.h"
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
#include "modes/ormund/content/items.h"
#include "modes/shared/combat/weapon.h"
#include "modes/shared/offers/item_rewards.h"
#include "modes/shared/vehicle/vehicle_controller.h"

namespace Lunvik {

namespace {

InventoryProfiles& Inventory() {
    return GameManager02::Instance()->PlayerProfile().inventoryProfile;
}

const Tables& Data() {
    return GameManager02::Instance()->tables;
}

template <class Row, class Type>
Shared::InventoryItem Item(const Row& row, Type type, Sprite icon) {
    return {.type = static_cast<int>(type),
            .name = std::string(EnumName(type)),
            .rarity = static_cast<int>(row.RarityType),
            .byVideo = row.UnlockType == Ormund::UnlockType::Video,
            .price = row.Price,
            .icon = std::move(icon)};
}

template <class Kind>
bool Holds(const std::vector<Kind>& list, int type) {
    return std::ranges::find(list, static_cast<Kind>(type)) != list.end();
}

struct Pictures {
    std::map<int, Sprite> pets, vehicles;
};

Sprite Picture(std::map<int, Sprite>& pictures, int type, std::function<void(Object&)> prize) {
    if (!pictures.contains(type))
        pictures[type] = Portrait(std::move(prize), {.width = 224, .height = 224, .yaw = 30, .outline = 4});
    return pictures[type];
}

Ref<ButtonWeapon> WeaponButton() {
    const auto ui = UIMainManager::Instance();
    return ui && ui->inGamePanel ? ui->inGamePanel->buttonWeapon : Ref<ButtonWeapon>{};
}

InventoryPanel& Panel() {
    return Ui().inventoryPanel.Get();
}

}  // namespace

Sprite WeaponSprite(WeaponType type) {
    const std::string name(EnumName(type));
    if (std::ranges::find(Art::ItemNames(), name) != Art::ItemNames().end()) return Art::ItemIcon(name);
    return Art::Icon("box");
}

Sprite VehicleSprite(Ormund::VehicleType type) {
    return Picture(PerRun<Pictures>().vehicles, static_cast<int>(type),
                   [type](Object& stage) { Ormund::VehiclePrize(stage, type); });
}

void ChooseWeapon(WeaponType type) {
    Panel().Choose(type, Lunvik::WeaponSprite(type), Shared::IsTrap(type));
}

// The weapon slot.

void SlotWeapon::OnEnable() {
    Shared::SlotWeapon::OnEnable();
    Listen<RefreshUpgradeUIPanelEvent>(this, [this] { Refresh(); });
    Listen<FinishWatchingAd>(this, [this] { Refresh(); });
    Listen<RefreshSkinShopEvent>(this, [this] { OnShopRefreshed(); });
}

void SlotWeapon::Refresh() {
    if (!panel || rawWeapon.name.empty()) return;
    WriteVideoText();
    if (IsVideoComplete()) videoRewardGo->SetActive(false);
}

void SlotWeapon::OnShopRefreshed() {
    if (!panel || rawWeapon.name.empty()) return;
    Log::Info("OnShopRefreshed");
    const bool wasLocked = videoRewardGo->activeSelf();
    Refresh();
    if (!wasLocked || !IsVideoComplete()) return;
    EquipProfile().SetUnlockSlap(Kelvora::WeaponSlapMapper::ToSlapType(weaponType));
    ChooseUnlocked();
}

// What is held.

std::vector<Shared::InventoryItem> InventoryPanel::WeaponRows() const {
    std::vector<Shared::InventoryItem> rows;
    for (const auto& row : Data().rawWeaponData.rawWeapons) {
        auto item = Item(row, row.WeaponType, Lunvik::WeaponSprite(row.WeaponType));
        // A slap's videos are the hub's, and so is the number that unlocks it: its panel and this list agree.
        if (const SlapType slap = Kelvora::WeaponSlapMapper::ToSlapType(row.WeaponType); slap != SlapType::None) {
            item.price = SharedItem{slap}.videosNeeded();
        }
        rows.push_back(std::move(item));
    }
    return rows;
}

std::vector<Shared::InventoryItem> InventoryPanel::VehicleRows() const {
    std::vector<Shared::InventoryItem> rows;
    for (const auto& row : Data().rawVehicleData.rawVehicles) {
        auto item = Item(row, row.VehicleType, Lunvik::VehicleSprite(row.VehicleType));
        item.profitBonus = row.ProfitBonus;
        item.speedBonus = row.SpeedBonus;
        rows.push_back(std::move(item));
    }
    return rows;
}

std::vector<Shared::InventoryItem> InventoryPanel::PetRows() const {
    auto& pictures = PerRun<Pictures>().pets;
    std::vector<Shared::InventoryItem> rows;
    for (const auto& row : Data().rawPetData.rawPets) {
        const PetType type = row.PetType;
        auto item =
            Item(row, type,
                 Picture(pictures, static_cast<int>(type), [type](Object& stage) { Ormund::PetPrize(stage, type); }));
        item.profitBonus = row.ProfitBonus;
        rows.push_back(std::move(item));
    }
    return rows;
}

bool InventoryPanel::ListsVehicle(const Shared::InventoryItem& row) const {
    // A ride held from the start is listed only once it is the player's.
    const auto* data = Data().rawVehicleData.Find(static_cast<VehicleType>(row.type));
    return !data || data->UnlockType != Ormund::UnlockType::Included || IsVehicleUnlocked(row.type);
}

std::vector<WeaponType> InventoryPanel::WeaponInitInventory() const {
    return GameManager02::Instance()->gameConfig.weaponInitInventory;
}

int InventoryPanel::TrapCount(WeaponType type) const {
    const InventoryProfiles& inventory = Inventory();
    return type == WeaponType::BearTrap    ? inventory.bearTrap
           : type == WeaponType::SpikeTrap ? inventory.spikeTrap
           : type == WeaponType::GunTurret ? inventory.gunTurret
                                           : 0;
}

bool InventoryPanel::HoldsWeapon(WeaponType type) const {
    return Inventory().GetWeaponQuantity(type) > 0;
}

int InventoryPanel::WeaponVideosWatched(WeaponType type) const {
    const SlapType slap = Kelvora::WeaponSlapMapper::ToSlapType(type);
    if (slap == SlapType::None) return 0;
    // Owned, however it was got: as many as it needs.
    const SharedItem item{slap};
    const int watched = EquipProfile().GetSlapVideoWatchedCount(slap);
    return item.IsUnlocked() ? std::max(watched, item.videosNeeded()) : watched;
}

Ormund::InventoryProfiles& InventoryPanel::RideAndPetProfile() const {
    return Lunvik::Inventory();
}

// What the choices do.

void InventoryPanel::PlayClick() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
}

bool InventoryPanel::IsPlayerHitOrStunned() const {
    const auto controller = GameControllerZibbit::Instance();
    if (!controller || !controller->_pThirdPersonController) return false;
    const auto& action = controller->PlayerAction();
    return action.IsHit || action.IsStunned;
}

void InventoryPanel::ShowOnWeaponButton(WeaponType type, Sprite icon, bool hasQuantity) {
    if (const auto button = WeaponButton()) button->SetUpButton(type, std::move(icon), hasQuantity);
    if (const auto ui = UIMainManager::Instance(); ui && ui->inGamePanel) ui->inGamePanel->weaponType = type;
}

void InventoryPanel::ResetWeaponButton() {
    if (const auto button = WeaponButton()) button->ResetButton();
}

void InventoryPanel::SetActiveWeapon(WeaponType type) {
    const auto controller = GameControllerZibbit::Instance();
    if (!controller || !controller->_pThirdPersonController || !controller->Player().character) return;
    if (const auto rack = controller->Player().character->object().Find<Shared::WeaponRack>())
        rack->SetActiveWeapon(type);
}

void InventoryPanel::SetTrapPose(bool isTrap) {
    const auto controller = GameControllerZibbit::Instance();
    if (!controller || !controller->_pThirdPersonController || controller->_vehicleController) return;
    auto& action = controller->PlayerAction();
    constexpr int TrapPose = static_cast<int>(Ormund::PlayerAnimType::UseTrap);
    action.SetPlayerAnimationType(isTrap            ? TrapPose
                                  : action.stealing ? pThirdPersonAction::CarryPose
                                                    : pThirdPersonAction::NormalPose);
}

void InventoryPanel::CheckDotRedInventory() {
    if (const auto button = WeaponButton()) button->CheckDotRedInventory(*this);
}

void InventoryPanel::EquipVehicle(int type) {
    Controller().EquipVehicle(static_cast<VehicleType>(type));
}

void InventoryPanel::ExitVehicle() {
    Controller().ExitVehicle();
}

void InventoryPanel::GetVehicle(int type) {
    Controller().GetVehicle(static_cast<VehicleType>(type));
}

void InventoryPanel::EquipPet(int type) {
    Controller().EquipPet(static_cast<PetType>(type));
}

void InventoryPanel::UnequipPet(int type) {
    Controller().UnequipPet(static_cast<PetType>(type));
}

void InventoryPanel::UnlockPet(int type) {
    Controller().UnlockPet(static_cast<PetType>(type));
}

int InventoryPanel::CountWeaponVideo(Shared::SlotWeapon& slot) {
    // Counted in the hub, which opens its video-progress panel on the slap.
    const SlapType slap = Kelvora::WeaponSlapMapper::ToSlapType(slot.weaponType);
    if (slap != SlapType::None) Shared::CountVideoAndAnnounce(SharedItem{slap});
    return WeaponVideosWatched(slot.weaponType);
}

void InventoryPanel::OnWeaponUnlocked(Shared::SlotWeapon& slot) {
    const SlapType slap = Kelvora::WeaponSlapMapper::ToSlapType(slot.weaponType);
    if (slap == SlapType::None) return;
    EquipProfile().SetUnlockSlap(slap);
    SharedProfile().Save();
}

void InventoryPanel::AfterReward() {
    RewardGranted();
    GameManager02::Instance()->SaveData();
}

void InventoryPanel::AfterVehicleVideo() {
    // The ride pads on the map: a ride won here is no longer offered there.
    const auto rides = Controller()._vehicleManager;
    if (!rides) return;
    rides->Init();
    After(0.5f, [rides] {
        if (!rides) return;
        for (const auto& ride : rides->vehicleOnMaps)
            if (ride) ride->RefreshVehicleRewardState();
    });
}

void InventoryPanel::AfterPetVideo() {
    if (const auto pets = Controller()._petManager) pets->Init();
}

void InventoryPanel::UnlockSlotWeapon(WeaponType type) {
    if (const auto found = weaponSlots.find(type); found != weaponSlots.end() && found->second)
        found->second->videoRewardGo->SetActive(false);
}

void InventoryPanel::OnEnable() {
    // Also while hidden: the trap slots follow the traps held.
    Listen(this, [this](const BearTrapEvent& event) { UpdateWeaponSlot(WeaponType::BearTrap, event.BearTrap); });
    Listen(this, [this](const SpikeTrapEvent& event) { UpdateWeaponSlot(WeaponType::SpikeTrap, event.SpikeTrap); });
    Listen(this, [this](const GunTurretEvent& event) { UpdateWeaponSlot(WeaponType::GunTurret, event.GunTurret); });
}

void InventoryPanel::FocusShop(bool isFocused) {
    if (!isFocused) return;
    if (const auto ui = UIMainManager::Instance(); ui && ui->joystick) ui->joystick->Reset();
    RefreshVehicleSlots();
    RefreshPetSlots();
    for (const auto& [type, slot] : vehicleSlots)
        if (slot) slot->SetSibling();
    for (const auto& [type, slot] : petSlots)
        if (slot) slot->SetSibling();
}

// The rig's own close-up of the player.
void InventoryPanel::SwitchCameraShop() {
    if (const auto ui = UIMainManager::Instance()) ui->SwitchCameraShop();
}

void InventoryPanel::SwitchThirdPersionCamera() {
    if (const auto ui = UIMainManager::Instance()) ui->SwitchThirdPersionCamera();
}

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
    Listen(this, [this](const BearTrapEvent& event) { OnTrapCount(WeaponType::BearTrap, event.BearTrap); });
    Listen(this, [this](const SpikeTrapEvent& event) { OnTrapCount(WeaponType::SpikeTrap, event.SpikeTrap); });
    Listen(this, [this](const GunTurretEvent& event) { OnTrapCount(WeaponType::GunTurret, event.GunTurret); });
}

void ButtonWeapon::SetInfo() {
    btnUseWeapon->onClick.Clear();
    btnUseWeapon->onClick.Add(this, &ButtonWeapon::ClickButtonUseWeapon);
    SetSwordWeapon();
}

void ButtonWeapon::SetSwordWeapon() {
    ChooseWeapon(WeaponType::Sword);
}

void ButtonWeapon::ResetButton() {
    weaponType = WeaponType::None;
    if (const auto ui = UIMainManager::Instance()) {
        if (ui->inGamePanel) ui->inGamePanel->weaponType = WeaponType::None;
        if (const auto& panel = ui->inventoryPanel.IfMade()) {
            panel->weaponTypeChoose = WeaponType::None;
            panel->RefreshWeaponChoose();
        }
    }
    object().SetActive(false);
}

int ButtonWeapon::GetTrapQuantity(WeaponType type) const {
    return Ui().inventoryPanel->TrapCount(type);
}

void ButtonWeapon::ClickButtonUseWeapon() {
    Ui().inventoryPanel->SetActiveWeapon(weaponType);
    if (!IsAttackWeapon(weaponType)) return;
    Log::Info("OnAttack");
    Hud().OnAttack();
}

void ButtonWeapon::ClickButtonInventory() {
    Ui().inventoryPanel.Get();
    Run([](ButtonWeapon*) -> Task {
        co_await NextFrame();
        Ui().inventoryPanel->Open();
    }(this));
}

void ButtonWeapon::CheckDotRedInventory(const Shared::InventoryPanel& panel) {
    if (!redDotInventory || panel.weaponSlots.empty()) return;
    const bool anyNew = std::ranges::any_of(panel.weaponSlots, [](const auto& entry) {
        return entry.second && entry.second->object().activeSelf() && entry.second->hasNewWeapon;
    });
    redDotInventory->SetActive(anyNew);
}

}  // namespace Lunvik

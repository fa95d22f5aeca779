#pragma once

#include "modes/ormund/interface/data/enums.h"
#include "modes/shared/inventory/inventory_panel.h"

namespace Ormund {

/// A weapon of the inventory. The slaps among them are also the hub's.
class SlotWeapon : public Shared::SlotWeapon {
public:
    SlapType slapType = SlapType::None;

    SlapType ConverWeaponToSlapType() const;
};

using SlotVehicle = Shared::SlotVehicle;
using SlotPet = Shared::SlotPet;

class InventoryProfiles;

/// What both house modes' inventories say of rides and pets, which their inventory profiles keep alike.
class HouseInventoryPanel : public Shared::InventoryPanel {
public:
    bool IsVehicleUnlocked(int type) const override;
    int EquippedVehicle() const override;
    int& VehicleVideos(int type) override;
    bool IsPetUnlocked(int type) const override;
    std::vector<int> EquippedPets() const override;
    int& PetVideos(int type) override;

protected:
    virtual InventoryProfiles& RideAndPetProfile() const = 0;
};

/// The inventory of this mode: weapons watched for are counted in the mode's save, and the CosmicSlap in the hub's
/// too, so that the other modes find it owned once it is unlocked here.
class InventoryPanel : public HouseInventoryPanel {
public:
    std::vector<Shared::InventoryItem> WeaponRows() const override;
    std::vector<Shared::InventoryItem> VehicleRows() const override;
    std::vector<Shared::InventoryItem> PetRows() const override;
    std::vector<WeaponType> WeaponInitInventory() const override;
    int TrapCount(WeaponType type) const override;
    bool HoldsWeapon(WeaponType type) const override;
    int WeaponVideosWatched(WeaponType type) const override;

    void PlayClick() override;
    bool IsPlayerHitOrStunned() const override;
    void ShowOnWeaponButton(WeaponType type, Sprite icon, bool hasQuantity) override;
    void ResetWeaponButton() override;
    InventoryProfiles& RideAndPetProfile() const override;

    void SetActiveWeapon(WeaponType type) override;
    void SetTrapPose(bool isTrap) override;
    void CheckDotRedInventory() override;
    void EquipVehicle(int type) override;
    void ExitVehicle() override;
    void GetVehicle(int type) override;
    void EquipPet(int type) override;
    void UnequipPet(int type) override;
    void UnlockPet(int type) override;
    int CountWeaponVideo(Shared::SlotWeapon& slot) override;
    void OnWeaponUnlocked(Shared::SlotWeapon& slot) override;
    void AfterVehicleVideo() override;
    void AfterPetVideo() override;
    void AfterReward() override;

    /// The panel, made the first time that anything asks for it.
    static InventoryPanel& CheckSpawn();

private:
    void OnEnable() override;
    void FocusShop(bool isFocused) override;
    void SwitchCameraShop() override;
    void SwitchThirdPersionCamera() override;
};

/// The picture of a weapon, vehicle or pet, as the inventory and the use-weapon button show it.
Sprite WeaponSprite(WeaponType type);

}  // namespace Ormund

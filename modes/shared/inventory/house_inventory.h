#pragma once

#include "modes/shared/houses/enums.h"
#include "modes/shared/inventory/inventory_panel.h"
#include "modes/shared/inventory/use_weapon_button.h"

namespace Shared {
class InventoryProfiles;
}

namespace Ormund {
using Engine::Sprite;

struct Tables;

/// What both house modes' inventories hold: their tables and their inventory profiles are alike.
class HouseInventoryPanel : public Shared::InventoryPanel {
public:
    std::vector<Shared::InventoryItem> WeaponRows() const override;
    std::vector<Shared::InventoryItem> VehicleRows() const override;
    std::vector<Shared::InventoryItem> PetRows() const override;
    int TrapCount(WeaponType type) const override;
    bool IsVehicleUnlocked(int type) const override;
    int EquippedVehicle() const override;
    int& VehicleVideos(int type) override;
    bool IsPetUnlocked(int type) const override;
    std::vector<int> EquippedPets() const override;
    int& PetVideos(int type) override;

    /// On the HUD's use-weapon button.
    void ShowOnWeaponButton(WeaponType type, Sprite icon, bool hasQuantity) override;
    void ResetWeaponButton() override;
    void CheckDotRedInventory() override;

protected:
    virtual Shared::UseWeaponButton* UseButton() const = 0;
    virtual Shared::InventoryProfiles& HouseInventory() const = 0;
    virtual const Tables& HouseTables() const = 0;
};

/// Runs a call of the inventory on a house mode's root, which names its rides and pets alike in both modes.
template <class Root>
void CallHouseRoot(Root& root, Shared::InventoryPanel::RootCall call, int type) {
    using enum Shared::InventoryPanel::RootCall;
    const auto vehicle = static_cast<VehicleType>(type);
    const auto pet = static_cast<PetType>(type);
    switch (call) {
        case EquipVehicle: return root.EquipVehicle(vehicle);
        case ExitVehicle: return root.ExitVehicle();
        case GetVehicle: return root.GetVehicle(vehicle);
        case EquipPet: return root.EquipPet(pet);
        case UnequipPet: return root.UnequipPet(pet);
        case UnlockPet: return root.UnlockPet(pet);
    }
}

/// `onCount(kind, count)` each time one of the player's three trap counts changes, while `self` is enabled. Each
/// house mode tells them on events of its own.
template <class BearEvent, class SpikeEvent, class TurretEvent, class Self, class OnCount>
void ListenTrapCounts(Self* self, OnCount onCount) {
    Common::Listen(self, [onCount](const BearEvent& event) { onCount(WeaponType::BearTrap, event.BearTrap); });
    Common::Listen(self, [onCount](const SpikeEvent& event) { onCount(WeaponType::SpikeTrap, event.SpikeTrap); });
    Common::Listen(self, [onCount](const TurretEvent& event) { onCount(WeaponType::GunTurret, event.GunTurret); });
}

/// The pictures of a weapon, a ride and a pet, as the inventory and the HUD's buttons show them.
Sprite WeaponSprite(WeaponType type);
Sprite VehicleSprite(VehicleType type);
Sprite PetSprite(PetType type);

}  // namespace Ormund

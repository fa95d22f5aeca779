#pragma once

#include "modes/ormund/interface/data/enums.h"
#include "modes/shared/inventory/house_inventory.h"
#include "modes/shared/inventory/inventory_panel.h"
#include "modes/shared/inventory/use_weapon_button.h"

namespace Ormund {

/// A weapon of the inventory. The slaps among them are also the hub's.
class SlotWeapon : public Shared::SlotWeapon {
public:
    SlapType slapType = SlapType::None;

    SlapType ConverWeaponToSlapType() const;
};

using SlotVehicle = Shared::SlotVehicle;
using SlotPet = Shared::SlotPet;

/// The inventory of this mode: weapons watched for are counted in the mode's save, and the CosmicSlap in the hub's
/// too, so that the other modes find it owned once it is unlocked here.
class InventoryPanel : public HouseInventoryPanel {
public:
    std::vector<WeaponType> WeaponInitInventory() const override;
    bool HoldsWeapon(WeaponType type) const override;
    int WeaponVideosWatched(WeaponType type) const override;

    bool IsPlayerHitOrStunned() const override;
    void PlayClick() override;
    void SetActiveWeapon(WeaponType type) override;
    void SetTrapPose(bool isTrap) override;
    void CallRoot(RootCall call, int type) override;
    int CountWeaponVideo(Shared::SlotWeapon& slot) override;
    void OnWeaponUnlocked(Shared::SlotWeapon& slot) override;
    void AfterRewardCounted() override;
    void AfterVehicleVideo() override;
    void AfterPetVideo() override;

    /// The panel, made the first time that anything asks for it.
    static InventoryPanel& CheckSpawn();

private:
    Shared::UseWeaponButton* UseButton() const override;
    Shared::InventoryProfiles& HouseInventory() const override;
    const Tables& HouseTables() const override;
    void OnEnable() override;
    void FocusShop(bool isFocused) override;
    void SwitchCameraShop() override;
    void SwitchThirdPersionCamera() override;
};

}  // namespace Ormund

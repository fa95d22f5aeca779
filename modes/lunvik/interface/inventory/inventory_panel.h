#pragma once

#include "modes/lunvik/lunvik.h"
#include "modes/shared/inventory/house_inventory.h"
#include "modes/shared/inventory/inventory_panel.h"
#include "modes/shared/inventory/use_weapon_button.h"

namespace Lunvik {

using Ormund::WeaponType;

/// A weapon of the inventory. Its videos are the hub's slap videos, so the hub's video-progress panel and the shops
/// of other modes count them too: the slot follows what they say.
class SlotWeapon : public Shared::SlotWeapon {
private:
    void OnEnable() override;
    void Refresh();

    /// The hub's panel claimed it: a weapon newly unlocked is chosen, one owned before is left alone.
    void OnShopRefreshed();
};

using SlotVehicle = Shared::SlotVehicle;
using SlotPet = Shared::SlotPet;

/// The inventory of this mode. Weapons that videos unlock are the hub's slaps.
class InventoryPanel : public Ormund::HouseInventoryPanel {
public:
    InventoryPanel() { hidesTabsOnClose = false; }

    /// A slap takes as many videos as the hub asks for it.
    std::vector<WeaponType> WeaponInitInventory() const override;
    bool HoldsWeapon(WeaponType type) const override;
    int WeaponVideosWatched(WeaponType type) const override;
    bool ListsVehicle(const Shared::InventoryItem& row) const override;

    /// The rivals read the weapon on the button from the HUD.
    void ShowOnWeaponButton(WeaponType type, Sprite icon, bool hasQuantity) override;
    void PlayClick() override;
    bool IsPlayerHitOrStunned() const override;
    void SetActiveWeapon(WeaponType type) override;
    void SetTrapPose(bool isTrap) override;
    void CallRoot(RootCall call, int type) override;
    int CountWeaponVideo(Shared::SlotWeapon& slot) override;
    void OnWeaponUnlocked(Shared::SlotWeapon& slot) override;
    void AfterWeaponVideo() override;
    void AfterRewardCounted() override;
    void AfterVehicleVideo() override;
    void AfterPetVideo() override;

    /// The snow shop gave it: its video badge goes.
    void UnlockSlotWeapon(WeaponType type);

private:
    Shared::UseWeaponButton* UseButton() const override;
    Shared::InventoryProfiles& HouseInventory() const override;
    const Ormund::Tables& HouseTables() const override;
    void OnEnable() override;
    void OnStart() override { SetInfo(); }
    void FocusShop(bool isFocused) override;
    void SwitchCameraShop() override;
    void SwitchThirdPersionCamera() override;
    Ref<Object> PlayerBody() const override;
    Object& CameraHolder() override;
    void ShowJoystick(bool isShown) override;
};

using Ormund::VehicleSprite;
using Ormund::WeaponSprite;

/// The use-weapon button: it swings the weapon chosen in the inventory. A trap on it only shows in the hands: the
/// rivals here cannot be trapped.
class ButtonWeapon : public Shared::UseWeaponButton {
public:
    void SetSwordWeapon() override;
    void ClickButtonUseWeapon() override;

    /// The HUD's inventory button: the panel opens a frame after it is made.
    void ClickButtonInventory();

private:
    Shared::InventoryPanel* MadeInventory() const override;
    void OnReset() override;
    void OnEnable() override;
};

/// The weapon on the button, in the hands and marked in the inventory, whoever chose it: the inventory, a stand or
/// a shop.
void ChooseWeapon(WeaponType type);

}  // namespace Lunvik

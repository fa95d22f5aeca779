/*
 * Keeps the HUD's use-weapon button in step with the inventory: choosing a weapon puts its picture
 * on the button and shows it, and a reset clears the choice on both sides and hides it. The
 * inventory may not have been made yet, so what is fetched through MadeInventory is tested for
 * null.
 */
#include "modes/shared/inventory/use_weapon_button.h"

#include "modes/shared/inventory/inventory_panel.h"

namespace Shared {

using Ormund::WeaponType;

bool UseWeaponButton::IsAttackWeapon(WeaponType type) {
    using enum WeaponType;
    // The range follows the enum's order: a weapon declared between IceSlap and CosmicSlap counts
    // as swung.
    return type == Sword || type == BaseballBat || (type >= IceSlap && type <= CosmicSlap);
}

void UseWeaponButton::SetInfo() {
    // Cleared first, so that a second setup does not make one tap act twice.
    btnUseWeapon->onClick.Clear();
    btnUseWeapon->onClick.Add(this, &UseWeaponButton::ClickButtonUseWeapon);
    SetSwordWeapon();
}

void UseWeaponButton::SetUpButton(WeaponType type, Sprite sprite, bool hasQuantity) {
    weaponType = type;
    icon->SetSprite(std::move(sprite));
    txtQuantity->object().SetActive(hasQuantity);
    if (hasQuantity) ChangeTextQuantity(GetTrapQuantity(type));
    object().SetActive(true);
}

int UseWeaponButton::GetTrapQuantity(WeaponType type) const {
    const InventoryPanel* panel = MadeInventory();
    return panel ? panel->TrapCount(type) : 0;
}

void UseWeaponButton::ResetButton() {
    weaponType = WeaponType::None;
    if (InventoryPanel* panel = MadeInventory()) {
        panel->weaponTypeChoose = WeaponType::None;
        panel->RefreshWeaponChoose();
    }
    OnReset();
    object().SetActive(false);
}

void UseWeaponButton::CheckDotRedInventory(const InventoryPanel& panel) {
    // Without slots the dot stays as it was.
    if (!redDotInventory || panel.weaponSlots.empty()) return;
    const bool anyNew = std::ranges::any_of(panel.weaponSlots, [](const auto& entry) {
        return entry.second && entry.second->object().activeSelf() && entry.second->hasNewWeapon;
    });
    redDotInventory->SetActive(anyNew);
}

}  // namespace Shared

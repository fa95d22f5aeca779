/*
 * Carries what the shared profile has equipped over to the player and the HUD, for the coils and
 * for the slaps with the hook. A tap changes the profile first; SetInfo then redraws the slot and
 * ends in UpdateEquipState, which applies or removes the effect.
 */
#include "modes/shared/item_bar/equip_slots.h"

#include "hub/game_manager.h"
#include "modes/shared/hook/hook_gun_animation.h"
#include "modes/shared/hud/weapon_button.h"

namespace Shared {

using Common::CoilType;
using Common::SlapType;
using Ormund::WeaponType;

std::string_view CoilSlot::title() const {
    switch (type) {
        case CoilType::SpeedCoil: return "Speed Coil";
        case CoilType::GravityCoil: return "Gravity Coil";
        case CoilType::FusionCoil: return "Fusion Coil";
        default: return "";
    }
}

void CoilSlot::OnUsing() {
    // A refused toggle skips the redraw and only logs that no more coils can be worn.
    if (Common::EquipProfile().ToggleEquipCoil(type)) return SetInfo();
    Log::Info("Không thể equip thêm coil (đã đủ slot).");
}

void CoilSlot::ApplyAllCoilEffects() {
    const auto& profile = Common::EquipProfile();
    ApplyCoils(profile.IsCoilEquipped(CoilType::SpeedCoil), profile.IsCoilEquipped(CoilType::GravityCoil),
               profile.IsCoilEquipped(CoilType::FusionCoil));
}

std::string_view HookSlapSlot::title() const {
    return type == SlapType::Hook ? "Grappling hook" : SlapSlot::title();
}

void HookSlapSlot::ApplyEffect() {
    // A video may end after the player has gone: the item still counts, and there is nobody to hand it to.
    HookGunRack* const rack = hands();
    if (!rack) return;
    if (type == SlapType::InfinitySlap) ShowWeapon(*rack, *weaponButton, WeaponType::InfinitySlap, weaponSprite(type));
    if (type == SlapType::CosmicSlap) ShowWeapon(*rack, *weaponButton, WeaponType::CosmicSlap, weaponSprite(type));
    if (type != SlapType::Hook) return;
    ShowHook(*rack, true);
    HideWeapons(*rack, *weaponButton);
}

// Runs for each slap that is not worn, on every refresh, not just when one is taken off. After a
// change from InfinitySlap to CosmicSlap the profile already names CosmicSlap, so the InfinitySlap
// slot leaves the weapon alone, whichever of the two is refreshed last.
void HookSlapSlot::RemoveEffect() {
    HookGunRack* const rack = hands();
    if (!rack) return;
    if (type == SlapType::Hook) return ShowHook(*rack, false);
    // Any other slap that is worn has put up its own.
    if (Common::EquipProfile().slapEquip == SlapType::None) HideWeapons(*rack, *weaponButton);
}

void HookSlapSlot::ShowHook(HookGunRack& rack, bool shown) {
    rack.SetActiveHook(shown);
    hookButton->SetActive(shown);
    aimMark->SetActive(shown);
}

}  // namespace Shared

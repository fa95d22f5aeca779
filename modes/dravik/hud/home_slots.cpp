#include "modes/dravik/hud/home_slots.h"

#include "engine/ui/image.h"
#include "hub/game_manager.h"
#include "modes/dravik/game_controller.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/hud/ingame_panel.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/player/player_animation.h"
#include "modes/dravik/player/player_controller.h"

namespace Dravik {
namespace {

using Ormund::WeaponType;

PlayerAnimation& Hands() {
    return *Controller()._pThirdPersonController->playerAnimation;
}

void ShowHook(bool shown) {
    Hands().SetActiveHook(shown);
    Hud().btnUseHook->SetActive(shown);
    Hud().red->SetActive(shown);
}

void ShowWeapon(WeaponType type, SlapType slap) {
    Shared::ShowWeapon(Hands(), *Hud().buttonWeapon, type, Game().spriteCollection.GetBackgroundSlap(slap));
}

void HideWeapons() {
    Shared::HideWeapons(Hands(), *Hud().buttonWeapon);
}

}  // namespace

std::string_view CoilHome::title() const {
    switch (type) {
        case CoilType::SpeedCoil: return "Speed Coil";
        case CoilType::GravityCoil: return "Gravity Coil";
        case CoilType::FusionCoil: return "Fusion Coil";
        default: return "";
    }
}

void CoilHome::OnUsing() {
    if (EquipProfile().ToggleEquipCoil(type)) return SetInfo();
    Log::Info("Không thể equip thêm coil (đã đủ slot).");
}

void CoilHome::ApplyAllCoilEffects() {
    auto& level = Controller();
    level.canMoveFaster = EquipProfile().IsCoilEquipped(CoilType::SpeedCoil);
    level.canDoubleJump = EquipProfile().IsCoilEquipped(CoilType::GravityCoil);
    level.isFusionCoil = EquipProfile().IsCoilEquipped(CoilType::FusionCoil);
    level.ApplyCoilJump(level.canDoubleJump, level.isFusionCoil);
}

std::string_view SlapHome::title() const {
    return type == SlapType::Hook ? "Grappling hook" : SlapSlot::title();
}

void SlapHome::ApplyEffect() {
    Log::Info("ApplyEffect");
    if (type == SlapType::InfinitySlap) ShowWeapon(WeaponType::InfinitySlap, SlapType::InfinitySlap);
    if (type == SlapType::CosmicSlap) ShowWeapon(WeaponType::CosmicSlap, SlapType::CosmicSlap);
    if (type != SlapType::Hook) return;
    ShowHook(true);
    HideWeapons();
}

void SlapHome::RemoveEffect() {
    if (type == SlapType::Hook) return ShowHook(false);
    if (EquipProfile().slapEquip == SlapType::None) HideWeapons();  // any other has put up its own
}

void SlapHome::OnUsing() {
    SlapSlot::OnUsing();
    // A slap in the hand leaves no hand for the can.
    if (!Controller().curGas) return;
    Controller().HideGas();
    if (const auto player = Controller()._pThirdPersonController)
        player->_pThirdPersonAction->IsHoldingFuelTank = false;
}

void SlapHome::DisableCurrentSlap() {
    EquipProfile().slapEquip = SlapType::None;
    if (const auto player = Controller()._pThirdPersonController) {
        Hands().SetActiveHook(false);
        Hands().DisiableAllWeapon();
    }
    Hud().btnUseHook->SetActive(false);
    Hud().red->SetActive(false);
    Hud().buttonWeapon->object().SetActive(false);
    SetInfo();
}

void ButtonWeapon::Attack() {
    Hud().OnAttack();
}

}  // namespace Dravik

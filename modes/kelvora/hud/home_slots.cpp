#include "modes/kelvora/hud/home_slots.h"

#include "engine/ui/image.h"
#include "hub/game_manager.h"
#include "modes/kelvora/game_controller.h"
#include "modes/kelvora/game_manager.h"
#include "modes/kelvora/hud/ingame_panel.h"
#include "modes/kelvora/hud/ui_manager.h"
#include "modes/kelvora/player/player_animation.h"
#include "modes/kelvora/player/player_controller.h"

namespace Kelvora {
namespace {

using Ormund::WeaponType;

PlayerAnimation& Hands() {
    return *Level()._pThirdPersonController->playerAnimation;
}

void ShowHook(bool shown) {
    Hands().SetActiveHook(shown);
    Hud().btnUseHook->SetActive(shown);
    Hud().red->SetActive(shown);
}

void ShowWeapon(WeaponType type, int spriteIndex) {
    Shared::ShowWeapon(Hands(), *Hud().buttonWeapon, type, Game().kvSpriteCollection.GetSpriteWeapon(spriteIndex));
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
    auto& level = Level();
    level.canMoveFaster = EquipProfile().IsCoilEquipped(CoilType::SpeedCoil);
    level.canDoubleJump = EquipProfile().IsCoilEquipped(CoilType::GravityCoil);
    level.isFusionCoil = EquipProfile().IsCoilEquipped(CoilType::FusionCoil);
    level.ApplyCoilJump(level.canDoubleJump, level.isFusionCoil);
}

std::string_view SlapHome::title() const {
    return type == SlapType::Hook ? "Grappling hook" : SlapSlot::title();
}

void SlapHome::ApplyEffect() {
    if (type == SlapType::InfinitySlap) ShowWeapon(WeaponType::InfinitySlap, 1);
    if (type == SlapType::CosmicSlap) ShowWeapon(WeaponType::CosmicSlap, 2);
    if (type != SlapType::Hook) return;
    ShowHook(true);
    HideWeapons();
}

void SlapHome::RemoveEffect() {
    if (type == SlapType::Hook) return ShowHook(false);
    if (EquipProfile().slapEquip == SlapType::None) HideWeapons();  // any other has put up its own
}

void ButtonWeapon::Attack() {
    Hud().OnAttack();
}

}  // namespace Kelvora

/*
 * Answers the HUD's weapon button. A press first makes sure of the inventory and sets the active
 * weapon, then either starts a swing or places a trap and goes back to the sword. The player is
 * looked up afresh at each use, since he and the round's scene can be missing.
 */
#include "modes/ormund/interface/inventory/button_weapon.h"

#include "engine/nav/navigation.h"
#include "hub/sound/audio_manager.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/interface/events.h"
#include "modes/ormund/interface/inventory/inventory_panel.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/items/trap_manager.h"
#include "modes/ormund/world/player/player_skin.h"
#include "modes/ormund/world/player/third_person_controller.h"

namespace Ormund {

namespace {

Ref<PlayerSkin> PlayerSkinNow() {
    const auto root = GameController::Instance();
    const auto player = root ? root->_pThirdPersonController : nullptr;
    return player ? player->_playerSkin : nullptr;
}

}  // namespace

void ButtonWeapon::OnEnable() {
    ListenTrapCounts<BearTrapEvent, SpikeTrapEvent, GunTurretEvent>(
        this, [this](WeaponType type, int count) { OnTrapCount(type, count); });
}

void ButtonWeapon::SetSwordWeapon() {
    InventoryPanel& inventory = InventoryPanel::CheckSpawn();
    inventory.Choose(WeaponType::Sword, WeaponSprite(WeaponType::Sword), false);
    if (const auto skin = PlayerSkinNow()) skin->SetPlayerSwordInfo();
}

// Unlike CheckSpawn, this does not make the panel: the answer is null until something else has.
Shared::InventoryPanel* ButtonWeapon::MadeInventory() const {
    const auto ui = UIMainManager::Instance();
    return ui ? ui->inventoryPanel.IfMade().Get() : nullptr;
}

void ButtonWeapon::OnReset() {
    if (const auto skin = PlayerSkinNow()) skin->ResetPlayerStatus();
}

void ButtonWeapon::ClickButtonUseWeapon() {
    if (!GameController::Instance()) return;  // the round's scene is going
    Log::Info("Use: {}", EnumName(weaponType));
    InventoryPanel& inventory = InventoryPanel::CheckSpawn();
    // Reaches the game root before the swing starts, since the rivals answer a hit by the weapon
    // set there.
    inventory.SetActiveWeapon(weaponType);
    if (IsAttackWeapon(weaponType)) {
        if (const auto player = Root()._pThirdPersonController) player->_pThirdPersonAction->SetAttack();
        return;
    }
    // A trap goes onto the walkable ground in front of the player, and the sword comes back to the hands.
    const auto player = Root()._pThirdPersonController;
    const auto traps = Root()._trapManager;
    // No trap is placed from a vehicle, and a weaponType that is neither an attack weapon nor a
    // trap ends here.
    if (!player || !traps || Root()._vehicleController || !Shared::IsTrap(weaponType)) return;
    const auto ground = Navigation::NearestPoint(player->posTrap->position(), 5);
    // SetDepth comes off the height of the ground found. When there is no ground or PlaceTrap
    // refuses, the trap stays chosen and the sword is not taken.
    if (!ground || !traps->PlaceTrap(weaponType, *ground - Vec3{0, TrapManager::SetDepth, 0})) return;
    SetSwordWeapon();
}

void ButtonWeapon::ClickButtonInventory() {
    InventoryPanel::CheckSpawn().Open();  // with the click of its weapons tab
}

}  // namespace Ormund

/*
 * Moves traps in and out of the player's inventory and keeps the HUD in step. Placing one lowers
 * its count and then records where it lies; a stand's reward raises the count and takes one stand
 * off the manager's tally. The counts and places live in the player's profile, so the static
 * method for adding a trap works without a manager component.
 */
#include "modes/lunvik/world/trap_manager.h"

#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ingame_panel.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/inventory/inventory_panel.h"
#include "modes/lunvik/interface/offers.h"
#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/world/game_controller.h"

namespace Lunvik {

namespace {

// The mode's manager must exist before any inventory method here is called.
InventoryProfiles& Inventory() {
    return GameManager02::Instance()->PlayerProfile().inventoryProfile;
}

template <class Kind>
void Clear(std::vector<Ref<Kind>>& list) {
    // An inactive trap drops out of the list, but its object is left as it is.
    for (const auto& trap : list)
        if (trap && trap->object().activeSelf()) trap->object().Destroy();
    list.clear();
}

}  // namespace

void TrapManager::PlaceTrap(WeaponType type, Vec3 posPlace, int) {
    UseTrap(type);
    AddTrapToListUsed(type, posPlace);
}

void TrapManager::UseTrap(WeaponType type) {
    auto& inventory = Inventory();
    switch (type) {
        case WeaponType::SpikeTrap: inventory.ChangeSpikeTrap(-1); break;
        case WeaponType::GunTurret: inventory.ChangeGunTurret(-1); break;
        case WeaponType::BearTrap: inventory.ChangeBearTrap(-1); break;
        default: break;
    }
    // Each link is tested, so a trap can be used up while no HUD stands.
    if (const auto ui = UIMainManager::Instance(); ui && ui->inGamePanel && ui->inGamePanel->buttonWeapon)
        ui->inGamePanel->buttonWeapon->SetSwordWeapon();
}

void TrapManager::AddTrapToListUsed(WeaponType type, Vec3 posPlace) {
    auto& inventory = Inventory();
    auto* list = type == WeaponType::SpikeTrap   ? &inventory.posSpikeTrapUsed
                 : type == WeaponType::GunTurret ? &inventory.posGunTurretUsed
                 : type == WeaponType::BearTrap  ? &inventory.posBearTrapUsed
                                                 : nullptr;
    // A type that is no trap has no list, and leaves before the HUD is touched.
    if (!list) return;
    // At the cap the new place is not kept and the older ones stay; the HUD is refreshed all the
    // same.
    if (std::ssize(*list) < InventoryProfiles::MostPlacedTraps) list->push_back(posPlace);
    const auto ui = UIMainManager::Instance();
    if (!ui || !ui->inGamePanel) return;
    InGamePanel& hud = *ui->inGamePanel;
    if (type == WeaponType::SpikeTrap) hud.SetSpikeTrapUsedInfo();
    if (type == WeaponType::GunTurret) hud.SetGunTurretUsedInfo();
    if (type == WeaponType::BearTrap) hud.SetBearTrapUsedInfo();
}

void TrapManager::ClearTraps() {
    Clear(BearTraps);
    Clear(SpikeTraps);
    Clear(GunTurrets);
}

void TrapManager::AddTrapToInventory(WeaponType type) {
    auto& inventory = Inventory();
    switch (type) {
        case WeaponType::SpikeTrap: inventory.ChangeSpikeTrap(1); break;
        case WeaponType::GunTurret: inventory.ChangeGunTurret(1); break;
        case WeaponType::BearTrap: inventory.ChangeBearTrap(1); break;
        default: break;
    }
}

void TrapReward::AddTrapToInventory() {
    TrapManager::AddTrapToInventory(weaponType);
    if (const auto ui = UIMainManager::Instance()) ui->inventoryPanel->CheckDotRed(weaponType);
    if (const auto controller = GameControllerZibbit::Instance(); controller && controller->trapManager) {
        int& count = controller->trapManager->trapCount;
        // The floor keeps a stand that was never counted from pushing the tally below nothing: 2
        // gives 1, and 0 stays 0.
        count = std::max(count - 1, 0);
    }
}

void TrapReward::OnStart() {
    // The stand must be assigned before this component starts, since it is dereferenced here.
    GuardStand(*stand);
    stand->onGranted = {this, [this](Ormund::RewardStand& granted) {
                            AddTrapToInventory();
                            // The trap is given first, and then the stand is switched off rather
                            // than destroyed.
                            granted.object().SetActive(false);
                            RewardGranted();
                        }};
}

}  // namespace Lunvik

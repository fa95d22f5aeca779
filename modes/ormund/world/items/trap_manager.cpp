/*
 * Puts traps on the ground and keeps the profile's lists of the player's traps in step with them.
 * SetInfo lays the saved ones again, PlaceTrap adds a new one and records its position, and
 * OnSprung and OnEmpty strike a used one from its list. Place does the shared work for the player
 * and the rivals, and touches neither the held counts nor the lists. Apart from this, an endless
 * loop puts out the reward stands.
 */
#include "modes/ormund/world/items/trap_manager.h"

#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/interface/inventory/inventory_panel.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/house_manager.h"

namespace Ormund {

// Returns the profile's own list, so changes made through it are changes to the profile. Whatever
// is neither a bear nor a spike trap gets the turret list.
std::vector<Vec3>& TrapManager::SavedPositions(WeaponType type) {
    InventoryProfiles& inventory = Profile().inventoryProfile;
    return type == WeaponType::BearTrap    ? inventory.posBearTrapUsed
           : type == WeaponType::SpikeTrap ? inventory.posSpikeTrapUsed
                                           : inventory.posGunTurretUsed;
}

// Any other kind counts as 0, so PlaceTrap turns it away before it could end up in the turret
// list.
int TrapManager::Held(WeaponType type) {
    const InventoryProfiles& inventory = Profile().inventoryProfile;
    return type == WeaponType::BearTrap    ? inventory.bearTrap
           : type == WeaponType::SpikeTrap ? inventory.spikeTrap
           : type == WeaponType::GunTurret ? inventory.gunTurret
                                           : 0;
}

void TrapManager::ChangeHeld(WeaponType type, int change) {
    InventoryProfiles& inventory = Profile().inventoryProfile;
    if (type == WeaponType::BearTrap) inventory.ChangeBearTrap(change);
    if (type == WeaponType::SpikeTrap) inventory.ChangeSpikeTrap(change);
    if (type == WeaponType::GunTurret) inventory.ChangeGunTurret(change);
}

void TrapManager::SetInfo() {
    const int home = Manager().gameConfig.playerHouseId;
    // The loop walks a copy of each list, so a change to the saved positions during placing cannot
    // break the iteration.
    for (const WeaponType type : traps)
        for (const Vec3& position : std::vector(SavedPositions(type))) Place(type, position, home);
    Run(SpawnTrapRewardOnMap());
}

bool TrapManager::PlaceTrap(WeaponType type, Vec3 position) {
    // None is placed from an empty hand, so the count never runs below what lies on the ground.
    if (Held(type) <= 0) return false;
    Place(type, position, Manager().gameConfig.playerHouseId);
    ChangeHeld(type, -1);
    // Saved exactly as it was given to Place, because the entry is later found by comparing it
    // with the trap's own position. A trap moved after placing would no longer match, and its
    // entry would remain.
    SavedPositions(type).push_back(position);
    if (const auto hud = Root()._inGamePanel) hud->SetTrapUsedInfo(type);  // with the one just placed
    return true;
}

void TrapManager::Place(WeaponType type, Vec3 position, int houseId) {
    // Other kinds must stop here, since the choice further down takes everything that is not a
    // bear trap for a spike trap.
    if (type != WeaponType::BearTrap && type != WeaponType::SpikeTrap && type != WeaponType::GunTurret) return;
    ObjectPool& pool = ObjectPool::Instance();
    const bool isPlayers = houseId == Manager().gameConfig.playerHouseId;
    if (type == WeaponType::GunTurret) {
        const auto turret = pool.turrets.Take(0, position);
        if (!turret) return;
        const GameConfig& config = Manager().gameConfig;
        turret->SetInfo(houseId, config.gunAttackRange, config.gunAttackSpeed, config.quantityBullet);
        turret->onEmpty = {this, &TrapManager::OnEmpty};
        turret->object().SetParent(transform());
        return;
    }
    // The two pools hold different types; converting both to the common base lets one expression
    // choose between them.
    const auto trap = type == WeaponType::BearTrap ? pool.bearTraps.Take(0, position).As<Trap>()
                                                   : pool.spikeTraps.Take(0, position).As<Trap>();
    if (!trap) return;
    trap->SetInfo(houseId, isPlayers);
    trap->onSprung = {this, &TrapManager::OnSprung};
    // The return to the pool waits until the trap closes. Springing it updates only the records,
    // for which the trap and its position are still needed.
    trap->onClosed = {this, [](Trap& closed) { Shared::ReturnToPool(Ref<Component>(closed)); }};
    trap->object().SetParent(transform());
}

void TrapManager::OnSprung(Trap& trap) {
    const Vec3 position = trap.transform().position();
    // The kind is read from the component on the object. Only bear and spike traps get this
    // callback, so one without a BearTrap is a spike trap.
    const WeaponType type = trap.object().Find<BearTrap>() ? WeaponType::BearTrap : WeaponType::SpikeTrap;
    if (trap.houseId == Manager().gameConfig.playerHouseId) {
        auto& saved = SavedPositions(type);
        // One entry goes for one trap: if two share a position, the other entry stays for the trap
        // that is left.
        if (const auto found = std::ranges::find(saved, position); found != saved.end()) saved.erase(found);
        if (const auto hud = Root()._inGamePanel) hud->SetTrapUsedInfo(type);
    } else if (const auto manager = Root()._houseManager) {
        // A rival's trap is in no saved list, so its house is told instead. The house id serves as
        // the index, and at() throws if it lies outside the list.
        manager->houseList.at(trap.houseId)->TrapSprung(position);
    }
}

void TrapManager::OnEmpty(GunTurret& turret) {
    if (turret.houseId == Manager().gameConfig.playerHouseId) {
        auto& saved = SavedPositions(WeaponType::GunTurret);
        const Vec3 position = turret.transform().position();
        if (const auto found = std::ranges::find(saved, position); found != saved.end()) saved.erase(found);
        if (const auto hud = Root()._inGamePanel) hud->SetTrapUsedInfo(WeaponType::GunTurret);
    }
    // This comes last because the position is read from the turret above. A rival's turret has no
    // saved entry and comes straight here.
    Shared::ReturnToPool(Ref<Component>(turret));
}

Task TrapManager::SpawnTrapRewardOnMap() {
    while (true) {
        co_await Seconds(Manager().gameConfig.timeSpawnTrap);
        Spawn(GetRandomTrapType());
    }
}

void TrapManager::Spawn(WeaponType type) {
    if (trapCount >= Manager().gameConfig.trapMax || !points) return;
    const auto point = points->GetSpawnPoint();
    if (!point) return;
    const auto stand = ObjectPool::Instance().trapStands.Take(type, point->position());
    // The point goes back when the pool gives no stand, so that a later one can use it.
    if (!stand) return points->Release(point->position());
    stand->object().SetName(fmt::format("{}Stand", EnumName(type)));
    stand->points = points;
    stand->object().SetParent(transform());
    stand->onGranted = {this, [this, type](RewardStand&) {
                            --trapCount;
                            // The trap is added to the hand before the inventory panel checks its
                            // red dot for that kind.
                            ChangeHeld(type, 1);
                            InventoryPanel::CheckSpawn().CheckDotRed(type);
                        }};
    ++trapCount;
}

}  // namespace Ormund

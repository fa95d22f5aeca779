/*
 * Ties the offers on the course to the race: pads answer to the player's step, and skins appear at
 * the points that the course hands over. Candidates narrows the table to rows marked for spawning,
 * and TakeOffer draws the chosen skin from the pool.
 */
#include "modes/pavrel/offers/map_offers.h"

#include "hub/analytics.h"
#include "hub/tracking_names.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/game_manager.h"
#include "modes/pavrel/offers/reward_handler.h"
#include "modes/pavrel/player/player.h"
#include "modes/pavrel/pool.h"
#include "modes/shared/offers/item_rewards.h"

namespace Pavrel {

bool RewardOnMap::IsSteppedOnByPlayer(Collider& other) const {
    return IsPlayerSteppingOn(other);
}

void RewardOnMap::ApplyEquipped() {
    // The qualifier is needed: unqualified, the name would find this member, which takes no item.
    Pavrel::ApplyEquipped(item);
}

void SkinOnMapController::ApplyEquipped() {
    // Must come before the base call, which reaches RemoveSkinIfActive for this same skin. The
    // item has to hold a CharacterType, or std::get throws.
    if (const auto skins = Level().skinMapManager) skins->KeepPointOf(std::get<CharacterType>(item.type()));
    RewardOnMap::ApplyEquipped();
}

void pz_SkinMapManager::SpawnSkinsForMap(const std::vector<Ref<Transform>>& points) {
    spawnPoints = points;
    InitializeSpawns();
}

std::vector<CharacterType> pz_SkinMapManager::Candidates() const {
    std::vector<CharacterType> skins;
    for (const auto& row : Game().rawOutFitSpawnData.pzRawOutFitSpawns) {
        if (row.ShouldSpawn) skins.push_back(row.CharacterType);
    }
    return skins;
}

Ref<Shared::MapOffer> pz_SkinMapManager::TakeOffer(CharacterType type, Vec3 position, Quat) {
    return GamePool().InstantiateCharacter(type, position);
}

}  // namespace Pavrel

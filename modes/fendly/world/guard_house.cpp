/*
 * Gives every guard house its guard at the start and answers lookups of houses and guard data.
 * `OnStart` numbers the houses in list order, and that number selects both the guard to spawn and
 * its table row.
 */
#include "modes/fendly/world/guard_house.h"

#include "modes/fendly/game_manager.h"
#include "modes/fendly/rivals/guard.h"
#include "modes/fendly/rivals/guard_triggers.h"

namespace Fendly {
namespace {

void SpawnGuard(HouseNpc& house) {
    const auto guard = Pools().SpawnNpc(house.idHouse, house.pointHouse->position());
    guard->object().SetParent(house.object());
    guard->transform().SetRotation(house.pointHouse->rotation());
    guard->houseNpc = house;
    guard->SetData(HouseNpcManager::GetRawNpcByHouseId(house.idHouse));
    // The triggers report to this guard, so both need it before the player or the guard touches
    // them.
    house.npcHome->SetNpc(guard);
    house.npcZone->SetNpc(guard);
    house.curNpc = guard;
}

}  // namespace

void HouseNpcManager::OnStart() {
    for (int id = 0; const auto& house : allHouseNpcs) {
        // Numbered from 0, and before the spawn, which reads `idHouse`.
        house->idHouse = id++;
        SpawnGuard(*house);
    }
}

const RawNpc* HouseNpcManager::GetRawNpcByHouseId(int houseId) {
    return Tables().GuardRow(houseId);
}

Ref<HouseNpc> HouseNpcManager::GetRandomHouseNpc() const {
    if (!allHouseNpcs.empty()) return Random().Pick(allHouseNpcs);
    Log::Warning("HouseNpcManager: allHouseNpcs rỗng!");
    return {};
}

}  // namespace Fendly

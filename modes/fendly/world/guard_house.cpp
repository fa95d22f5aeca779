#include "modes/fendly/world/guard_house.h"

#include "modes/fendly/game_manager.h"

namespace Fendly {

void HouseNpcManager::OnStart() {
    for (int id = 0; const auto& house : allHouseNpcs) house->idHouse = id++;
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

#include "modes/vannoch/world/house/rival_house.h"

#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/player/player.h"

namespace Vannoch {

namespace {

using Slots = std::vector<Ref<Slot>>;

/// Moves that many, or as many as there are, at random.
void Draw(Slots& from, int count, Slots& into) {
    for (; count > 0 && !from.empty(); --count) {
        into.push_back(Random().Pick(from));
        std::erase(from, into.back());
    }
}

}  // namespace

Task AIHouseGenerator::SetUp() {
    co_await Until([] { return static_cast<bool>(Level().player); });
    if (houseID != Level().player->_houseId) GenerateHouse();
}

void AIHouseGenerator::GenerateHouse() {
    Slots closed, upper, opened;
    for (const auto& slot : aiSlots) (slot->_slotID <= PlayerProfile::HoldersPerFloor ? closed : upper).push_back(slot);

    const int total = Random().Range(minZibbits, maxZibbits + 1);
    Draw(closed, Random().Range(3, 5), opened);
    closed.insert(closed.end(), upper.begin(), upper.end());
    Draw(closed, total - static_cast<int>(opened.size()), opened);

    for (const auto& slot : closed) slot->object().SetActive(false);
    for (const auto& slot : opened) {
        slot->object().SetActive(true);
        if (!slot->_zibbitMonster) SpawnRandomMonster(*slot);
    }
}

void AIHouseGenerator::SpawnRandomMonster(Slot& slot) {
    std::vector<ZibbitType> candidates;
    for (const auto& [type, row] : Game().ZibbitDataDict) {
        if (row.takeData) candidates.push_back(type);
    }
    if (candidates.empty()) {
        return Log::Warning("House {} - Slot {}: Không có ZibbitType nào có takeData = true để spawn!", houseID,
                            slot._slotID);
    }
    if (const auto zibbit = slot.TakeZibbit(Random().Pick(candidates))) slot.SetupForAI(*zibbit);
}

void AIHouseGenerator::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Rival)) return;
    if (const auto rival = other.object().Find<IHomecomer>()) rival->OnHouseEntered();
}

}  // namespace Vannoch

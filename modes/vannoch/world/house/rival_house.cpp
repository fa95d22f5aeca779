/*
 * Furnishes a rival's house at the start and tells rivals when they have walked into one. Once the
 * player exists, a house that is not the player's draws how many slots to open, shows just those
 * and puts a random zibbit into each that is still bare.
 */
#include "modes/vannoch/world/house/rival_house.h"

#include "modes/shared/home/rival_house.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/player/player.h"

namespace Vannoch {

Task AIHouseGenerator::SetUp() {
    co_await Until([] { return static_cast<bool>(Level().player); });
    if (houseID != Level().player->_houseId) GenerateHouse();
}

void AIHouseGenerator::GenerateHouse() {
    std::vector<Ref<Slot>> ground, upper;
    // Slot ids start at 1, so the last id of the ground floor equals `HoldersPerFloor` and still
    // belongs to it.
    for (const auto& slot : aiSlots) (slot->_slotID <= PlayerProfile::HoldersPerFloor ? ground : upper).push_back(slot);
    // The upper bound of the draw is exclusive, hence the added 1: limits of 4 and 5 give 4 or 5.
    const int total = Random().Range(minZibbits, maxZibbits + 1);
    const auto opened = Shared::ChooseRivalSlots(std::move(ground), upper, total);

    for (const auto& slot : aiSlots) slot->object().SetActive(std::ranges::count(opened, slot) > 0);
    for (const auto& slot : opened) {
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
    // A type without a template yields no zibbit, and the slot then stays open but empty.
    if (const auto zibbit = slot.TakeZibbit(Random().Pick(candidates))) slot.SetupForAI(*zibbit);
}

void AIHouseGenerator::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Rival)) return;
    if (const auto rival = other.object().Find<IHomecomer>()) rival->OnHouseEntered();
}

}  // namespace Vannoch

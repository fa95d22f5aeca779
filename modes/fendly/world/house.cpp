/*
 * Answers which slots of a house are open or free, shows its upper floors and rebirth multiple,
 * and stocks a rival's house. `AIHouseGenerator` picks slot ids, unlocks every slot, hides those
 * not picked and seats a random zibbit in the rest. The floors follow the slots' state, so they
 * are refreshed whenever a slot is unlocked.
 */
#include "modes/fendly/world/house.h"

#include "modes/fendly/game_manager.h"
#include "modes/shared/home/rival_house.h"

namespace Fendly {
namespace {

constexpr int SlotsPerFloor = 10;

}  // namespace

void House::OnWake() {
    if (isHousePlayer) Listen<RebirthEvent>(this, &House::UpdateCurrentMultiple);
}

Ref<Slot> House::GetEmptySlot() const {
    const auto slot = std::ranges::find_if(allSLot, [](const auto& each) { return each->IsCanSpawn(); });
    return slot == allSLot.end() ? nullptr : *slot;
}

bool House::IsSlotUnlocked(int idSlot) const {
    return std::ranges::any_of(allSLot, [&](const auto& slot) { return slot->idSLot == idSlot && slot->isUnlock; });
}

void House::UpdateFloorUnlock() {
    // The second floor waits for the slot with id 10, the third for the one with id 20.
    floor2->SetActive(IsSlotUnlocked(SlotsPerFloor));
    floor3->SetActive(IsSlotUnlocked(2 * SlotsPerFloor));
}

void House::UpdateCurrentMultiple() {
    const auto* row = Tables().RebirthRow(Profile().Rebirth);
    // Without a label or a table row the text stays as it was.
    if (currentMultiple && row) currentMultiple->SetText(fmt::format("x{}", row->Monneybonus));
}

std::vector<int> AIHouseGenerator::ChooseSlots(int slotCount, int count) {
    constexpr int LastFrontSlot = 10;
    std::vector<int> front, back;
    for (int id = 0; id < slotCount; ++id) (id <= LastFrontSlot ? front : back).push_back(id);
    return Shared::ChooseRivalSlots(std::move(front), back, count);
}

void AIHouseGenerator::GenerateHouse() {
    const auto& aiSlots = houseController->allSLot;
    std::vector<int> candidates;
    for (const RawFyZibbit& row : Tables().rawFyZibbits) {
        // Only rows marked `takeData` can turn up in a rival's house.
        if (row.takeData) candidates.push_back(static_cast<int>(row.ZibbitType));
    }
    const auto chosen = ChooseSlots(static_cast<int>(aiSlots.size()), Random().Range(minZibbits, maxZibbits + 1));
    for (const auto& slot : aiSlots) {
        const bool isChosen = std::ranges::count(chosen, slot->idSLot) > 0;
        // Every slot is unlocked, filled or not, which also brings up the upper floors through
        // `UpdateFloorUnlock`.
        slot->SetUnlock(true);
        slot->object().SetActive(isChosen);
        // Without candidates the chosen slots stay visible but empty.
        if (!isChosen || candidates.empty()) continue;
        slot->SetupForAI(*Pools().SpawnZibbit(Random().Pick(candidates), slot->stand->position()));
    }
}

}  // namespace Fendly

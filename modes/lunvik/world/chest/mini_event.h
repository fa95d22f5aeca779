#pragma once

#include "modes/lunvik/interface/data/tables.h"
#include "modes/ormund/world/items/mini_event_manager.h"

namespace Lunvik {

using ::RawTreasure;
using TreasureChestPanel = Ormund::TreasureChestPanel;

/// A chest of the giants' map: the kit's chest, with the row it was placed with.
class TreasureChestReward : public Ormund::TreasureChestReward {
public:
    ChestType chestType = ChestType::None;
    RawTreasure chest;

    /// Shows it, shut, with that row's gold; a video chest shows its ring.
    void SetupChest(const RawTreasure& row);
};

/// One treasure chest at a time: a while after the mode starts, and again after each one is claimed, a chest comes
/// to one of a few places near the homes. Which chest comes is drawn as on the road mode's map.
class MiniEventManager : public Component, public Ormund::TreasureChestDraw {
public:
    std::array<Ref<TreasureChestReward>, 3> treasureChests;  // golden, silver, wooden
    std::vector<Ref<Transform>> posTreasureChests;
    Ref<TreasureChestPanel> panel;

    /// Once, as the mode starts: the first wait begins.
    void SetInfo();

    /// Waits, then places the next chest.
    void SpawnChest();

private:
    Task ActiveChest();
    void GetChest();
    void OnOpened(Ormund::TreasureChestReward& chest);
};

}  // namespace Lunvik

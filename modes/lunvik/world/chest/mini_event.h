#pragma once

#include <span>

#include "modes/lunvik/interface/data/tables.h"
#include "modes/shared/chest/treasure_chest.h"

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
/// to one of a few places near the homes.
class MiniEventManager : public Component {
public:
    std::array<Ref<TreasureChestReward>, 3> treasureChests;  // golden, silver, wooden
    std::vector<Ref<Transform>> posTreasureChests;
    Ref<TreasureChestPanel> panel;

    /// Once, as the mode starts: the first wait begins.
    void SetInfo();

    /// Waits, then places the next chest.
    void SpawnChest();

    /// The row of the next chest: a save that never opened one gets the first silver row; otherwise `drawn`, in
    /// [0, total weight), picks by weight. None when no row has weight.
    static const RawTreasure* PickChest(std::span<const RawTreasure> rows, bool firstCollected, int drawn);
    static int TotalDropRate(std::span<const RawTreasure> rows);

    /// Which of the three chests shows a row of that kind.
    static int ChestIndex(ChestType type);

private:
    Task ActiveChest();
    void GetChest();
    void OnOpened(Ormund::TreasureChestReward& chest);
};

}  // namespace Lunvik

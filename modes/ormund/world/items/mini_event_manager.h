#pragma once

#include <functional>
#include <span>

#include "modes/ormund/interface/data/tables.h"
#include "modes/shared/chest/treasure_chest.h"

namespace Ormund {

/// Which chest comes next, the same for every map of treasure chests.
struct TreasureChestDraw {
    /// The row of the next chest: a save that never opened one gets the first silver row; otherwise `draw(total)`,
    /// in [0, total weight), picks by weight, and is asked only then. None when no row has weight.
    static const RawTreasure* PickChest(std::span<const RawTreasure> rows, bool firstCollected,
                                        const std::function<int(int total)>& draw);
    static const RawTreasure* PickChest(std::span<const RawTreasure> rows, bool firstCollected, int drawn) {
        return PickChest(rows, firstCollected, [drawn](int) { return drawn; });
    }
    static int TotalDropRate(std::span<const RawTreasure> rows);

    /// Which of the three chests (golden, silver, wooden) shows a row of that kind; -1 for none.
    static int ChestIndex(ChestType type);
};

/// The treasure chests: a while after the mode starts, and again after each one is claimed, a chest comes to one of
/// a few places on the map.
class MiniEventManager : public Component, public TreasureChestDraw {
public:
    std::array<Ref<TreasureChestReward>, 3> treasureChests;  // golden, silver, wooden
    std::vector<Ref<Transform>> posTreasureChests;
    Ref<TreasureChestPanel> panel;

    void SetInfo();
    void SpawnChest();

private:
    Task ActiveChest();
    void GetChest();
    void OnOpened(TreasureChestReward& chest);
};

}  // namespace Ormund

#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "modes/shared/chest/treasure_chest.h"
#include "modes/shared/houses/tables.h"

namespace Ormund {
using Engine::Task;
using Engine::Transform;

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

/// One treasure chest at a time: a while after the mode starts, and again after each one is claimed, a chest comes
/// to one of a few places on the map. Each map of treasure chests says where its rows, its flag and its gold are.
class ChestTimer : public Component, public TreasureChestDraw {
public:
    std::array<Ref<TreasureChestReward>, 3> treasureChests;  // golden, silver, wooden
    std::vector<Ref<Transform>> posTreasureChests;
    Ref<TreasureChestPanel> panel;  // the chest's window, unless `ChestPanel` gives one

    /// Once, as the mode starts: the first wait begins.
    void SetInfo();

    /// Waits, then places the next chest.
    void SpawnChest();

protected:
    virtual std::span<const RawTreasure> Rows() const = 0;
    virtual float WaitSeconds() const = 0;
    /// Whether the save has opened a chest before, and the mark that it has.
    virtual bool FirstCollected() const = 0;
    virtual void SetFirstCollected() = 0;
    virtual void ChangeGold(int gold) = 0;
    /// A video watched for a chest: the ad break waits again, and the reward is reported.
    virtual void RewardGranted() = 0;

    /// Whether a row makes a chest appear; a row that does not is passed over for a later draw.
    virtual bool IsPlaceable(const RawTreasure& row) const { return row.ChestType != ChestType::None; }
    /// Shows that chest, shut, with that row inside.
    virtual void Place(TreasureChestReward& chest, const RawTreasure& row);
    /// The chest's window has just opened.
    virtual void OnPanelOpened() {}
    /// The window that an opened chest shows; a map may make it only then.
    virtual TreasureChestPanel* ChestPanel() { return panel.Get(); }

private:
    Task ActiveChest();
    void GetChest();
    void OnOpened(TreasureChestReward& chest);
    /// Once for each window.
    void Wire(TreasureChestPanel& window);

    Ref<TreasureChestPanel> wired;
};

}  // namespace Ormund

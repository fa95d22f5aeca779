#pragma once

#include "modes/ormund/interface/data/enums.h"
#include "modes/shared/chest/treasure_chest.h"

namespace Ormund {

/// The treasure chests: a while after the mode starts, and again after each one is claimed, a chest comes to one of
/// a few places on the map.
class MiniEventManager : public Component {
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

#pragma once

#include "modes/fendly/world/slot.h"

namespace Fendly {

/// The player's house or a rival's: thirty slots on three floors.
class House : public Component {
public:
    std::vector<Ref<Slot>> allSLot;  // by slot id
    bool isHousePlayer = false;
    Ref<Object> floor2, floor3;
    int houseID = 0;
    Ref<Transform> pointBotHouse;  // where its rival starts, and comes back to
    Ref<WorldText> nameHouse;
    Ref<WorldText> currentMultiple;  // the player's only
    Ref<Transform> pointArrow;       // where the guide arrow ends

    /// The first that is open and empty, if any.
    Ref<Slot> GetEmptySlot() const;
    bool IsSlotUnlocked(int idSlot) const;

    /// An upper floor is there once its first slot is open.
    void UpdateFloorUnlock();

private:
    void OnWake() override;
    void OnStart() override { UpdateCurrentMultiple(); }
    void UpdateCurrentMultiple();
};

/// Gives a rival's house the few zibbits that it starts with.
class AIHouseGenerator : public Component {
public:
    Ref<House> houseController;
    int minZibbits = 4;
    int maxZibbits = 5;

    /// Which of a house's slots to fill: three or four near the door, and any others up to `count`.
    static std::vector<int> ChooseSlots(int slotCount, int count);

private:
    void OnStart() override { GenerateHouse(); }
    void GenerateHouse();
};

}  // namespace Fendly

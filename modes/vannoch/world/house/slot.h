#pragma once

#include "modes/shared/home/slot_income.h"
#include "modes/vannoch/world/zibbits/zibbit_controller.h"

namespace Vannoch {

class PlayerHouseController;

NAMED_ENUM(SlotState, std::uint8_t, Empty, Full, Steal);

/// The second five slots of each floor face forward; the first five, across the aisle, face back.
constexpr bool IsForwardFacingSlot(int slotID) {
    return (slotID - 1) % 10 >= 5;
}

/// A place for one zibbit in a house. In the player's house it earns money every second, which is lost on leaving.
class Slot : public Component, Shared::IncomeRules {
public:
    int _slotID = 0;  // 1..30, ten to a floor
    SlotState _state = SlotState::Empty;
    Ref<Transform> _zibbitPos;          // its back is to the aisle
    Ref<Transform> rows;                // what "forward" means for the slots of this house
    Ref<PlayerHouseController> _house;  // none in a rival's house
    Ref<ZibBitController> _zibbitMonster;
    Ref<WorldText> moneyTxt;           // optional
    Shared::SlotIncome income{*this};  // not yet collected, and not saved

    bool IsFree() const { return _state == SlotState::Empty && !_zibbitMonster; }

    /// A new zibbit from the pool, standing here at full size. Empty for a type without a template.
    Ref<ZibBitController> TakeZibbit(ZibbitType type);

    /// Makes it the player's: saved, collected and reported.
    void SetInfo(ZibBitController& zibbit);

    void SetupForAI(ZibBitController& zibbit);
    void OnBotPlaceZibbit(Ref<ZibBitController> zibbit);
    void SetState(SlotState state) { _state = state; }

    /// Earns from nothing again.
    void StartLoop() { income.Start(); }
    void Pause() { income.Pause(); }
    void Resume() { income.Resume(); }
    void Cancel() { income.Stop(); }

    /// Empties the slot. The caller pays.
    void Sell();

private:
    void OnUpdate() override;
    double Payment() const override;
    void ShowMoney(double money) override;
    void Link(ZibBitController& zibbit, bool showsMoney);
};

}  // namespace Vannoch

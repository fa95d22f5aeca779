#pragma once

#include "engine/ui/world_text.h"
#include "modes/ormund/world/zibbit/zibbit_monster.h"
#include "modes/shared/home/slot_income.h"

namespace Ormund {

class House;
class SlotButton;

/// A place for one zibbit in a house. In the player's house it earns gold every second, which waits in the slot until
/// the player steps on its button. The waiting gold is never saved.
class Slot : public Component, Shared::IncomeRules {
public:
    int _slotID = 0;  // its place on its floor
    SlotState _state = SlotState::Empty;
    Ref<Transform> _button;     // a placed zibbit faces it
    Ref<Transform> _zibbitPos;  // where the zibbit stands
    Ref<SlotButton> _slotButton;
    Ref<House> _house;
    Ref<ZibbitMonster> _zibbitMonster;
    Ref<WorldText> moneyTxt;
    Shared::SlotIncome income{*this};

    /// No zibbit, none on its way here.
    bool IsEmpty() const { return _state == SlotState::Empty && !_zibbitMonster; }

    /// Its own zibbit stands in it.
    bool IsFull() const { return _state == SlotState::Full && _zibbitMonster; }

    /// Binds the zibbit; the caller sets the state. Only the player's slots show their gold.
    void SetInfo(ZibbitMonster& zibbitMonster);
    void SetState(SlotState state) { _state = state; }

    /// Earns from nothing, a first payment a second from now. A loop that runs goes on.
    void StartLoop();
    void Cancel();
    void Pause() { income.Pause(); }
    void Resume() { income.Resume(); }
    double money() const { return income.Money(); }

    /// The waiting gold, handed over.
    double Collect() { return income.Collect(); }

    /// A rival's sale: empty again, and the zibbit back to its world's pool. Nothing is paid.
    void Sell();

    void ShowMoneyText(bool shown);

    /// The zibbit faces the button, on the level.
    void FaceButton(ZibbitMonster& zibbit) const;

    /// The zibbit stands in the slot, among the houses' zibbits, facing the button with its label shown: the slot is
    /// full. It binds nothing; `SetInfo` does.
    void StandIn(ZibbitMonster& zibbit);

private:
    void OnUpdate() override { income.Advance(Time::Delta()); }
    double Payment() const override;
    void ShowMoney(double money) override;

    int moneyPerSecond = 0;  // read when the loop starts
};

}  // namespace Ormund

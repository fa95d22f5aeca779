#pragma once

#include "modes/vannoch/vannoch.h"

namespace Vannoch {

class Player;
class SlotButton;
class ZibBitController;

/// What the HUD's take and sell buttons do.
class PlayerAction : public Component {
public:
    Ref<Player> player;
    Ref<ZibBitController> targetZibBit;  // the wild one in reach

    void OnTakeZibBitButtonPressed();

    /// Sells the zibbit of the slot whose pad the player stands on.
    void OnSellZibbitMonster();

    void SetTargetZibBit(Ref<ZibBitController> zibbit) { targetZibBit = zibbit; }
    void SetSlotButton(Ref<SlotButton> pad);
    void ClearSlotButton() { _slotButton = nullptr; }

    /// For a character that dies or goes back to the pool: no trigger will report that it has left.
    void LeaveEverything();

private:
    void ForgetTarget();
    void CarryCopyOf(const ZibBitController& wild);
    void ShowWayHome();

    Ref<SlotButton> _slotButton;
};

}  // namespace Vannoch

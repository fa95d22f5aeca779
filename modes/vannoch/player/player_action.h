#pragma once

#include "modes/vannoch/world/zibbits/zibbit_controller.h"

namespace Vannoch {

class Player;
class SlotButton;

/// What the take button and the sell button do.
class PlayerAction : public Component {
public:
    Ref<Player> player;
    Ref<ZibBitController> targetZibBit;  // the wild zibbit in reach

    void OnTakeZibBitButtonPressed();
    void OnSellZibbitMonster();

    void SetTargetZibBit(Ref<ZibBitController> zibbit) { targetZibBit = zibbit; }
    void SetSlotButton(Ref<SlotButton> pad) { _slotButton = pad; }
    void ClearSlotButton() { _slotButton = nullptr; }

private:
    void OnDisable() override;

    Ref<SlotButton> _slotButton;  // the pad that the player stands on
};

}  // namespace Vannoch

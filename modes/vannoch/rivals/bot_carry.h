#pragma once

#include "modes/vannoch/vannoch.h"

namespace Vannoch {

class BotController1;
class Slot;
class ZibBitController;

/// The one zibbit that a rival carries, and the slot of its house that it is meant for.
class BotCarryController : public Component {
public:
    Ref<BotController1> controller;
    Ref<Transform> carryParent;
    Ref<ZibBitController> carriedZibBit;
    Ref<Slot> targetSlot;

    void CarryZibBit(Ref<ZibBitController> zibbit);
    bool IsCarrying() const { return static_cast<bool>(carriedZibBit); }

    /// On the ground floor: the first empty slot, or else the cheapest zibbit's if the carried one is dearer.
    Ref<Slot> FindBestAvailableSlot() const;

    /// Makes that the `targetSlot`. False when there is none.
    bool EvaluateAndFindSlot();
    void PlaceZibBitToSlot();

    void DiscardCarriedItem();
    void ForceDiscard() { DiscardCarriedItem(); }

    /// Leaves it on the ground, for the player to take.
    void DropAllCarrying();

private:
    Ref<ZibBitController> LetGo();
};

}  // namespace Vannoch

#pragma once

#include "engine/anim/animator.h"
#include "modes/vannoch/world/zibbits/zibbit_controller.h"

namespace Vannoch {

/// The stack of zibbits over the player's head.
class PlayerCarryController : public Component {
public:
    Ref<Transform> carryParent;
    Ref<Animator> animator;
    int currentCarryAmount = 0;                            // how many it can hold
    std::vector<Ref<ZibBitController>> currentlyCarrying;  // from the bottom up

    /// Takes the capacity from the profile.
    void SetInfo();
    void UpdateCarryByLevel(int level);
    void UpdateCarryStat(int newCarryStat) { currentCarryAmount = newCarryStat; }

    bool CanCarryMore() const { return std::ssize(currentlyCarrying) < currentCarryAmount; }

    /// Does nothing when it is full.
    void AddZibBit(ZibBitController& zibbit);
    void RemoveZibBit(Ref<ZibBitController> zibbit);

    /// Lets everything fall to the ground, wild again.
    void DropAllCarrying();
    void ClearAllCarrying();

    /// Empties the stack and gives it to the caller, no longer attached: for another character to `AddZibBit`.
    std::vector<Ref<ZibBitController>> Release();

    void UpdateCarryPositions();
    void UpdateHandAnimation();
};

}  // namespace Vannoch

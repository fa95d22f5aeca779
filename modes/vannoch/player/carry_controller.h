#pragma once

#include "modes/vannoch/vannoch.h"

namespace Vannoch {

class Player;
class ZibBitController;

/// The zibbits that the player carries, stacked over its head.
class PlayerCarryController : public Component {
public:
    using Load = std::vector<Ref<ZibBitController>>;

    Ref<Player> player;
    Ref<Transform> carryParent;
    int currentCarryAmount = 0;  // how many it can carry
    Load currentlyCarrying;      // from the bottom up

    /// Takes the capacity of the profile's carry level.
    void SetInfo();

    /// A level without a row changes nothing.
    void UpdateCarryByLevel(int level);
    void UpdateCarryStat(int newCarryStat);

    bool CanCarryMore() const { return std::ssize(currentlyCarrying) < currentCarryAmount; }

    /// Does nothing when it is full.
    void AddZibBit(Ref<ZibBitController> zibbit);

    /// The rest close up. The zibbit is the caller's to dispose of.
    void RemoveZibBit(Ref<ZibBitController> zibbit);

    void UpdateCarryPositions();
    void UpdateHandAnimation();

    /// They fall to the ground and are wild again.
    void DropAllCarrying();
    void ClearAllCarrying();

    /// Empties the stack and detaches the zibbits, still marked as carried.
    Load ReleaseAll();

    /// Stacks what another character has released, and drops what does not fit.
    void Adopt(const Load& load);

private:
    void Drop(ZibBitController& zibbit);
};

}  // namespace Vannoch

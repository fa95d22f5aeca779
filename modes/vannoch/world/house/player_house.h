#pragma once

#include <array>

#include "modes/vannoch/profile/player_profile.h"
#include "modes/vannoch/world/house/slot.h"

namespace Vannoch {

class Player;

/// The player's house. Walking in puts the carried zibbits into its free slots.
class PlayerHouseController : public Component {
public:
    int houseID = PlayerHouseId;
    std::array<Ref<Object>, PlayerProfile::FloorCount> floors;
    std::vector<Ref<Slot>> allSlots;  // in the order of their ids
    Ref<Object> myHouseTxt;
    Ref<Transform> arrowTarget;
    Ref<WorldText> valueLayerTxt;  // the income multiplier

    void TryPlaceAllCarryingZibBits(Player& player);
    void RestoreZibbitsToSlots();

    /// Shows the floors that are open.
    void UpdateHouseVisuals();

    void UpdateValueLayerText();
    void RefreshLayerBonusDisplay() { UpdateValueLayerText(); }

private:
    void OnWake() override;
    void OnStart() override { Run(SetUp()); }
    void OnTriggerEnter(Collider& other) override;
    Task SetUp();
    Ref<Slot> FindFreeSlot() const;
    void Place(ZibbitType type, Slot& slot);
};

/// Shows one stand for each holder that is open.
class ZibBitPlacer : public Component {
public:
    std::vector<Ref<Object>> holders;

    void RefreshHolders();

private:
    void OnWake() override;
    void OnStart() override { RefreshHolders(); }
};

}  // namespace Vannoch

#pragma once

#include "hub/events.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

class ZibBitController;

/// The mode's events. Two share their names with events of the hub, and are different events.
struct EventHolder {
    struct CashEvent {
        double Cash = 0;  // after the change
    };

    /// The totals that the boards rank.
    struct UpdateProfileEvent {
        float TotalSpeed = 0;
        double TotalCash = 0;
    };

    struct SpeedEvent {
        int Speed = 0;  // as the player reads it
    };

    struct EquipChangeWeaponEvent {};

    struct RebirthEvent {
        int NewRebirthLevel = 0;
    };

    struct ButtonToggleEvent {
        ButtonSettingType Key{};
        bool IsOn = false;
    };

    struct CarryAmountChangedEvent {
        int Amount = 0;
    };

    struct HolderUnlockedEvent {
        int TotalUnlockedCount = 0;
    };

    struct ZibBitPickedUpEvent {
        Ref<ZibBitController> ZibBitObj;
    };

    struct ZibBitExpiredEvent {
        Ref<ZibBitController> ZibBitObj;
    };

    struct FinishWatchingAd : Common::FinishWatchingAd {};
};

}  // namespace Vannoch

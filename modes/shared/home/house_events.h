#pragma once

// What the house modes say over the event bus about the player's gold, cups, boosters and traps, and about the ad
// break. Both modes have the same events, but the bus delivers by exact type, and neither mode's listeners may hear
// the other's: each mode takes its own set, `HouseEvents<Mode>`, under a tag of its own. The counts are the new
// totals.
namespace Shared {

template <class Mode>
struct HouseEvents {
    struct GoldEvent {
        float Gold = 0;
    };

    struct CupChangeEvent {
        int Cup = 0;
    };
    struct AddCupEvent {};

    struct ShieldEvent {
        int Shield = 0;
    };
    struct MagicKeyEvent {
        int MagicKey = 0;
    };

    struct BearTrapEvent {
        int BearTrap = 0;
    };
    struct SpikeTrapEvent {
        int SpikeTrap = 0;
    };
    struct GunTurretEvent {
        int GunTurret = 0;
    };

    struct UseFreezeBoosterEvent {};
    struct CancleFreezeBoosterEvent {};

    /// The ad break as it comes in and as it goes.
    struct OpenInterAdsEvent {};
    struct CloseInterAdsEvent {};

    struct SelectPlayerEvent {};
    struct WatchedAdsEvent {};
};

}  // namespace Shared

#pragma once

#include "modes/ormund/ormund.h"

// What the mode's profile and actors say over the event bus. The counts are the new totals.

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

struct WatchedAdsEvent {};
struct AddCupEvent {};

struct CupChangeEvent {
    int Cup = 0;
};

struct SelectPlayerEvent {};
struct UseFreezeBoosterEvent {};
struct CancleFreezeBoosterEvent {};

namespace Ormund {

struct GoldEvent {
    float Gold = 0;  // after the change
};

// The ad break as it comes in and as it goes.
struct OpenInterAdsEvent {};
struct CloseInterAdsEvent {};

}  // namespace Ormund

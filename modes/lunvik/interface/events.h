#pragma once

#include "modes/lunvik/interface/data/enums.h"

// What the mode says over the event bus. They are the mode's own: the road mode's events of the same names never
// reach its listeners, nor these the road mode's. The counts are the new totals.
namespace Lunvik {

class ZibbitChar;

struct GoldEvent {
    float Gold = 0;
};

struct SnowEvent {
    int Snow = 0;
};

struct CupChangeEvent {
    int Cup = 0;
};

struct AddCupEvent {};

struct StrengthEvent {
    int strength = 0;  // the new level
};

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

/// The carrying player reached home.
struct ZibbitTohome {};

/// A zibbit was carried out of the zone, or seated at home.
struct OnStealZibbit {};

/// A ridden vehicle slows by the carried zibbit's cut, and speeds up again.
struct VerhicleMoveSlow {
    float reduceRate = 0;
};
struct VerhicleMoveNormal {};

struct TabIndexEvent {
    TabIndex type{};
};

struct IndexItemOnclick {
    LVZibbitType type{};
};

struct OpenInterAdsEvent {};
struct CloseInterAdsEvent {};
struct SelectPlayerEvent {};
struct WatchedAdsEvent {};

struct StealingZibbit {
    Object* player = nullptr;
    ZibbitChar* target = nullptr;
};

struct UnlockF2Event {};

}  // namespace Lunvik

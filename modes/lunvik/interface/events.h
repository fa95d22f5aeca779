#pragma once

#include "modes/lunvik/interface/data/enums.h"

// What the mode says over the event bus. They are the mode's own: the road mode's events of the same names never
// reach its listeners, nor these the road mode's. The counts are the new totals.
namespace Lunvik {

class ZibbitChar;

// Three of the events that both house modes have; the others are named where the mode's namespace opens.
using GoldEvent = Events::GoldEvent;
using OpenInterAdsEvent = Events::OpenInterAdsEvent;
using CloseInterAdsEvent = Events::CloseInterAdsEvent;

struct SnowEvent {
    int Snow = 0;
};

struct StrengthEvent {
    int strength = 0;  // the new level
};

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

struct StealingZibbit {
    Object* player = nullptr;
    ZibbitChar* target = nullptr;
};

struct UnlockF2Event {};

}  // namespace Lunvik

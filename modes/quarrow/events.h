#pragma once

#include "modes/quarrow/quarrow.h"

namespace Quarrow {

/// The gold balance changed. The profile raises the one same object each time.
struct GoldEvent {
    float Gold = 0;

    GoldEvent() = default;
    explicit GoldEvent(int gold) : Gold(static_cast<float>(gold)) {}
};

/// A zibbit figure was picked up.
struct ZibbitCollectedEvent {};

// Records that the mode declares beside those two; nothing on the courses raises them or listens for them.
struct OpenInterAdsEvent {};
struct CloseInterAdsEvent {};
struct SnowEvent {
    int Snow = 0;
    explicit SnowEvent(int snow) : Snow(snow) {}
};
struct StealingZibbit {
    Ref<Object> player;
};
struct StrengthEvent {
    int strength = 0;
};
struct ShieldEvent {
    int Shield = 0;
    explicit ShieldEvent(int shield) : Shield(shield) {}
};
struct MagicKeyEvent {
    int MagicKey = 0;
    explicit MagicKeyEvent(int magicKey) : MagicKey(magicKey) {}
};
struct BearTrapEvent {
    int BearTrap = 0;
    explicit BearTrapEvent(int bearTrap) : BearTrap(bearTrap) {}
};
struct SpikeTrapEvent {
    int SpikeTrap = 0;
    explicit SpikeTrapEvent(int spikeTrap) : SpikeTrap(spikeTrap) {}
};
struct GunTurretEvent {
    int GunTurret = 0;
    explicit GunTurretEvent(int gunTurret) : GunTurret(gunTurret) {}
};
struct WatchedAdsEvent {};
struct AddCupEvent {};
struct UnlockF2Event {};
struct SelectPlayerEvent {};
struct UseFreezeBoosterEvent {};
struct CancleFreezeBoosterEvent {};
struct ZibbitTohome {};
struct VerhicleMoveNormal {};
struct OnStealZibbit {};
struct CupChangeEvent {
    int Cup = 0;
    CupChangeEvent() = default;
    explicit CupChangeEvent(int cup) : Cup(cup) {}
};
struct VerhicleMoveSlow {
    float reduceRate = 0;
    explicit VerhicleMoveSlow(float rate) : reduceRate(rate) {}
};

}  // namespace Quarrow

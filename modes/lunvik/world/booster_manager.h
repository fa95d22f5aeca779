#pragma once

#include "modes/lunvik/interface/data/enums.h"

namespace Lunvik {

/// The timed boosters: the doubled gold rate, held from the start of the stay, and the freeze video, which slows the
/// rivals while its seconds run.
class BoosterManager : public Component {
public:
    int boosterCount = 0;  // pickups that it has placed since the start; never lowered

    void SetInfo();
    Task SetX2Gold();
    Task SetFreezeAI();

    /// A pickup of that kind at a free point, up to the configuration's most.
    void Spawn(BoosterType type);

    /// A shield pickup every `timeSpawnBooster` seconds, for as long as it lives.
    Task SpawnBoosterRewardOnMap();

    /// One shield or key fewer, when one is held.
    void UseShield();
    void UseMagicKey();
    void CheckBoosterShieldActive() {}

    /// The seconds shown as minutes and seconds, "01:15".
    static std::string Countdown(float seconds);

private:
    Task FreezeCountdown();
    void SetGoldRate();
    void SlowRivals(float factor);
};

}  // namespace Lunvik

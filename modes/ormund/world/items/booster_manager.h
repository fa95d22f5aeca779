#pragma once

#include "modes/ormund/interface/data/enums.h"
#include "modes/shared/pickup/reward_stand.h"

namespace Ormund {

/// Boosters: the doubled gold, the freeze that slows every rival after a video, shields that take a harm each, magic
/// keys that open a locked house, and the shield stands that come to the map now and then.
class BoosterManager : public Component {
public:
    Ref<PosSpawnManager> points;
    int boosterCount = 0;  // stands on the map

    void SetInfo();

    /// After the video: the doubled gold, which holds all along, is booked for its time again.
    void SetX2Gold();

    /// After the video: the rivals slow down for a while.
    void SetFreezeAI();
    bool IsFreezing() const;

    /// The player's shield effect shows while he holds one.
    void CheckBoosterShieldActive();
    bool UseShield();
    bool UseMagicKey();

    void Spawn(BoosterType type);

    /// Called each second of a freeze with the seconds left, and once with 0 at its end.
    Callback<float> onFreezeTime;

private:
    Task FreezeCountdown();
    Task RestartGoldRate();
    Task SpawnStands();

    TaskHandle freeze;
};

}  // namespace Ormund

#pragma once

#include "hub/kit/progress_reward.h"
#include "modes/fendly/world/slot.h"

namespace Fendly {

/// The ring by the player's house at which videos open the locked slots, one after another.
class SlotAds : public Component {
public:
    Ref<Lunvik::ProgressReward> progressReward;
    Ref<WorldText> txtAds;

    void RefreshTargetSlot();
    static Ref<Slot> GetNextLockedSlot();

private:
    void OnEnable() override { progressReward->action.Add(this, &SlotAds::ProgressRewardAction); }
    void OnDisable() override { progressReward->action.Remove(this); }
    void OnStart() override { RefreshTargetSlot(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void ProgressRewardAction();
    void OnRewardComplete();

    Ref<Slot> currentTargetSlot;
};

}  // namespace Fendly

#pragma once

#include "hub/kit/progress_reward.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

/// A pad that plays a rewarded video once the player has stood on it for as long as its ring takes to fill.
class VideoPad : public Component {
public:
    Ref<ProgressReward> progressReward;
    Ref<WorldText> videoCountText;

protected:
    void ShowCount(int watched, int needed);

private:
    /// None while there is nothing to offer.
    virtual std::optional<std::string> Placement() const = 0;
    virtual void OnVideoWatched() = 0;

    void OnEnable() override { progressReward->action.Add(this, &VideoPad::OnProgressComplete); }
    void OnDisable() override { progressReward->action.Remove(this); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnProgressComplete();
};

}  // namespace Vannoch

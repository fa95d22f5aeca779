#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/events.h"

namespace Common {

/// Shows how many videos an item still needs, with a button for the next one or for the claim.
class VideoProgressPanel : public BaseUI {
public:
    Ref<Image> itemIcon;
    Ref<Image> fill;
    Ref<Text> fillPercent;
    Ref<Text> videoText;
    Ref<Text> congratsText;
    Ref<Object> adButton;
    Ref<Text> adText;
    Ref<Object> claimButton;

    void UpdateUIState(int watched, int total);

    // The buttons.
    virtual void OnClickWatchAd() = 0;
    virtual void OnClickClaim() = 0;
    virtual void Close() = 0;

protected:
    void ShowProgress(const FinishWatchingAd& progress);

    RewardType currentRewardType{};
    ItemRow currentItemData;
};

/// The hub's, for every mode. It leaves counting and claiming to a reward handler, and listens while it is hidden.
class CommonUpgradeBasePanel : public VideoProgressPanel {
public:
    void OnClickWatchAd() override;
    void OnClickClaim() override;
    void Close() override;

private:
    void OnWake() override;
    void Open(const FinishWatchingAd& progress);
};

}  // namespace Common

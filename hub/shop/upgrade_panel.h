#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/events.h"

namespace Common {

/// Shows how many videos an item still needs, and offers the next one or the claim. It listens while it is hidden.
class CommonUpgradeBasePanel : public BaseUI {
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
    void OnClickWatchAd();
    void OnClickClaim();
    void Close();

private:
    void OnWake() override;
    void Open(const FinishWatchingAd& progress);

    RewardType currentRewardType{};
    ItemRow currentItemData;
};

}  // namespace Common

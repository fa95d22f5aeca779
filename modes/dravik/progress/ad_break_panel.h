#pragma once

#include "engine/async/tween.h"
#include "modes/dravik/dravik.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Dravik {

/// Every so often, counts down and then asks for an interstitial. A player free of those never sees it: the wait is
/// never armed.
class AdbreakPanel : public BaseUI {
public:
    Ref<Text> txtValue;  // these three are optional
    Ref<Text> countDownTxt;
    Ref<Image> Fill;
    float showInterval = 60;  // seconds, whatever the time scale
    float countdownTime = 3;  // seconds
    int currentDataIndex = 0;

    /// Arms the next break, unless the player is free of interstitials.
    void StartCooldown();
    void ShowPanel();
    void RunCountdownAnimation(int cashReward);
    /// The bonus of the row is not paid in the hunt.
    void OnCountdownFinished(int cashReward);
    void Close();
    void KillActiveTweens();
    void KillAllTweens();

private:
    void OnStart() override { StartCooldown(); }
    void OnDestroy() override { KillAllTweens(); }
    void SetCount(int seconds);

    Tween fillTween, countTween, waitTween;
};

}  // namespace Dravik

#pragma once

#include <string>
#include <vector>

#include "engine/async/tween.h"
#include "modes/shared/shared.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Shared {

/// Every so often, counts down to an interstitial and then hands out the next row's bonus, as the mode pays it. It
/// waits only while the shared profile lacks the ad-free state, so an ad-free player never sees it.
/// A mode without breaks clears `armsBreaks`: its panel only calls off a pending break, and never shows.
class CountdownBreak : public BaseUI {
public:
    Ref<Engine::Text> txtValue;  // these three are optional
    Ref<Engine::Text> countDownTxt;
    Ref<Engine::Image> Fill;
    float showInterval = 60;  // seconds, whatever the time scale
    float countdownTime = 3;  // seconds
    int currentDataIndex = 0;
    bool armsBreaks = true;

    /// Arms the next break, unless the player is free of interstitials or the mode has no breaks.
    void StartCooldown();
    void ShowPanel();
    void RunCountdownAnimation(int cashReward);
    void OnCountdownFinished(int cashReward);
    void Close();
    void KillActiveTweens();
    void KillAllTweens();

protected:
    /// The bonus of each row of the mode's table of breaks, in order; without rows no break shows.
    virtual std::vector<int> Bonuses() const { return {}; }
    virtual std::string BonusText(int bonus) const;
    virtual void Pay(int /*bonus*/) {}

private:
    void OnStart() override { StartCooldown(); }
    void OnDestroy() override { KillAllTweens(); }
    void SetCount(int seconds);

    Tween fillTween, countTween, waitTween;
};

}  // namespace Shared

#pragma once

#include <functional>
#include <vector>

#include "modes/glastor/glastor.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Glastor {

/// Every minute it would count down to an interstitial; the ad-free player never has one, so it never shows.
class InterPanel : public BaseUI {
public:
    Ref<Text> countDownTxt;
    Ref<Image> Fill;
    float showInterval = 60;  // seconds
    float countdownTime = 3;  // seconds

    void Close();

private:
    void OnStart() override { StartCooldown(); }
    void StartCooldown();
    void ShowPanel();

    Tween _cooldownTween, _fillTween, _countTween;
};

/// A bar that fills as a chapter loads, over the slot of a medium-rectangle advertisement (kept empty for the
/// ad-free player). The hub's loading panel serves the chapters, so nothing opens this one.
class LoadingPanel : public BaseUI {
public:
    Ref<Image> bg, Fill;

    void Open();
    /// Fills the bar to `progress` (0 to 1) over `duration` seconds.
    void UpdateProgress(float progress, float duration);
    void Close();

private:
    Tween _fillTween;
};

/// Shows itself while the device has no network, in place of the hub's small notice, and goes once the network is
/// back. A tap puts it away until the next look, three seconds on. Nothing is sent to find out: the device's own word
/// is taken.
class NoInternetPanel : public BaseUI {
public:
    static constexpr float LookEvery = 3;  // seconds

    void Close() { Hide(); }

private:
    void OnStart() override { Run(Watch()); }
    Task Watch();
};

/// The mode's five-star prompt, at checkpoint milestones.
class RatingPanel : public BaseUI {
public:
    static constexpr const char* RatingKey = "rating";

    std::vector<Ref<Object>> iconStars;  // five
    bool isSelected = false;

    /// Whether the prompt shows at that many checkpoints in all: at 2, and at every third from 3 on.
    static bool IsMilestone(int total);

    void Open(std::function<void()> callback = {});
    void OnRating(bool isRating5Stars);
    void Close();

private:
    Task Fill(int count, bool five);
};

}  // namespace Glastor

/*
 * Cycles through a wait, a shown countdown, an interstitial request and a payment, then closes and
 * arms the next wait. The bonus is chosen when the panel shows and handed along to the payment, so
 * the amount displayed is the amount paid. All of its timers ignore the time scale.
 */
#include "modes/shared/ad_break/countdown_break.h"

#include <cmath>

#include "engine/async/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/analytics.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "hub/tracking_names.h"
#include "services/analytics/tracking_manager.h"
#include "services/services.h"

namespace Shared {
using namespace Common;

void CountdownBreak::StartCooldown() {
    // Killed before the tests below, so a call also cancels a pending break when no new one may be
    // armed. Without the hub the player does not count as ad-free and the wait is armed.
    waitTween.Kill();
    if (!armsBreaks) return;
    if (const auto hub = CommonGameManager::Instance(); hub && hub->CommonPlayerProfile.IsRemoveAds) return;
    waitTween = After(showInterval, [this] { ShowPanel(); }).Unscaled();
}

std::string CountdownBreak::BonusText(int bonus) const {
    return fmt::format("x{}", bonus);
}

void CountdownBreak::SetCount(int seconds) {
    if (countDownTxt) countDownTxt->SetText(fmt::format("广告加载 : {}", seconds));
}

void CountdownBreak::ShowPanel() {
    const std::vector<int> bonuses = Bonuses();
    // Nothing is armed again here, so with an empty table the cycle rests until StartCooldown is
    // next called.
    if (bonuses.empty()) return;
    // OnCountdownFinished raises the index without a limit, and it wraps here: with three rows, 3
    // becomes 0.
    if (currentDataIndex >= std::ssize(bonuses) || currentDataIndex < 0) currentDataIndex = 0;
    const int bonus = bonuses[static_cast<std::size_t>(currentDataIndex)];
    if (txtValue) txtValue->SetText(BonusText(bonus));
    if (Fill) Fill->SetFill(0);
    SetCount(static_cast<int>(countdownTime));
    Show();
    RunCountdownAnimation(bonus);
}

void CountdownBreak::RunCountdownAnimation(int cashReward) {
    KillActiveTweens();
    if (Fill)
        fillTween = TweenValue(*Fill, Fill->fill(), 1.0f, countdownTime, [this](float v) { Fill->SetFill(v); })
                        .SetEase(Ease::Linear)
                        .Unscaled();
    const auto from = static_cast<int>(countdownTime);
    // With the default of 3 seconds, rounding shows "3" for the first half second, "2" and "1" for
    // a second each, and "0" for the last half.
    countTween = TweenValue(*this, static_cast<float>(from), 0.0f, countdownTime,
                            [this](float v) { SetCount(static_cast<int>(std::lround(v))); })
                     .SetEase(Ease::Linear)
                     .Unscaled()
                     .OnComplete(this, [this, cashReward] { OnCountdownFinished(cashReward); });
}

void CountdownBreak::OnCountdownFinished(int cashReward) {
    if (const auto ads = AdManager::Instance()) ads->ShowInterNow("idle_inter");
    // Under the mode that the hub's loading panel holds; without the hub there is no mode to name.
    if (const auto hub = CommonUIManager::Instance(); hub && hub->commonLoadingPanel)
        TrackingManager::TrackEvent(TrackingEvent::SHOW_INTERSTITIAL, TrackingParamater::MODE, CurrentModeName());
    Pay(cashReward);
    ++currentDataIndex;
    Close();
}

void CountdownBreak::Close() {
    // Killing the count here means that closing early neither requests the ad nor pays.
    KillActiveTweens();
    Hide();
    StartCooldown();
}

void CountdownBreak::KillActiveTweens() {
    fillTween.Kill();
    countTween.Kill();
}

// The tweens call back into this panel, so the pending wait must go as well when the panel is
// destroyed.
void CountdownBreak::KillAllTweens() {
    KillActiveTweens();
    waitTween.Kill();
}

}  // namespace Shared

/*
 * Runs the mode's small panels: the countdown to an interstitial ad, the loading bar, the notice
 * of a lost network and the request for a rating. The ad countdown goes in a circle: StartCooldown
 * waits, ShowPanel counts down and asks for the ad, and Close starts the next wait. The network
 * notice polls in an endless routine, and the rating panel shows only at certain checkpoint
 * totals.
 */
#include "modes/glastor/hud/small_panels.h"

#include "engine/async/tweens.h"
#include "engine/platform/application.h"
#include "engine/platform/store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/analytics.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "modes/glastor/game_manager.h"
#include "services/services.h"
#include "services/store/app_review_manager.h"

namespace Glastor {

void InterPanel::StartCooldown() {
    // Killed before the ad-free check, so a wait already pending is dropped in that state too.
    _cooldownTween.Kill();
    if (SharedProfile().IsRemoveAds) return;  // the ad-free state: nothing is ever scheduled
    _cooldownTween = After(showInterval, [this] { ShowPanel(); });
}

void InterPanel::ShowPanel() {
    const auto label = [this](int seconds) {
        if (countDownTxt) countDownTxt->SetText(fmt::format("广告加载 : {}", seconds));
    };
    if (Fill) Fill->SetFill(0);
    label(static_cast<int>(countdownTime));
    Show();
    if (Fill)
        _fillTween = TweenValue(*Fill, 0.0f, 1.0f, countdownTime, [this](float v) { Fill->SetFill(v); })
                         .SetEase(Ease::Linear)
                         .Unscaled();
    // Runs as long as the fill, so the bar is full when the count ends. The label cuts off
    // fractions: 2.9 seconds left reads as 2.
    _countTween =
        TweenValue(*this, countdownTime, 0.0f, countdownTime, [label](float v) { label(static_cast<int>(v)); })
            .SetEase(Ease::Linear)
            .Unscaled()
            .OnComplete(this, [this] {
                AdManager::Instance()->ShowInterNow("idle_inter");
                TrackingManager::TrackEvent("show_interstitial", "mode", CurrentModeName());
                Close();
            });
}

void InterPanel::Close() {
    _fillTween.Kill();
    _countTween.Kill();
    Hide();
    StartCooldown();
}

void LoadingPanel::Open() {
    if (Fill) Fill->SetFill(0);
    Show();
    if (!SharedProfile().IsRemoveAds) AdManager::Instance()->Show(AdsType::MREC, {}, "LoadingPanel");
}

void LoadingPanel::UpdateProgress(float progress, float duration) {
    if (!Fill) return;
    _fillTween.Kill();
    _fillTween = FillTo(*Fill, progress, duration).SetEase(Ease::Linear);
}

void LoadingPanel::Close() {
    _fillTween.Kill();
    Hide();
    // Hidden without asking about the ad-free state, which may have changed since Open.
    AdManager::Instance()->Hide(AdsType::MREC);
}

Task NoInternetPanel::Watch() {
    co_await Seconds(1);
    while (true) {
        if (!Application::IsNetworkReachable()) {
            if (!IsVisible()) Show();
            // Repeated on each look while offline, so the hub's own error panel does not stay up
            // beside this one.
            if (const auto hub = CommonUIManager::Instance(); hub && hub->networkErrorPanel) {
                hub->networkErrorPanel->SetHide();
            }
        } else if (IsVisible()) {
            Hide();
        }
        co_await Seconds(LookEvery);
    }
}

bool RatingPanel::IsMilestone(int total) {
    // True for 2, 3, 6 and 9, but not for 4 or 5. The lower bound keeps out 0, which also divides
    // by 3.
    return total == 2 || (total >= 3 && total % 3 == 0);
}

void RatingPanel::Open(std::function<void()> callback) {
    if (Store::Has(RatingKey)) return;
    const int total = Profile().TotalCheckPoint;
    for (std::size_t i = 0; i < iconStars.size() && i < 5; ++i) {
        if (iconStars[i]) iconStars[i]->SetActive(false);
    }
    isSelected = false;
    if (IsMilestone(total)) return Show();
    if (callback) callback();
}

void RatingPanel::OnRating(bool isRating5Stars) {
    // Sets the flag and tests its old value in one step, so a second tap cannot start another Fill
    // before Open clears it.
    if (std::exchange(isSelected, true)) return;
    Run(Fill(isRating5Stars ? 5 : 4, isRating5Stars));
}

Task RatingPanel::Fill(int count, bool five) {
    for (int i = 0; i < count && i < std::ssize(iconStars); ++i) {
        if (iconStars[i]) iconStars[i]->SetActive(true);
        co_await Seconds(0.1);
    }
    co_await Seconds(0.5);
    Hide();
    if (five) {
        // Only five stars store the key here; after four, the panel can come back at a later
        // milestone.
        Store::SetInt(RatingKey, 1);
        TrackingManager::TrackEvent("Rating", "type", "5_star");
        AppReviewManager::Instance()->RateAndReview();
    } else {
        TrackingManager::TrackEvent("Rating", "type", "4_star");
        AdManager::Instance()->Show(AdsType::Interstitial, {}, "");
        TrackingManager::TrackEvent("show_interstitial", "mode", CurrentModeName());
    }
}

void RatingPanel::Close() {
    TrackingManager::TrackEvent("Rating", "type", "close_rating");
    Hide();
}

}  // namespace Glastor

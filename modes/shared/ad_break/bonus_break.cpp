/*
 * Runs a repeating ad break: a routine waits, opens the panel and counts down, an interstitial is
 * requested, and its completion unlocks the buttons. Taking the award pays the current ladder
 * slot, moves the index on, restarts the wait and closes the panel. Game time stands still from
 * the end of the opening animation to the end of the closing one, so whatever must move in between
 * runs on unscaled time. The videos of the second board count countRemoveAds down to zero, after
 * which isSkipInter keeps the wait from being started again.
 */
#include "modes/shared/ad_break/bonus_break.h"

#include <algorithm>
#include <cmath>

#include "engine/async/time.h"
#include "engine/async/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/analytics.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "services/analytics/tracking_manager.h"
#include "services/services.h"

namespace Shared {
using namespace Common;

namespace {

// Under the mode that the hub's loading panel holds; without the hub there is no mode to name.
void ReportInterstitial() {
    const auto hub = CommonUIManager::Instance();
    if (!hub || !hub->commonLoadingPanel) return;
    TrackingManager::TrackEvent("show_interstitial", "mode", CurrentModeName());
}

template <class T>
void SetActive(const Ref<T>& target, bool isActive) {
    if (target) target->SetActive(isActive);
}

void SetInteractable(const Ref<Engine::Button>& button, bool isInteractable) {
    if (button) button->SetInteractable(isInteractable);
}

void ShowCloseButton(const Ref<Engine::Button>& button, bool isShown) {
    if (button) button->object().SetActive(isShown);
}

}  // namespace

bool BonusLadderBreak::IsAdFree() {
    const auto hub = CommonGameManager::Instance();
    return !hub || hub->CommonPlayerProfile.IsRemoveAds;
}

// ---- Set-up and the wait

void BonusLadderBreak::SetInfo() {
    // This hook comes before the ad-free test, so it runs for players who get no breaks too.
    BeforeSetInfo();
    if (IsAdFree()) {
        // ResetShowInter looks at this flag before it runs the wait again.
        if (skipsWhenAdFree) isSkipInter = true;
        return;
    }
    SetActive(boardGetReward, true);
    SetActive(boardRemoveAds, false);
    isSkipInter = false;
    if (btnClose) btnClose->onClick.Add(this, &BonusLadderBreak::CloseBoardRemoveAds);
    if (btnGetBonus) btnGetBonus->onClick.Add(this, &BonusLadderBreak::ClickGetAward);
    if (btnRemoveAds) btnRemoveAds->onClick.Add(this, &BonusLadderBreak::ClickRemoveAds);
    if (btnWatchVideo) btnWatchVideo->onClick.Add(this, &BonusLadderBreak::ClickButtonWatchVideo);
    for (const auto& line : listLines) {
        if (line) line->SetColor(Colors::White);
    }
    CheckAndArrow(listSlotBonus, countInter, logsLadder);
    FillBoards();
    // Started last, because FillBoards may set the waits that the routine reads.
    showInterCoroutine = Run(ShowInterPopup());
}

// Passes three gates in order: the timed wait, the mode's consent, then a loaded interstitial.
// With the defaults the first wait is 90 seconds and later ones 60, as Open clears isFirstInter.
// The last two gates have no time limit, so the break can come much later than the wait suggests.
Task BonusLadderBreak::ShowInterPopup() {
    if (!MayBreak()) co_return;
    waitForSeconds = isFirstInter ? waitForSecondsStart : waitForSecondsFrequency;
    co_await Seconds(waitForSeconds);
    co_await Until([this] { return MayOpenNow(); });
    co_await Until([] {
        const auto ads = AdManager::Instance();
        return ads && ads->IsLoaded(AdsType::Interstitial);
    });
    // The waiting look is set before the panel shows, so the buttons left enabled by the previous
    // break do not appear.
    SetupWaitInter();
    Open();
    CoolDown();
}

void BonusLadderBreak::StopCrtShowInterPopup() {
    showInterCoroutine.Stop();
}

void BonusLadderBreak::ResetShowInter() {
    if (!restartsWhenAdFree && IsAdFree()) return;
    ReleaseStick();
    // Both the running wait and a restart still pending are stopped, so two waits cannot run side
    // by side and open the panel twice.
    showInterCoroutine.Stop();
    restartTween.Kill();
    const float delay = restartsAfterUnscaledFrame ? Time::UnscaledDelta() : Time::Delta();
    restartTween = After(delay, [this] {
                       // The flag is read when the delay ends, not when the restart is asked for,
                       // so a skip set in the meantime still counts.
                       if (!isSkipInter) showInterCoroutine = Run(ShowInterPopup());
                   }).Unscaled();
}

// ---- The break

void BonusLadderBreak::SetupWaitInter() {
    SetPicture(imgButtonGetBonus, BreakButtonLook::TakeWaiting);
    SetPicture(imgButtonRemoveAds, BreakButtonLook::RemoveAdsWaiting);
    SetInteractable(btnGetBonus, false);
    SetInteractable(btnRemoveAds, false);
    SetActive(boardGetReward, true);
    SetActive(boardRemoveAds, false);
    ShowCloseButton(btnClose, false);
    SetActive(coolDown, true);
    SetActive(takeReward, false);
}

void BonusLadderBreak::Open() {
    Show();
    ReleaseStick();
    isFirstInter = false;
}

void BonusLadderBreak::Close() {
    Hide();
}

void BonusLadderBreak::OnInAnimationFinish() {
    Time::SetScale(0);
}

void BonusLadderBreak::OnOutAnimationFinish() {
    Time::SetScale(1);
    ReleaseStick();
}

// The value falls from 3 to 1 over three seconds and is rounded, so the steps are uneven: "3"
// stands for about 0.75 seconds, "2" for 1.5 and "1" for the last 0.75. It must be unscaled, since
// the time scale drops to 0 while it runs.
void BonusLadderBreak::CoolDown() {
    countTween.Kill();
    countTween = TweenValue(*this, 3.0f, 1.0f, 3,
                            [this](float value) {
                                if (txtCount) txtCount->SetText(fmt::format("{}", std::lround(value)));
                            })
                     .SetEase(Ease::Linear)
                     .Unscaled()
                     .OnComplete(this, &BonusLadderBreak::WatchAdsInter);
}

// A break must not hold the game still for ever: where the mode says so, when no interstitial comes up (none is
// loaded, or the advertising layer keeps it back), the buttons are let go at once instead of waiting for its close.
void BonusLadderBreak::WatchAdsInter() {
    // OnCompletedInter may run more than once on this path, here and again from the ad's own
    // callback. That does no harm as long as it does nothing but set looks and states, so payments
    // must stay out of it.
    const auto ads = AdManager::Instance();
    if (letsGoWithoutInterstitial && (!ads || !ads->IsLoaded(AdsType::Interstitial))) OnCompletedInter();
    if (ads) {
        ads->Show(AdsType::Interstitial, {this, &BonusLadderBreak::OnCompletedInter}, "ads_break");
        if (letsGoWithoutInterstitial && !ads->IsShowingAds()) OnCompletedInter();
    }
    ReportInterstitial();
}

void BonusLadderBreak::OnCompletedInter() {
    SetPicture(imgButtonGetBonus, BreakButtonLook::TakeReady);
    SetPicture(imgButtonRemoveAds, isSkipInter ? BreakButtonLook::RemoveAdsWaiting : BreakButtonLook::RemoveAdsReady);
    SetInteractable(btnGetBonus, true);
    SetInteractable(btnRemoveAds, !isSkipInter);
    SetActive(takeReward, true);
    SetActive(coolDown, false);
}

void BonusLadderBreak::ClickGetAward() {
    // An empty ladder is skipped because the modulo below would divide by zero; the break still
    // closes and the wait restarts.
    if (!listSlotBonus.empty()) {
        countInter = std::clamp(countInter, 0, static_cast<int>(listSlotBonus.size()) - 1);
        if (const auto& slot = listSlotBonus[static_cast<std::size_t>(countInter)]) PayGold(slot->award);
        // Wraps round after the last slot: with five slots, index 4 pays the fifth award and the
        // next break starts again at 0. A null slot pays nothing but still uses up its turn.
        countInter = (countInter + 1) % static_cast<int>(listSlotBonus.size());
    }
    CheckAndArrow(listSlotBonus, countInter, logsLadder);
    ResetShowInter();
    Close();
}

// An index equal to the list's size ticks every slot and leaves no arrow. Null slots are passed
// over without shifting the others.
void BonusLadderBreak::CheckAndArrow(const std::vector<Ref<BonusSlot>>& list, int index, bool logs) {
    for (int i = 0; i < std::ssize(list); ++i) {
        const auto& slot = list[static_cast<std::size_t>(i)];
        if (!slot) continue;
        if (slot->arrow) slot->arrow->SetActive(i == index);
        if (slot->check) slot->check->SetActive(i < index);
        slot->SetMove(i == index);
        if (logs) Log::Info("i= {} name:{}", i, slot->object().name());
    }
}

// ---- The remove-ads board

void BonusLadderBreak::ClickRemoveAds() {
    PlayClick();
    SetActive(boardGetReward, false);
    SetActive(boardRemoveAds, true);
    // The board's position is derived from the videos left: with ten slots and 7 left, the index
    // is 3, so three are ticked and the fourth is next.
    CheckAndArrow(listSlotRemoveAds, static_cast<int>(listSlotRemoveAds.size()) - countRemoveAds, logsLadder);
    ShowCloseButton(btnClose, true);
}

void BonusLadderBreak::ClickButtonWatchVideo() {
    if (const auto ads = AdManager::Instance())
        ads->Show(AdsType::Rewarded, {this, &BonusLadderBreak::OnRemoveAdsVideo}, "ads_remove_ads");
}

void BonusLadderBreak::OnRemoveAdsVideo() {
    // Once the board is finished, a further video callback pays nothing and cannot take the count
    // below zero.
    if (countRemoveAds <= 0) return;
    const int slot = static_cast<int>(listSlotRemoveAds.size()) - countRemoveAds;
    // The slot is worked out before the count drops, so 10 left of ten slots pays slot 0. If the
    // list is shorter than the count, the index is negative and the video counts without paying.
    if (slot >= 0 && slot < std::ssize(listSlotRemoveAds) && listSlotRemoveAds[static_cast<std::size_t>(slot)])
        PayGold(listSlotRemoveAds[static_cast<std::size_t>(slot)]->award);
    --countRemoveAds;
    if (txtCountAds) txtCountAds->SetText(fmt::format("{}", countRemoveAds));
    if (countRemoveAds > 0) {
        const int line = static_cast<int>(listLines.size()) - countRemoveAds;
        if (line >= 0 && line < std::ssize(listLines) && listLines[static_cast<std::size_t>(line)])
            listLines[static_cast<std::size_t>(line)]->SetColor(lineDone);
        CheckAndArrow(listSlotRemoveAds, static_cast<int>(listSlotRemoveAds.size()) - countRemoveAds, logsLadder);
        return;
    }
    OnBoardDone();
    CloseBoardRemoveAds();
    // The break on screen stays open until its award is taken; the flag then stops ResetShowInter
    // from starting another wait.
    isSkipInter = true;
    SetInteractable(btnRemoveAds, false);
    SetPicture(imgButtonRemoveAds, BreakButtonLook::RemoveAdsWaiting);
}

void BonusLadderBreak::CloseBoardRemoveAds() {
    PlayClick();
    SetActive(boardRemoveAds, false);
    SetActive(boardGetReward, true);
    ShowCloseButton(btnClose, false);
}

}  // namespace Shared

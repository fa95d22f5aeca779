#include "modes/lunvik/interface/panels/ad_break.h"

#include "art/ui/sprites.h"
#include "engine/async/time.h"
#include "engine/async/tweens.h"
#include "hub/analytics.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/world/number_text.h"
#include "services/analytics/tracking_manager.h"
#include "services/services.h"

namespace Lunvik {
namespace {

constexpr Color LineDone = Color::Hex(0x4cd964);

bool IsRemoveAds() {
    const auto hub = CommonGameManager::Instance();
    return !hub || hub->CommonPlayerProfile.IsRemoveAds;
}

void PlayClick() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
}

void ReleaseStick() {
    if (const auto ui = UIMainManager::Instance(); ui && ui->joystick) ui->joystick->Reset();
}

void PayGold(int gold) {
    GameManager02::Instance()->PlayerProfile().ChangeGold(static_cast<float>(gold));
}

// The one that the hub's loading panel holds; the mode's scene on its own has no hub to ask.
void ReportInterstitial() {
    if (!Common::CommonUIManager::Instance()) return;
    TrackingManager::TrackEvent("show_interstitial", "mode", CurrentModeName());
}

}  // namespace

void SlotBonusReward::SetupSlot(Sprite icon, int gold) {
    award = gold;
    imgIcon->SetSprite(std::move(icon));
    txtAward->SetText(BigNumberExtension::ToReadableString(gold, 1));
}

void SlotBonusReward::SetMove(bool isMove) {
    iconAnim.Kill();
    imgIcon->transform().SetLocalScale(1);
    if (isMove) iconAnim = ScaleTo(imgIcon->transform(), 1.15f, 0.45f).SetLoops(Tween::Forever, LoopType::Yoyo);
}

// ---- Set-up and the wait

void AdsBonusRewardPanel::SetInfo() {
    if (IsRemoveAds()) {
        isSkipInter = true;  // the ad-free state: nothing is wired, filled or started
        return;
    }
    boardGetReward->SetActive(true);
    boardRemoveAds->SetActive(false);
    isSkipInter = false;
    btnClose->onClick.Add(this, &AdsBonusRewardPanel::CloseBoardRemoveAds);
    btnGetBonus->onClick.Add(this, &AdsBonusRewardPanel::ClickGetAward);
    btnRemoveAds->onClick.Add(this, &AdsBonusRewardPanel::ClickRemoveAds);
    btnWatchVideo->onClick.Add(this, &AdsBonusRewardPanel::ClickButtonWatchVideo);
    for (const auto& line : listLines) line->SetColor(Colors::White);
    CheckAndArrow(listSlotBonus, countInter);

    const auto& tables = GameManager02::Instance()->tables;
    const auto icon = [](RewardType type) {
        switch (type) {
            case RewardType::LotsOfGold: return Art::Icon("cash");
            case RewardType::Gem: return Art::Icon("crown");
            default: return Art::Icon("coin");
        }
    };
    const auto fill = [&](const auto& rows, const std::vector<Ref<SlotBonusReward>>& slots) {
        for (std::size_t i = 0; i < rows.size() && i < slots.size(); ++i)
            slots[i]->SetupSlot(icon(rows[i].RewardType), rows[i].Award);
    };
    fill(tables.rawRewardInterData.rawRewardInters, listSlotBonus);
    fill(tables.rawRewardRemoveData.rawRewardRemoves, listSlotRemoveAds);

    const auto& config = GameManager02::Instance()->gameConfig;
    waitForSecondsStart = config.interStartTime;
    waitForSecondsFrequency = config.timeFrequency;
    showInterCoroutine = Run(ShowInterPopup());
}

Task AdsBonusRewardPanel::ShowInterPopup() {
    if (GameManager02::Instance()->gameConfig.isHideAdsBreak) co_return;
    waitForSeconds = isFirstInter ? waitForSecondsStart : waitForSecondsFrequency;
    co_await Seconds(waitForSeconds);
    co_await Until([] {
        const auto ui = UIMainManager::Instance();
        return !ui || !ui->IsAnyPopupActive();
    });
    co_await Until([] {
        const auto ads = AdManager::Instance();
        return ads && ads->IsLoaded(AdsType::Interstitial);
    });
    SetupWaitInter();
    Open();
    CoolDown();
}

void AdsBonusRewardPanel::StopCrtShowInterPopup() {
    showInterCoroutine.Stop();
}

void AdsBonusRewardPanel::ResetShowInter() {
    ReleaseStick();
    showInterCoroutine.Stop();
    restartTween.Kill();
    restartTween = After(Time::UnscaledDelta(), [this] {
                       if (!isSkipInter) showInterCoroutine = Run(ShowInterPopup());
                   }).Unscaled();
}

// ---- The break

void AdsBonusRewardPanel::SetupWaitInter() {
    SetPicture(imgButtonGetBonus, ButtonSettingType::Gray);
    SetPicture(imgButtonRemoveAds, ButtonSettingType::Gray_two);
    btnGetBonus->SetInteractable(false);
    btnRemoveAds->SetInteractable(false);
    boardGetReward->SetActive(true);
    boardRemoveAds->SetActive(false);
    btnClose->object().SetActive(false);
    coolDown->SetActive(true);
    takeReward->SetActive(false);
}

void AdsBonusRewardPanel::Open() {
    Show();
    UIMainManager::Instance()->SwitchCameraShop();
    ReleaseStick();
    isFirstInter = false;
}

void AdsBonusRewardPanel::Close() {
    UIMainManager::Instance()->SwitchThirdPersionCamera();
    Hide();
}

void AdsBonusRewardPanel::OnInAnimationStart() {
    Raise(OpenInterAdsEvent{});
}

void AdsBonusRewardPanel::OnInAnimationFinish() {
    Time::SetScale(0);
}

void AdsBonusRewardPanel::OnOutAnimationStart() {
    Time::SetScale(1);
    Raise(CloseInterAdsEvent{});
}

void AdsBonusRewardPanel::OnOutAnimationFinish() {
    Time::SetScale(1);
    ReleaseStick();
}

void AdsBonusRewardPanel::CoolDown() {
    countTween.Kill();
    countTween = TweenValue(*this, 3.0f, 1.0f, 3,
                            [this](float value) { txtCount->SetText(fmt::format("{}", std::lround(value))); })
                     .SetEase(Ease::Linear)
                     .Unscaled()
                     .OnComplete(this, &AdsBonusRewardPanel::WatchAdsInter);
}

// A break must not hold the game still for ever: when no interstitial comes up (none is loaded, or the advertising
// layer keeps it back), the buttons are let go at once instead of waiting for its close.
void AdsBonusRewardPanel::WatchAdsInter() {
    const auto ads = AdManager::Instance();
    if (!ads || !ads->IsLoaded(AdsType::Interstitial)) OnCompletedInter();
    if (ads) {
        ads->Show(AdsType::Interstitial, {this, &AdsBonusRewardPanel::OnCompletedInter}, "ads_break");
        if (!ads->IsShowingAds()) OnCompletedInter();
    }
    ReportInterstitial();
}

void AdsBonusRewardPanel::OnCompletedInter() {
    SetPicture(imgButtonGetBonus, ButtonSettingType::Green_two);
    SetPicture(imgButtonRemoveAds, isSkipInter ? ButtonSettingType::Gray_two : ButtonSettingType::Yellow);
    btnGetBonus->SetInteractable(true);
    btnRemoveAds->SetInteractable(!isSkipInter);
    takeReward->SetActive(true);
    coolDown->SetActive(false);
}

void AdsBonusRewardPanel::ClickGetAward() {
    if (!listSlotBonus.empty()) {
        countInter = std::clamp(countInter, 0, static_cast<int>(listSlotBonus.size()) - 1);
        PayGold(listSlotBonus[static_cast<std::size_t>(countInter)]->award);
        countInter = (countInter + 1) % static_cast<int>(listSlotBonus.size());
    }
    CheckAndArrow(listSlotBonus, countInter);
    ResetShowInter();
    Close();
}

void AdsBonusRewardPanel::CheckAndArrow(const std::vector<Ref<SlotBonusReward>>& list, int index) {
    for (int i = 0; i < std::ssize(list); ++i) {
        SlotBonusReward& slot = *list[static_cast<std::size_t>(i)];
        slot.arrow->SetActive(i == index);
        slot.check->SetActive(i < index);
        slot.SetMove(i == index);
    }
}

// ---- The remove-ads board

void AdsBonusRewardPanel::ClickRemoveAds() {
    PlayClick();
    boardGetReward->SetActive(false);
    boardRemoveAds->SetActive(true);
    CheckAndArrow(listSlotRemoveAds, static_cast<int>(listSlotRemoveAds.size()) - countRemoveAds);
    btnClose->object().SetActive(true);
}

void AdsBonusRewardPanel::ClickButtonWatchVideo() {
    if (const auto ads = AdManager::Instance())
        ads->Show(AdsType::Rewarded, {this, &AdsBonusRewardPanel::OnRemoveAdsVideo}, "ads_remove_ads");
}

void AdsBonusRewardPanel::OnRemoveAdsVideo() {
    if (countRemoveAds <= 0) return;
    const int slot = static_cast<int>(listSlotRemoveAds.size()) - countRemoveAds;
    if (slot >= 0 && slot < std::ssize(listSlotRemoveAds))
        PayGold(listSlotRemoveAds[static_cast<std::size_t>(slot)]->award);
    --countRemoveAds;
    txtCountAds->SetText(fmt::format("{}", countRemoveAds));
    if (countRemoveAds > 0) {
        const int line = static_cast<int>(listLines.size()) - countRemoveAds;
        if (line >= 0 && line < std::ssize(listLines)) listLines[static_cast<std::size_t>(line)]->SetColor(LineDone);
        CheckAndArrow(listSlotRemoveAds, static_cast<int>(listSlotRemoveAds.size()) - countRemoveAds);
        return;
    }
    SharedProfile().SetRemoveAds(true);
    if (const auto ads = AdManager::Instance()) ads->OnFake(true, true, true, false);
    CloseBoardRemoveAds();
    isSkipInter = true;
    btnRemoveAds->SetInteractable(false);
    SetPicture(imgButtonRemoveAds, ButtonSettingType::Gray_two);
}

void AdsBonusRewardPanel::CloseBoardRemoveAds() {
    PlayClick();
    boardRemoveAds->SetActive(false);
    boardGetReward->SetActive(true);
    btnClose->object().SetActive(false);
}

void AdsBonusRewardPanel::SetPicture(const Ref<Image>& image, ButtonSettingType type) const {
    if (const auto look = spriteCollection.find(type); look != spriteCollection.end()) image->SetColor(look->second);
}

// ---- The end of every rewarded video

void ReportShowReward() {
    // The hub's loading panel names the mode; the mode's scene on its own has no hub to ask.
    if (Common::CommonUIManager::Instance()) TrackShowReward();
}

void RestartAdBreak() {
    if (const auto ui = UIMainManager::Instance(); ui && ui->adsBonusRewardPanel)
        ui->adsBonusRewardPanel->ResetShowInter();
}

void RewardGranted() {
    RestartAdBreak();
    ReportShowReward();
}

}  // namespace Lunvik

#include "modes/quarrow/hud/ad_break_panel.h"

#include "engine/async/time.h"
#include "engine/async/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/analytics.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "modes/quarrow/game_manager.h"
#include "modes/quarrow/hud/ui_main_manager.h"
#include "services/analytics/tracking_manager.h"
#include "services/services.h"

namespace Quarrow {
namespace {

constexpr Color LineDone{0, 1, 0, 1};

void PayGold(int gold) {
    if (const auto game = GameManager::Instance(); game && game->PlayerProfile) game->PlayerProfile->ChangeGold(gold);
}

/// Under the mode that the hub's loading panel holds; without the hub there is no mode to name.
void ReportInterstitial() {
    const auto hub = Common::CommonUIManager::Instance();
    if (!hub || !hub->commonLoadingPanel) return;
    TrackingManager::TrackEvent("show_interstitial", "mode", CurrentModeName());
}

void ResetStick() {
    if (const auto ui = UIMainManager::Instance()) ui->ResetJoystick();
}

}  // namespace

// ---- The countdown break

std::vector<int> AdbrekPanel::Bonuses() const {
    std::vector<int> bonuses;
    if (const auto game = GameManager::Instance()) {
        for (const auto& row : game->rawInterData.rawInterDatas) bonuses.push_back(row.CashBonus);
    }
    return bonuses;
}

void AdbrekPanel::Pay(int gold) {
    PayGold(gold);
}

// ---- The bonus board

void SlotBonusReward::SetupSlot(Sprite icon, int gold) {
    if (imgIcon) imgIcon->SetSprite(std::move(icon));
    award = gold;
}

bool AdsBonusRewardPanel::IsAdFree() {
    const auto hub = CommonGameManager::Instance();
    return !hub || hub->CommonPlayerProfile.IsRemoveAds;
}

void AdsBonusRewardPanel::SetPicture(const Ref<Image>& image, ButtonSettingType type) const {
    if (!image) return;
    if (const auto sprite = spriteCollection.find(type); sprite != spriteCollection.end())
        image->SetSprite(sprite->second);
}

void AdsBonusRewardPanel::SetInfo() {
    if (const auto hub = CommonGameManager::Instance(); hub && spriteCollection.empty()) {
        spriteCollection = hub->commonSpriteCollection.buttons;
    }
    const bool adFree = IsAdFree();
    Log::Info("<color=yellow> isRemoveAds: {}</color>", adFree);
    if (adFree) return;
    if (boardGetReward) boardGetReward->SetActive(true);
    if (boardRemoveAds) boardRemoveAds->SetActive(false);
    isSkipInter = false;
    if (btnClose) btnClose->onClick.Add(this, &AdsBonusRewardPanel::CloseBoardRemoveAds);
    if (btnGetBonus) btnGetBonus->onClick.Add(this, &AdsBonusRewardPanel::ClickGetAward);
    if (btnRemoveAds) btnRemoveAds->onClick.Add(this, &AdsBonusRewardPanel::ClickRemoveAds);
    if (btnWatchVideo) btnWatchVideo->onClick.Add(this, &AdsBonusRewardPanel::ClickButtonWatchVideo);
    for (const auto& line : listLines) {
        if (line) line->SetColor(Colors::White);
    }
    CheckAndArrow(listSlotBonus, countInter);
    if (const auto game = GameManager::Instance()) {
        interStartTime = game->gameConfig.interStartTime;
        timeFrequency = game->gameConfig.timeFrequency;
    }
    showInterRoutine = Run(ShowInterPopup());
}

Task AdsBonusRewardPanel::ShowInterPopup() {
    co_await Seconds(isFirstInter ? interStartTime : timeFrequency);
    co_await Until([] {
        const auto ui = UIMainManager::Instance();
        return !ui || !ui->zibbitICollectionPanel || !ui->zibbitICollectionPanel->IsVisible();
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
    showInterRoutine.Stop();
    Hide();
    Time::SetScale(1);
}

void AdsBonusRewardPanel::SetupWaitInter() {
    SetPicture(imgButtonGetBonus, ButtonSettingType::Gray);
    SetPicture(imgButtonRemoveAds, ButtonSettingType::Gray_two);
    if (btnGetBonus) btnGetBonus->SetInteractable(false);
    if (btnRemoveAds) btnRemoveAds->SetInteractable(false);
    if (boardGetReward) boardGetReward->SetActive(true);
    if (boardRemoveAds) boardRemoveAds->SetActive(false);
    if (btnClose) btnClose->object().SetActive(false);
    if (coolDown) coolDown->SetActive(true);
    if (takeReward) takeReward->SetActive(false);
}

void AdsBonusRewardPanel::Open() {
    Show();
    ResetStick();
    isFirstInter = false;
}

void AdsBonusRewardPanel::OnInAnimationFinish() {
    Time::SetScale(0);
}

void AdsBonusRewardPanel::OnOutAnimationFinish() {
    Time::SetScale(1);
    ResetStick();
}

void AdsBonusRewardPanel::Close() {
    Hide();
}

void AdsBonusRewardPanel::CoolDown() {
    countTween.Kill();
    countTween = TweenValue(*this, 3.0f, 1.0f, 3,
                            [this](float v) {
                                if (txtCount) txtCount->SetText(fmt::format("{}", static_cast<int>(std::round(v))));
                            })
                     .Unscaled()
                     .OnComplete(this, &AdsBonusRewardPanel::WatchAdsInter);
}

void AdsBonusRewardPanel::WatchAdsInter() {
    if (const auto ads = AdManager::Instance()) {
        ads->Show(AdsType::Interstitial, {this, [this] { OnCompletedInter(); }}, "ads_break");
    }
    ReportInterstitial();
}

void AdsBonusRewardPanel::OnCompletedInter() {
    SetPicture(imgButtonGetBonus, ButtonSettingType::Green_two);
    SetPicture(imgButtonRemoveAds, ButtonSettingType::Yellow);
    if (btnGetBonus) btnGetBonus->SetInteractable(true);
    if (btnRemoveAds) btnRemoveAds->SetInteractable(true);
    if (takeReward) takeReward->SetActive(true);
    if (coolDown) coolDown->SetActive(false);
}

void AdsBonusRewardPanel::ClickGetAward() {
    if (!listSlotBonus.empty()) {
        countInter = std::clamp(countInter, 0, static_cast<int>(listSlotBonus.size()) - 1);
        if (const auto& slot = listSlotBonus[static_cast<std::size_t>(countInter)]) PayGold(slot->award);
        countInter = (countInter + 1) % static_cast<int>(listSlotBonus.size());
    }
    CheckAndArrow(listSlotBonus, countInter);
    ResetShowInter();
    Hide();
}

void AdsBonusRewardPanel::ResetShowInter() {
    if (IsAdFree()) return;
    ResetStick();
    showInterRoutine.Stop();
    restartTween.Kill();
    restartTween = After(Time::Delta(), [this] {
                       if (!isSkipInter) showInterRoutine = Run(ShowInterPopup());
                   }).Unscaled();
}

void AdsBonusRewardPanel::ClickRemoveAds() {
    PlaySound(SoundType::buttonClick);
    if (boardGetReward) boardGetReward->SetActive(false);
    if (boardRemoveAds) boardRemoveAds->SetActive(true);
    CheckAndArrow(listSlotRemoveAds, static_cast<int>(listSlotRemoveAds.size()) - countRemoveAds);
    if (btnClose) btnClose->object().SetActive(true);
}

void AdsBonusRewardPanel::ClickButtonWatchVideo() {
    if (const auto ads = AdManager::Instance()) {
        ads->Show(AdsType::Rewarded, {this, [this] { OnCompleteRewardVideo(); }}, "ads_remove_ads");
    }
}

void AdsBonusRewardPanel::OnCompleteRewardVideo() {
    if (countRemoveAds <= 0) return;
    const int slot = static_cast<int>(listSlotRemoveAds.size()) - countRemoveAds;
    if (slot >= 0 && slot < std::ssize(listSlotRemoveAds) && listSlotRemoveAds[static_cast<std::size_t>(slot)]) {
        PayGold(listSlotRemoveAds[static_cast<std::size_t>(slot)]->award);
    }
    --countRemoveAds;
    if (txtCountAds) txtCountAds->SetText(fmt::format("{}", countRemoveAds));
    if (countRemoveAds > 0) {
        const int line = static_cast<int>(listLines.size()) - countRemoveAds;
        if (line >= 0 && line < std::ssize(listLines) && listLines[static_cast<std::size_t>(line)]) {
            listLines[static_cast<std::size_t>(line)]->SetColor(LineDone);
        }
        CheckAndArrow(listSlotRemoveAds, static_cast<int>(listSlotRemoveAds.size()) - countRemoveAds);
        return;
    }
    CloseBoardRemoveAds();
    isSkipInter = true;
    if (btnRemoveAds) btnRemoveAds->SetInteractable(false);
    SetPicture(imgButtonRemoveAds, ButtonSettingType::Gray_two);
}

void AdsBonusRewardPanel::CloseBoardRemoveAds() {
    PlaySound(SoundType::buttonClick);
    if (boardRemoveAds) boardRemoveAds->SetActive(false);
    if (boardGetReward) boardGetReward->SetActive(true);
    if (btnClose) btnClose->object().SetActive(false);
}

void AdsBonusRewardPanel::CheckAndArrow(const std::vector<Ref<SlotBonusReward>>& list, int index) {
    for (int i = 0; i < std::ssize(list); ++i) {
        const auto& slot = list[static_cast<std::size_t>(i)];
        if (!slot) continue;
        const bool next = i == index;
        if (slot->arrow) slot->arrow->SetActive(next);
        if (slot->check) slot->check->SetActive(!next && i < index);
        slot->SetMove(next);
        Log::Info("i= {} name:{}", i, slot->object().name());
    }
}

}  // namespace Quarrow

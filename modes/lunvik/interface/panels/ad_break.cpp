/*
 * Fits the shared ad break to this mode and holds the helpers that end a rewarded video. The
 * shared class drives the break and calls in here for its awards, its timing, whether it may run,
 * and what to do with gold, sound and camera. Tables and game config fill the boards; opening and
 * closing move the camera and raise events for the rest of the mode. The free functions at the end
 * let other code restart the wait, report the video, or do both.
 */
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

void SlotBonusReward::SetupSlot(Sprite icon, int gold) {
    award = gold;
    imgIcon->SetSprite(std::move(icon));
    txtAward->SetText(BigNumberExtension::ToReadableString(gold, 1));
}

// The old tween is killed first, or two would drive the same scale. A pulse can be stopped at any
// size, so the scale is set back to 1 before a new one starts. The icon grows to 1.15 in 0.45 s
// and shrinks back in the same time, 0.9 s a round, until the next call.
void SlotBonusReward::SetMove(bool isMove) {
    iconAnim.Kill();
    imgIcon->transform().SetLocalScale(1);
    if (isMove) iconAnim = ScaleTo(imgIcon->transform(), 1.15f, 0.45f).SetLoops(Tween::Forever, LoopType::Yoyo);
}

// ---- The mode's side of the break

AdsBonusRewardPanel::AdsBonusRewardPanel() {
    lineDone = Color::Hex(0x4cd964);
}

void AdsBonusRewardPanel::FillBoards() {
    const auto& tables = GameManager02::Instance()->tables;
    const auto icon = [](RewardType type) {
        switch (type) {
            case RewardType::LotsOfGold: return Art::Icon("cash");
            case RewardType::Gem: return Art::Icon("crown");
            default: return Art::Icon("coin");
        }
    };
    // Rows and slots are paired by index up to the shorter list: 10 rows and 8 slots fill 8, while
    // 3 rows and 8 slots leave 5 untouched. A slot of another class is passed over and its row is
    // not moved to the next.
    const auto fill = [&](const auto& rows, const std::vector<Ref<Shared::BonusSlot>>& slots) {
        for (std::size_t i = 0; i < rows.size() && i < slots.size(); ++i) {
            if (const auto slot = slots[i].As<SlotBonusReward>())
                slot->SetupSlot(icon(rows[i].RewardType), rows[i].Award);
        }
    };
    fill(tables.rawRewardInterData.rawRewardInters, listSlotBonus);
    fill(tables.rawRewardRemoveData.rawRewardRemoves, listSlotRemoveAds);

    const auto& config = GameManager02::Instance()->gameConfig;
    waitForSecondsStart = config.interStartTime;
    waitForSecondsFrequency = config.timeFrequency;
}

bool AdsBonusRewardPanel::MayBreak() const {
    return !GameManager02::Instance()->gameConfig.isHideAdsBreak;
}

// An open window puts the break off. Without a UI manager there is no window to wait for, so it
// may open.
bool AdsBonusRewardPanel::MayOpenNow() const {
    const auto ui = UIMainManager::Instance();
    return !ui || !ui->IsAnyPopupActive();
}

// The camera moves after the shared opening and, in Close, before the shared closing, so the two
// steps undo each other in reverse order.
void AdsBonusRewardPanel::Open() {
    BonusLadderBreak::Open();
    UIMainManager::Instance()->SwitchCameraShop();
}

void AdsBonusRewardPanel::Close() {
    UIMainManager::Instance()->SwitchThirdPersionCamera();
    BonusLadderBreak::Close();
}

void AdsBonusRewardPanel::OnInAnimationStart() {
    Raise(OpenInterAdsEvent{});
}

// Time runs at normal speed again before listeners hear of the close, so whatever they start is
// not slowed or frozen by the pause.
void AdsBonusRewardPanel::OnOutAnimationStart() {
    Time::SetScale(1);
    Raise(CloseInterAdsEvent{});
}

void AdsBonusRewardPanel::PlayClick() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
}

void AdsBonusRewardPanel::ReleaseStick() {
    if (const auto ui = UIMainManager::Instance(); ui && ui->joystick) ui->joystick->Reset();
}

// The profile counts gold in float, which holds whole numbers exactly up to 16,777,216; a larger
// award may be rounded.
void AdsBonusRewardPanel::PayGold(int gold) {
    GameManager02::Instance()->PlayerProfile().ChangeGold(static_cast<float>(gold));
}

// The board's last video frees the player from the breaks for good.
void AdsBonusRewardPanel::OnBoardDone() {
    SharedProfile().SetRemoveAds(true);
    if (const auto ads = AdManager::Instance()) ads->OnFake(true, true, true, false);
}

// A state with no entry in the collection leaves the button in its current colour.
void AdsBonusRewardPanel::SetPicture(const Ref<Image>& image, Shared::BreakButtonLook look) const {
    const auto type = Shared::ButtonSettingOf<ButtonSettingType>(look);
    if (const auto found = spriteCollection.find(type); image && found != spriteCollection.end())
        image->SetColor(found->second);
}

// ---- The end of every rewarded video

void ReportShowReward() {
    // The hub's loading panel names the mode; the mode's scene on its own has no hub to ask.
    if (Common::CommonUIManager::Instance()) TrackShowReward();
}

// Does nothing before the UI or its ad panel exists, so a reward can be granted at any point of
// the scene's start.
void RestartAdBreak() {
    if (const auto ui = UIMainManager::Instance(); ui && ui->adsBonusRewardPanel)
        ui->adsBonusRewardPanel->ResetShowInter();
}

void RewardGranted() {
    RestartAdBreak();
    ReportShowReward();
}

}  // namespace Lunvik

#include "modes/lunvik/interface/panels/small_panels.h"

#include "engine/async/tweens.h"
#include "engine/platform/store.h"
#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/events.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "services/store/app_review_manager.h"

namespace Lunvik {
namespace {

void PlayClick() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
}

void ResetStick() {
    if (const auto ui = UIMainManager::Instance(); ui && ui->joystick) ui->joystick->Reset();
}

Ormund::Scripts::SettingData& Settings() {
    return GameManager02::Instance()->settingData;
}

}  // namespace

// The timed notices

void TimedNotice::SetInfo() {
    Run(SetHide());
    Show();
}

Task TimedNotice::SetHide() {
    if (IsVisible()) co_return;  // the first asking's hide is still to come
    co_await Seconds(ShowTime);
    Hide();
}

// The mode's settings

Ormund::Scripts::SettingData& SettingPanel::Settings() {
    return Lunvik::Settings();
}

void SettingPanel::FreeStick() {
    ResetStick();
}

void SettingPanel::PlayClickSound() {
    PlayClick();
}

// The rate-us panel

// It asks once in a visit, after a few zibbits were carried out of the zone: a player who has just done well.
void Rating::OnWake() {
    ListenAlways<OnStealZibbit>(this, [this] {
        if (++steals == StealsBeforeAsking) SetInfo();
    });
}

void Rating::OnShown() {
    ResetStick();
}

void Rating::OnRated() {
    if (const auto review = AppReviewManager::Instance()) review->RateAndReview();
}

}  // namespace Lunvik

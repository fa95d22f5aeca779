#include "modes/glastor/hud/ingame_panel.h"

#include <cmath>

#include "engine/async/tweens.h"
#include "engine/platform/store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/flow/ui_manager.h"
#include "hub/panels/setting_panel.h"
#include "hub/save/saved.h"
#include "hub/sound/audio_manager.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/hud/home_panel.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/player/gadgets.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/player/player_move.h"

namespace Glastor {

namespace {
constexpr const char* TutorialKey = "tutorial";
constexpr float HealthTweenTime = 0.25f;  // seconds
constexpr float DamageFlashAlpha = 0.6f;
constexpr float DamageFadeTime = 1;  // seconds
}  // namespace

std::string TitleInGame::Key(ChappterType chapter) {
    return fmt::format("cd_{}", chapter);
}

void TitleInGame::SetInfo() {
    chapter = Level().ChapterPlay;
    CountDown = Saved::Count(Key(chapter));
    isCountDown = true;
}

void TitleInGame::DisCount() {
    if (!isCountDown) return;
    Store::SetInt(Key(chapter), CountDown);
    isCountDown = false;
}

void TitleInGame::OnUpdate() {
    time += Time::Delta();
    if (time <= 1 || !isCountDown) return;
    time = 0;
    ++CountDown;
    if (txCoutDown) txCoutDown->SetText(fmt::format("{:02}:{:02}", CountDown / 60, CountDown % 60));
}

void InGamePanel::OnStart() {
    player = Level().Player;
    constexpr float TutorialTime = 8;  // seconds the tip stays up
    if (ttTutorial) {
        ttTutorial->SetActive(!Store::Has(TutorialKey));
        After(TutorialTime, [this] { ttTutorial->SetActive(false); });
    }
    Store::SetInt(TutorialKey, 1);
}

void InGamePanel::Open() {
    titleInGame->SetInfo();
    Show();
}

void InGamePanel::Close() {
    titleInGame->DisCount();
    Hide();
}

void InGamePanel::UpdateCheckPoint(int checkPoint, int totalCheckPoints) {
    if (slideCheckPoint && totalCheckPoints > 0)
        slideCheckPoint->SetFill(static_cast<float>(checkPoint) / static_cast<float>(totalCheckPoints));
    if (txCheckPoint) txCheckPoint->SetText(fmt::format("{}/{}", checkPoint, totalCheckPoints));
}

void InGamePanel::UpdateHealthUI(float currentHealth, float maxHealth) {
    if (!FillHealthBar) return;
    if (FillHealthText) FillHealthText->SetText(fmt::format("{}/{}", std::ceil(currentHealth), std::ceil(maxHealth)));
    healthTween.Kill();
    const float to = maxHealth > 0 ? currentHealth / maxHealth : 0;
    healthTween =
        TweenValue(*FillHealthBar, FillHealthBar->fill(), to, HealthTweenTime, [bar = FillHealthBar](float fill) {
            bar->SetFill(fill);
        }).SetEase(Ease::OutQuad);
}

void InGamePanel::PlayTakeDamageEffect() {
    if (!TakeDamage) return;
    damageEffectTween.Kill();
    TakeDamage->object().SetActive(true);
    const Color color = TakeDamage->color();
    damageEffectTween =
        TweenValue(*TakeDamage, DamageFlashAlpha, 0.0f, DamageFadeTime, [image = TakeDamage, color](float alpha) {
            image->SetColor(color.WithAlpha(alpha));
        }).OnComplete(this, [this] { TakeDamage->object().SetActive(false); });
}

void InGamePanel::Jump() {
    if (player && player->playerMove) player->playerMove->Jump(true, 1, 0);
    AudioManager::Instance()->PlayCommon(CommonSoundType::Jump);
}

void InGamePanel::Setting() {
    AudioManager::Instance()->PlayCommon(CommonSoundType::ButtonClick);
    HubUI().settingPanel->Open();
}

}  // namespace Glastor

namespace Glastor {

void InGamePanel::OpenChapters() {
    AudioManager::Instance()->PlayCommon(CommonSoundType::ButtonClick);
    if (Ui().HomePanel) Ui().HomePanel->Open();
}

}  // namespace Glastor

namespace Glastor {

void InGamePanel::OnUpdate() {
    if (player && btAction)
        btAction->SetActive(player->playerHold && player->playerHold->CheckHoldingObj(HoldObj::Ball));
}

void InGamePanel::PlayerAction() {
    if (player) player->playerMove->OnAction();
    AudioManager::Instance()->PlayCommon(CommonSoundType::ButtonClick);
}

void InGamePanel::DropWood() {
    if (player && player->PlayerCarry) player->PlayerCarry->DropWood();
}

}  // namespace Glastor

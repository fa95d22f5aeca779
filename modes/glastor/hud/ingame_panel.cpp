/*
 * Drives the HUD of a running chapter, with its clock and gold counter. Opening the panel loads
 * the chapter's clock, refreshes the item row and picks the attack controls; closing it stores the
 * clock again. Button handlers pass taps on to the player's components, while checkpoint and
 * health values passed in are drawn as text and fills. Tweens and cooldown routines are kept in
 * fields, so that an old one can be stopped before a new one writes to the same image.
 */
#include "modes/glastor/hud/ingame_panel.h"

#include <cmath>

#include "engine/async/tweens.h"
#include "engine/platform/store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/events.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "hub/panels/setting_panel.h"
#include "hub/save/saved.h"
#include "hub/sound/audio_manager.h"
#include "modes/glastor/game_controller.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/hud/home_panel.h"
#include "modes/glastor/hud/item_bar.h"
#include "modes/glastor/hud/ui_manager.h"
#include "modes/glastor/offers/cash_shop.h"
#include "modes/glastor/offers/skin_shop.h"
#include "modes/glastor/player/booster_manager.h"
#include "modes/glastor/player/gadgets.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/player/player_move.h"
#include "modes/glastor/weapons/hook.h"
#include "modes/glastor/weapons/player_weapon.h"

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
    // A chapter chosen from the list over a running one: the one left keeps the seconds played since its last save.
    DisCount();
    // The save above uses the old chapter's key, so the chapter may change only after it.
    chapter = Level().ChapterPlay;
    CountDown = Saved::Count(Key(chapter));
    isCountDown = true;
}

// Clearing the flag makes a repeated call do nothing until SetInfo starts the clock again, so one
// stop writes the count once.
void TitleInGame::DisCount() {
    if (!isCountDown) return;
    Store::SetInt(Key(chapter), CountDown);
    isCountDown = false;
}

// Unlike DisCount this leaves the clock running, so it can be called many times during a chapter.
void TitleInGame::SaveClock() const {
    if (!isCountDown) return;
    Store::SetInt(Key(chapter), CountDown);
    Store::Flush();
}

void TitleInGame::OnUpdate() {
    time += Time::Delta();
    if (time <= 1 || !isCountDown) return;
    time = 0;
    ++CountDown;
    // 125 seconds show as 02:05. There is no hours part: 3600 seconds show as 60:00.
    if (txCoutDown) txCoutDown->SetText(fmt::format("{:02}:{:02}", CountDown / 60, CountDown % 60));
}

void GoldUi::OnStart() {
    gold = Profile().Gold;
    if (txGold) txGold->SetText(fmt::format("{}", gold));
    Listen<GoldEvent>(this, [this](const GoldEvent& event) {
        // Without this, two tweens would write different numbers to the same text.
        count.Kill();
        count =
            TweenValue(*this, static_cast<float>(gold), static_cast<float>(event.GoldCur), 0.3f, [this](float value) {
                if (txGold) txGold->SetText(fmt::format("{}", static_cast<int>(value)));
            });
        // The field takes the final amount at once, while the text is still rolling. If gold goes
        // from 100 to 150 and then to 180 in mid-roll, the second roll starts at 150, not at the
        // number on screen.
        gold = event.GoldCur;
    });
}

void InGamePanel::OnStart() {
    player = Level().Player;
    if (groupJetpack) groupJetpack->SetActive(false);
    constexpr float TutorialTime = 8;  // seconds the tip stays up
    if (ttTutorial) {
        ttTutorial->SetActive(!Store::Has(TutorialKey));
        After(TutorialTime, [this] { ttTutorial->SetActive(false); });
    }
    // Written after the check above, which looks for this key; the other way round, the tip would
    // never show.
    Store::SetInt(TutorialKey, 1);
}

void InGamePanel::OnJetpack(bool state) {
    if (groupJetpack) groupJetpack->SetActive(state);
}

void InGamePanel::JetpackAction(int direction) {
    if (!player) return;
    const auto jetpack = player->object().Find<PlayerJetpack>();
    if (jetpack) jetpack->currentDirection = direction == -1 ? -1.0f : direction == 1 ? 1.0f : 0.0f;
}

void InGamePanel::RefreshItemBar() {
    for (const auto& item : itemBars) {
        if (item) item->SetInfo();
    }
}

// The level's ChapterPlay must be set before this call, because the clock takes its save key from
// it.
void InGamePanel::Open() {
    titleInGame->SetInfo();
    RefreshItemBar();
    UpdateAttackButtons(EquipProfile().GetCurrentSlapID());
    Show();
}

void InGamePanel::OnEnable() {
    // Only a panel on screen follows the weapon; opening it catches up.
    Listen<EquipChangeWeaponEvent>(this, [this] {
        if (IsVisible()) UpdateAttackButtons(EquipProfile().GetCurrentSlapID());
    });
}

void InGamePanel::UpdateAttackButtons(SlapType id) {
    // An id without a weapon row leaves the buttons as they were.
    if (!WeaponLogicHelper::GetData(id)) return;
    const bool isHook = id == SlapType::Hook;
    if (HookModeHolder) HookModeHolder->SetActive(isHook);
    if (btnMeleeAttack) btnMeleeAttack->SetActive(!isHook);
    // The picture and the cooldown shade below belong to the slap's button, which is hidden while
    // the hook is equipped.
    if (isHook) return;
    if (meleeWeaponImage) meleeWeaponImage->SetSprite(Hub().commonSpriteCollection.GetSlapSprite(id));
    if (meleeWeaponImageCoolDown) {
        meleeWeaponImageCoolDown->SetFill(0);
        meleeWeaponImageCoolDown->object().SetActive(false);
    }
}

void InGamePanel::HideAllAttackButtons() {
    if (btnMeleeAttack) btnMeleeAttack->SetActive(false);
}

void InGamePanel::ShowHookControls(bool shown) {
    if (HookModeHolder) HookModeHolder->SetActive(shown);
}

void InGamePanel::MeleeAttack() {
    if (!player || !player->PlayerWeapon) return;
    PlayerWeapon& weapon = *player->PlayerWeapon;
    if (Time::Now() < weapon.nextAttackTime) return;
    // Read before the attack, so the shade lasts for the cooldown in force at the tap, whatever
    // the attack changes in the weapon.
    const float duration = weapon.GetCooldownDuration();
    weapon.OnAttack();
    meleeCooldownRoutine.Stop();
    meleeCooldownRoutine = RunRoutine(MeleeCooldown(duration));
}

Task InGamePanel::MeleeCooldown(float duration) {
    if (!meleeWeaponImageCoolDown || duration <= 0) co_return;
    Image& shade = *meleeWeaponImageCoolDown;
    shade.object().SetActive(true);
    // The time is added before the fill is drawn: with a duration of 2 seconds, 0.5 elapsed leaves
    // a fill of 0.75. The last pass can overshoot and give a fill below 0, which the reset after
    // the loop puts right.
    for (float elapsed = 0; elapsed < duration; co_await NextFrame()) {
        elapsed += Time::Delta();
        shade.SetFill(1 - elapsed / duration);
    }
    shade.SetFill(0);
    shade.object().SetActive(false);
}

void InGamePanel::OnHook() {
    // The flag locks the button until HookLock has counted the timer down and clears it.
    if (isHookOnCooldown) return;
    if (player && player->playerHook) player->playerHook->Shoot();
    isHookOnCooldown = true;
    hookCooldownTimer = hookCooldown;
    if (coolDownHook) coolDownHook->SetFill(1);
    hookRoutine.Stop();
    hookRoutine = RunRoutine(HookLock());
}

Task InGamePanel::HookLock() {
    for (; hookCooldownTimer > 0; co_await NextFrame()) {
        hookCooldownTimer -= Time::Delta();
        // The timer can fall below 0 on its last frame, and the maximum keeps the fill from
        // following it. With a cooldown of 5 and 2 seconds left, the fill is 0.4.
        if (coolDownHook) coolDownHook->SetFill(std::max(hookCooldownTimer, 0.0f) / hookCooldown);
    }
    isHookOnCooldown = false;
    hookCooldownTimer = 0;
    if (coolDownHook) coolDownHook->SetFill(0);
}

void InGamePanel::Close() {
    titleInGame->DisCount();
    Hide();
}

void InGamePanel::UpdateCheckPoint(int checkPoint, int totalCheckPoints) {
    // A total of 0 would divide by zero, so the bar keeps its fill then, while the text still
    // changes.
    if (slideCheckPoint && totalCheckPoints > 0)
        slideCheckPoint->SetFill(static_cast<float>(checkPoint) / static_cast<float>(totalCheckPoints));
    if (txCheckPoint) txCheckPoint->SetText(fmt::format("{}/{}", checkPoint, totalCheckPoints));
}

void InGamePanel::UpdateHealthUI(float currentHealth, float maxHealth) {
    if (!FillHealthBar) return;
    // Rounding up keeps a sliver of health from reading as 0: 0.4 of 100 shows as 1/100.
    if (FillHealthText) FillHealthText->SetText(fmt::format("{}/{}", std::ceil(currentHealth), std::ceil(maxHealth)));
    healthTween.Kill();
    const float to = maxHealth > 0 ? currentHealth / maxHealth : 0;
    // Starts from the fill now on screen, so a hit during a running tween carries on from there
    // without a jump.
    healthTween =
        TweenValue(*FillHealthBar, FillHealthBar->fill(), to, HealthTweenTime, [bar = FillHealthBar](float fill) {
            bar->SetFill(fill);
        }).SetEase(Ease::OutQuad);
}

void InGamePanel::PlayTakeDamageEffect() {
    if (!TakeDamage) return;
    // An earlier fade left running would hide the image in the middle of the new flash.
    damageEffectTween.Kill();
    TakeDamage->object().SetActive(true);
    // This may be read in mid-fade, which does no harm: the tween replaces only the alpha and
    // keeps the tint.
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

void InGamePanel::OpenShop() {
    AudioManager::Instance()->PlayCommon(CommonSoundType::ButtonClick);
    Ui().shopSkinPanel->SetInfo();
}

void InGamePanel::OpenWeapon() {
    AudioManager::Instance()->PlayCommon(CommonSoundType::ButtonClick);
    Ui().cashPanel->Open();
}

void InGamePanel::OpenChapters() {
    AudioManager::Instance()->PlayCommon(CommonSoundType::ButtonClick);
    if (Ui().HomePanel) Ui().HomePanel->Open();
}

}  // namespace Glastor

namespace Glastor {

void InGamePanel::OnUpdate() {
    if (player && btAction)
        btAction->SetActive(player->playerHold && player->playerHold->CheckHoldingObj(HoldObj::Ball));
    // The tip is read at the start; by the time the player is on the way it would only stand over the course ahead.
    constexpr float TutorialRun = 10;  // metres
    if (player && ttTutorial && ttTutorial->IsActive() && Level().IsPlaying()) {
        const Vec3 at = player->transform().position();
        // Set once, on the first playing frame with the tip up. The distance is measured straight
        // from that point, so 6 metres out and 6 back do not add up to the limit.
        if (!tutorialFrom) tutorialFrom = at;
        if (FlatDistance(at, *tutorialFrom) > TutorialRun) ttTutorial->SetActive(false);
    }
}

void InGamePanel::PlayerAction() {
    if (player) player->playerMove->OnAction();
    AudioManager::Instance()->PlayCommon(CommonSoundType::ButtonClick);
}

void InGamePanel::DropWood() {
    if (player && player->PlayerCarry) player->PlayerCarry->DropWood();
}

}  // namespace Glastor

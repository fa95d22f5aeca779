/*
 * Keeps the in-game HUD in step with the profile, the level and the player, and passes its buttons
 * on to them. SetInfo draws everything once; after that, events for cash, weapon and zibbits, and
 * the health bar's own change signal, update the single parts. The attack button is governed by
 * one lock, attackLocked, which OnAttack takes and either the cool-down routine or a weapon
 * refresh releases. The singletons and widgets may be absent, in which case the part that needs
 * them is skipped or shows a neutral state.
 */
#include "modes/quarrow/hud/ingame_panel.h"

#include <cmath>

#include "core/ui/ui_panel.h"
#include "engine/async/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/events.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "hub/kit/number_format.h"
#include "hub/panels/setting_panel.h"
#include "modes/quarrow/game_controller.h"
#include "modes/quarrow/game_manager.h"
#include "modes/quarrow/hud/collection_panel.h"
#include "modes/quarrow/hud/equipment_item.h"
#include "modes/quarrow/hud/skin_shop_panel.h"
#include "modes/quarrow/hud/ui_main_manager.h"
#include "modes/quarrow/player/player_controller.h"
#include "modes/quarrow/progress/collection.h"
#include "modes/shared/hud/particle_image_controller.h"
#include "modes/shared/offers/item_rewards.h"

namespace Quarrow {
namespace {

/// The counter's text, in whole dollars. Gold may be saved up to the largest float, beyond any whole-number type.
std::string CashText(float gold) {
    // Truncation drops the cents instead of rounding up, so 99.9 goes to the formatter as 99.
    return "$" + Pavrel::FormatNumber::FormatNumberIntToDouble(std::trunc(gold));
}

}  // namespace

void IngamePanel::OnWake() {
    Listen(this, &IngamePanel::OnCashChange);
    Listen<EquipChangeWeaponEvent>(this, &IngamePanel::OnEquipWeaponChanged);
    Listen<ZibbitCollectedEvent>(this, &IngamePanel::RefreshZibbitCollectedText);
}

void IngamePanel::SetInfo() {
    UiElement().ShowUiElement();
    Show();
    if (monneyText) {
        CompleteTweens(*monneyText);  // a flash still running would be taken for the counter's own colour
        _defaultCashColor = monneyText->color();
    }
    if (GameManager::Instance() && Game().PlayerProfile && monneyText) {
        monneyText->SetText(CashText(Game().PlayerProfile->Gold));
    }
    if (levelText && GameController::Instance()) levelText->SetText(fmt::format("Course {}", Level().currentLevel));
    const SlapType slap = EquipProfile().slapEquip;
    // Weapon state is set up here directly, because the equip event is raised only on a change.
    UpdateAttackButtons(slap);
    UpdateCrossAimActive(slap == SlapType::Hook);
    RefreshItemBar();
    RefreshZibbitCollectedText();
    BindHealth();
}

void IngamePanel::BindHealth() {
    // A new body after a change of skin brings a new health bar to follow.
    if (const auto controller = GameController::Instance()) {
        // Removing first keeps a single subscription, however often SetInfo or a new player brings
        // the code back here.
        controller->PlayerChanged.Remove(this);
        controller->PlayerChanged.Add(this, [this](Ref<PlayerController>) { BindHealth(); });
    }
    const auto player = ThePlayer();
    if (!player || !player->Health) return ResetHealthUI();
    player->Health->OnChanged.Remove(this);
    player->Health->OnChanged.Add(this, &IngamePanel::UpdateHealthUI);
    // Draws the present health at once instead of waiting for the next change.
    UpdateHealthUI(player->Health->GetCurrentHealth(), player->Health->MaxHealth());
}

void IngamePanel::OnCashChange(const GoldEvent& event) {
    if (!monneyText) return;
    monneyText->SetText(CashText(event.Gold));
    PlayTextEffect(*monneyText, _defaultCashColor);
    // Banknotes fly in for a gain, not for a spend or the first showing.
    if (shownGold && event.Gold > *shownGold) {
        if (const auto flights = ParticleImageController::Instance()) flights->PlayCashAttaction();
    }
    shownGold = event.Gold;
}

void IngamePanel::PlayTextEffect(Text& text, Color defaultColor) {
    // The counter swells and flashes green, then settles back in its own colour.
    constexpr float Swell = 1.2f, SwellTime = 0.3f, TintTime = 0.05f;
    // Scale tweens run on the transform and colour tweens on the text, so both have to be
    // finished. The resets below then give a quick second change the same starting point as the
    // first.
    CompleteTweens(text.transform());
    CompleteTweens(text);
    text.SetColor(defaultColor);
    text.transform().SetLocalScale(1);
    Sequence(text)
        .Append(ScaleTo(text.transform(), Swell, SwellTime).SetEase(Ease::OutBack))
        .Join(ColorTo(text, Colors::Green, TintTime))
        .Append(ScaleTo(text.transform(), 1, SwellTime).SetEase(Ease::InBack))
        .Join(ColorTo(text, defaultColor, TintTime));
}

void IngamePanel::OnEquipWeaponChanged() {
    const SlapType slap = EquipProfile().slapEquip;
    UpdateAttackButtons(slap);
    UpdateCrossAimActive(slap == SlapType::Hook);
    // The player is told from here, which is why the slap branch of a tap on the equipment bar
    // only raises the event.
    if (const auto player = ThePlayer()) player->OnEquipmentChanged();
}

void IngamePanel::OnJump() {
    if (const auto player = ThePlayer(); player && player->Movement) player->Movement->OnJump();
}

void IngamePanel::OnAttack() {
    if (attackLocked) return;
    // The lock is already taken at this point, and the cool-down runs whether or not there is a
    // player to strike.
    attackLocked = true;
    if (const auto player = ThePlayer()) player->OnAttack();
    meleeCooldownRoutine.Stop();
    meleeCooldownRoutine = RunRoutine(CooldownProcess());
}

Task IngamePanel::CooldownProcess() {
    // With no sweep image or no duration there is no cool-down: the lock opens as soon as the
    // routine runs.
    if (!weaponCoolDownFillImage || attackDuration <= 0) {
        attackLocked = false;
        co_return;
    }
    Image& sweep = *weaponCoolDownFillImage;
    sweep.object().SetActive(true);
    for (float elapsed = 0; elapsed < attackDuration;) {
        elapsed += Time::Delta();
        // The last frame usually overshoots, and the clamp keeps the fill from going below zero.
        // With a duration of 1 and 0.25 seconds gone, t is 0.25, the fill 0.75 and the turn 90
        // degrees.
        const float t = std::clamp(elapsed / attackDuration, 0.0f, 1.0f);
        sweep.SetFill(1 - t);
        // The sweep turns clockwise as it empties: one full circle over the cool-down with the default speed.
        sweep.transform().SetLocalRotation(Euler(0, 0, -cooldownRotationSpeed * t));
        co_await NextFrame();
    }
    sweep.SetFill(0);
    sweep.transform().SetLocalRotation({});
    attackLocked = false;
    sweep.object().SetActive(false);
}

void IngamePanel::ShowSetting() {
    if (const auto hub = CommonUIManager::Instance(); hub && hub->settingPanel) hub->settingPanel->Open();
}

void IngamePanel::ShowSkinShop() {
    const auto ui = UIMainManager::Instance();
    if (!ui || !ui->shopSkinPanel) return Log::Info("in game panel missing shop skin panel");
    ui->shopSkinPanel->OpenPanel();
}

void IngamePanel::ShowIndex() {
    if (const auto ui = UIMainManager::Instance(); ui && ui->zibbitICollectionPanel)
        ui->zibbitICollectionPanel->OpenPanel();
}

void IngamePanel::UpdateAttackButtons(SlapType slap) {
    if (btnAttack) btnAttack->SetActive(true);
    if (weaponIcon) {
        // An empty hand is drawn with the normal slap's icon.
        const SharedItem item{slap == SlapType::None ? SlapType::NormalSlap : slap};
        weaponIcon->SetSprite(item.icon());
    }
    if (weaponCoolDownFillImage) {
        weaponCoolDownFillImage->SetFill(0);
        weaponCoolDownFillImage->transform().SetLocalRotation({});
        weaponCoolDownFillImage->object().SetActive(false);
    }
    // A stopped routine never reaches its own unlock, so the lock has to be cleared here as well.
    // A change of weapon therefore ends a running cool-down early.
    meleeCooldownRoutine.Stop();
    attackLocked = false;
}

void IngamePanel::UpdateCrossAimActive(bool isGrapplingHookActive) {
    if (crossAim) crossAim->SetActive(isGrapplingHookActive);
}

void IngamePanel::RefreshItemBar() {
    for (const auto& item : equipmentItemBars) {
        if (item) item->SetInfo();
    }
}

void IngamePanel::RefreshZibbitCollectedText() {
    if (!zibbitCollectedTxt) return;
    const auto controller = GameController::Instance();
    // Without a collection, or with an empty one, the button carries a plain label instead of
    // "0/0".
    if (!controller || !controller->collectionManager || controller->collectionManager->GetTotalCount() == 0) {
        return zibbitCollectedTxt->SetText("Index");
    }
    const ZibbitCollectionManager& collection = *controller->collectionManager;
    zibbitCollectedTxt->SetText(fmt::format("{}/{}", collection.GetUnlockedCount(), collection.GetTotalCount()));
}

void IngamePanel::UpdateHealthUI(float currentHealth, float maxHealth) {
    if (!HealthFill) return;
    // The old tween goes first, or two would pull the same fill towards different values after
    // quick hits.
    healthTween.Kill();
    // 30 of 120 health slides the bar to 0.25; a maximum of zero empties it instead of dividing by
    // it.
    healthTween = FillTo(*HealthFill, maxHealth > 0 ? currentHealth / maxHealth : 0, 0.25f).SetEase(Ease::OutQuad);
}

void IngamePanel::ResetHealthUI() {
    healthTween.Kill();
    if (HealthFill) HealthFill->SetFill(1);
}

}  // namespace Quarrow

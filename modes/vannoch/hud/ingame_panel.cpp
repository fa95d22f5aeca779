/*
 * Keeps the heads-up display in step with the profile and passes button presses to the player.
 * Filling reads the current values from the profile and tables, and from then on events update the
 * single texts and markers. Button handlers look the player up at each press, because a respawn
 * replaces the object and there may be none.
 */
#include "modes/vannoch/hud/ingame_panel.h"

#include "hub/game_manager.h"
#include "hub/kit/number_format.h"
#include "modes/shared/hud/controls.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/game_manager.h"
#include "modes/vannoch/hud/item_bar.h"
#include "modes/vannoch/hud/money_panel.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/offers/skin_shop.h"
#include "modes/vannoch/player/player.h"
#include "modes/vannoch/player/player_action.h"
#include "modes/vannoch/player/player_move.h"
#include "modes/vannoch/player/player_weapon.h"
#include "modes/vannoch/progress/collection_panel.h"
#include "modes/vannoch/progress/rebirth_panel.h"

namespace Vannoch {

namespace {

using Pavrel::FormatNumber::FormatNumberInt;
using Shared::PlayTextEffect;

}  // namespace

void Vh_IngamePanel::OnWake() {
    // The resting colours are read once at wake, so a text effect that starts while another is
    // running is still given the true colour to work from.
    _defaultCashColor = monneyText->color();
    _defaultSpeedColor = speedText->color();
    Listen(this, &Vh_IngamePanel::OnCashChanged);
    Listen(this, &Vh_IngamePanel::OnSpeedChanged);
    Listen(this, &Vh_IngamePanel::OnToggleChanged);
    Listen<EventHolder::RebirthEvent>(this, &Vh_IngamePanel::UpdateRebirthNotification);
    Listen<EventHolder::EquipChangeWeaponEvent>(this, &Vh_IngamePanel::ShowEquippedSlap);
}

void Vh_IngamePanel::SetInfo() {
    Show();
    Fill();
}

void Vh_IngamePanel::Fill() {
    constexpr Vec2 BannerRoom{0, 100};
    monneyText->SetText(CashText(Profile().purse.Cash()));
    speedText->SetText(FormatNumberInt(Profile().SpeedPlus));
    ShowEquippedSlap();
    RefreshItemBar();
    ChangeTextQuantityZibibt();
    UpdateRebirthNotification();
    // Filling happens both on `SetInfo` and when the opening animation starts, so the shift needs
    // a guard. `exchange` returns false the first time and raises the object by 100; later it
    // returns true and the position stays.
    if (!std::exchange(isPushedUp, true)) objPushUp->SetPosition(objPushUp->position() + BannerRoom);
}

void Vh_IngamePanel::RefreshItemBar() {
    for (const auto& bar : itemBars) bar->SetInfo();
}

void Vh_IngamePanel::ChangeTextQuantityZibibt() {
    // Row 0 is `None` and can't be collected, so it is taken off the total: a table of 11 rows
    // shows "n/10".
    collectionTxt->SetText(fmt::format("{}/{}", Profile().zibbitUnlock.DistinctCount(),
                                       std::ssize(Game().rawZibbitData.vhRawZibbits) - 1));
}

void Vh_IngamePanel::SetupSellButton(int costSell) {
    sellValue->SetText("$ " + ToReadableString(costSell));
    btnSellZibBit->SetActive(true);
}

void Vh_IngamePanel::OnCashChanged(const EventHolder::CashEvent& event) {
    monneyText->SetText(CashText(event.Cash));
    PlayTextEffect(*monneyText, _defaultCashColor);
    UpdateRebirthNotification();
}

void Vh_IngamePanel::OnSpeedChanged(const EventHolder::SpeedEvent& event) {
    speedText->SetText(FormatNumberInt(event.Speed));
    PlayTextEffect(*speedText, _defaultSpeedColor);
}

void Vh_IngamePanel::OnToggleChanged(const EventHolder::ButtonToggleEvent& event) {
    // Other settings are ignored here, without a click sound, and so is slow mode while there is
    // no player.
    if (event.Key != ButtonSettingType::SlowMode || !Level().player) return;
    Level().player->playerMove->SetSlowMode(event.IsOn);
    PlaySound(SoundType::buttonClick);
}

void Vh_IngamePanel::UpdateRebirthNotification() {
    // At the highest level there is no next row and the marker stays off. Having exactly the price
    // is enough: with a cost of 500, cash of 500 lights it and 499 doesn't.
    const auto* next = Game().RawRebirthDataData.Find(Profile().Rebirth + 1);
    redNotiRebirth->SetActive(next && Profile().purse.Cash() >= next->MonneyCost);
}

void Vh_IngamePanel::ShowSpawnAnnouncement(std::string_view enemyName) {
    Shared::AnnounceSpawn(*TextAnnouncementSpawn, enemyName);
}

void Vh_IngamePanel::ShowSkinShop() {
    Ui().shopSkinPanel->SetInfo();
    PlaySound(SoundType::buttonClick);
}

void Vh_IngamePanel::ShowIndexPanel() {
    Ui().collectionPanel->Open();
    PlaySound(SoundType::buttonClick);
}

void Vh_IngamePanel::RebirthClick() {
    Ui().rebirthPanel->SetInfo();
    PlaySound(SoundType::buttonClick);
}

void Vh_IngamePanel::OnJump() {
    if (const auto player = Level().player) player->playerMove->Jump();
}

void Vh_IngamePanel::OnAttack() {
    const auto player = Level().player;
    // A dead or immobilised player gets neither a slap nor its sound.
    if (!player || player->isDie || player->isCannotMove) return;
    // The cooldown shown on the button starts just when a slap is really made. A press during the
    // cooldown skips this block but still plays the sound below.
    if (auto& weapon = *player->playerWeapon; weapon.IsAttackReady()) {
        weapon.OnAttack();
        StartCooldown(weapon.GetCooldownDuration());
    }
    PlaySound(SoundType::attack);
}

void Vh_IngamePanel::TakeZibBit() {
    if (const auto player = Level().player) player->playerAction->OnTakeZibBitButtonPressed();
    PlaySound(SoundType::putItem);
}

void Vh_IngamePanel::SellZibbitBtn() {
    if (const auto player = Level().player) player->playerAction->OnSellZibbitMonster();
    PlaySound(SoundType::Caschier);
}

}  // namespace Vannoch

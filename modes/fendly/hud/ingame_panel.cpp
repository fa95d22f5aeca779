/*
 * Runs the panel shown during play: money and speed texts, badges, the sell button and the speed
 * dial of the box ride. Events refresh the texts and badges from the profile, which stays the
 * source of the numbers. During a ride, clicks push the gauge, and OnUpdate steps it and turns its
 * progress into CurrentBoxSpeed. Button handlers mostly pass the action on to the player or
 * another panel.
 */
#include "modes/fendly/hud/ingame_panel.h"

#include "hub/game_manager.h"
#include "hub/kit/number_format.h"
#include "modes/fendly/game_controller.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/hud/ui_manager.h"
#include "modes/fendly/offers/skin_shop.h"
#include "modes/fendly/player/player_controller.h"
#include "modes/fendly/progress/collection_panel.h"
#include "modes/fendly/progress/rebirth_panel.h"
#include "modes/fendly/world/slot.h"
#include "modes/shared/hud/controls.h"

namespace Fendly {

using Shared::PlayTextEffect;

void fyIngamePanel::OnWake() {
    // The resting colours are read before any effect has played, so an effect never starts from a
    // colour left halfway by an earlier one.
    _defaultCashColor = monneyText->color();
    _defaultSpeedColor = speedText->color();
    Listen<CashEvent>(this, [this] {
        RefreshProfileTexts();
        PlayTextEffect(*monneyText, _defaultCashColor);
    });
    Listen<SpeedEvent>(this, [this] {
        RefreshProfileTexts();
        PlayTextEffect(*speedText, _defaultSpeedColor);
    });
    Listen<NewZibbitUnlockedEvent>(this, [this] { RedNotificationIndex->SetActive(true); });
    Listen<UpdateProfileEvent>(this, &fyIngamePanel::CheckRebirthNotification);
    Listen<RebirthEvent>(this, &fyIngamePanel::CheckRebirthNotification);
}

void fyIngamePanel::OnStart() {
    HideSellBtn();
    StopBoxSpeedUI();
    RefreshProfileTexts();
    // The event tells only of unlocks made while the panel listens, so earlier ones come from the
    // flag in the profile.
    RedNotificationIndex->SetActive(Profile().hasNewZibbit);
    CheckRebirthNotification();
}

void fyIngamePanel::SetInfo() {
    RefreshProfileTexts();
    Show();
}

void fyIngamePanel::RefreshProfileTexts() {
    monneyText->SetText("$" + Pavrel::FormatNumber::FormatNumberIntToDouble(Profile().purse.Cash()));
    speedText->SetText(Pavrel::FormatNumber::FormatNumberInt(Profile().SpeedPlus));
}

void fyIngamePanel::CheckRebirthNotification() {
    // After the last rebirth there is no next row, and the badge stays off. Cash exactly equal to
    // the cost is enough to show it.
    const auto* next = Tables().RebirthRow(Profile().Rebirth + 1);
    RedNotificationRebirth->SetActive(next && Profile().purse.Cash() >= next->MonneyCost);
}

void fyIngamePanel::InitBoxSpeedUI() {
    isBoxSpeedActive = true;
    imgSpeed->SetActive(true);
    HideObjWhenBox();
    // The ride runs between the speed of level 1 and that of the player's level. A player still at
    // level 1 has both ends equal, so pushing moves the arrow but not the speed.
    minBoxSpeed = CurrentBoxSpeed = Profile().GetFinalTrueSpeedByLevel(1);
    maxBoxSpeed = GetMaxBoxSpeed();
    gauge.Reset();
    txtMinSpeed->SetText("0");
    // The dial is labelled in the speed points that the player knows, while the ride itself uses
    // the true speed.
    txtMaxSpeed->SetText(std::to_string(Profile().GetFinalSpeedPlus()));
    UpdateSpeedArrow();
}

// This does not bring back the controls that InitBoxSpeedUI hid; ShowObjWhenBox does that.
void fyIngamePanel::StopBoxSpeedUI() {
    isBoxSpeedActive = false;
    gauge.Reset();
    // Put back by hand, because OnUpdate does nothing once the flag is off.
    CurrentBoxSpeed = minBoxSpeed;
    imgSpeed->SetActive(false);
    UpdateSpeedArrow();
}

void fyIngamePanel::OnClickSpeed() {
    if (!isBoxSpeedActive) return;
    gauge.Push();
    PlaySound(FendlySoundType::SFX_Booster);
}

float fyIngamePanel::GetMaxBoxSpeed() const {
    return Profile().GetFinalTrueSpeedByLevel(Profile().speedLevel);
}

void fyIngamePanel::OnUpdate() {
    if (!isBoxSpeedActive) return;
    gauge.Step(Time::Delta());
    // With ends of 10 and 30, a gauge at 0.25 gives a speed of 15.
    CurrentBoxSpeed = Lerp(minBoxSpeed, maxBoxSpeed, gauge.speedProgress);
    UpdateSpeedArrow();
}

void fyIngamePanel::UpdateSpeedArrow() {
    Place place = arrow->place();
    // Both anchors move together, so the arrow slides without stretching. Progress 0.25 places it
    // a quarter of the way along its parent.
    place.anchorMin.x = place.anchorMax.x = gauge.speedProgress;
    arrow->SetPlace(place);
    speedFill->SetFill(gauge.speedProgress);
}

void fyIngamePanel::HideObjWhenBox() {
    for (const auto& each : objIngame) each->SetActive(false);
    Ui().joystickMove->object().SetActive(false);
}

void fyIngamePanel::ShowObjWhenBox() {
    for (const auto& each : objIngame) each->SetActive(true);
    // Comes after the loop so that the slap rule has the last word, even if the list holds this
    // button too.
    buttonWeapon->object().SetActive(IsAnySlapEquipped());
    Ui().joystickMove->object().SetActive(true);
}

void fyIngamePanel::SetTransformedUi(bool escaping) {
    offers->SetActive(!escaping);
    buttonWeapon->object().SetActive(!escaping && IsAnySlapEquipped());
}

bool fyIngamePanel::IsAnySlapEquipped() {
    // Depends on the order of SlapType: NormalSlap and anything before it count as no slap, so new
    // slaps belong after it.
    return EquipProfile().slapEquip > SlapType::NormalSlap;
}

void fyIngamePanel::ShowSellBtn(Slot& slot, double price) {
    currentSellSlot = slot;
    btnSellBr->SetActive(true);
    txtSellPrice->SetText("$" + ToReadableString(price));
}

void fyIngamePanel::HideSellBtn() {
    currentSellSlot = nullptr;
    btnSellBr->SetActive(false);
}

void fyIngamePanel::OnSellBr() {
    if (currentSellSlot) {
        // The sale goes first, because the zibbit being carried may need the slot that it empties.
        currentSellSlot->OnSellZibbit();
        // One who sells to make room is past the doorway already.
        Controller().playerController->playerAction->PutZibbitToPlayerHouse();
    }
    // Also forgets the slot, so a second click cannot sell from it again.
    HideSellBtn();
}

void fyIngamePanel::OnJump() {
    Controller().playerController->OnJump();
}

void fyIngamePanel::OnAttack() {
    Controller().playerController->playerAction->SetAttack();
}

void fyIngamePanel::OpenShopSkin() {
    Ui().skinPanel->SetInfo();
    PlaySound(FendlySoundType::SFX_Button);
}

void fyIngamePanel::OpenCollection() {
    Ui().collectionPanel->Open();
    PlaySound(FendlySoundType::SFX_Button);
    // Cleared and saved at once, or OnStart would light the badge again from the old flag.
    Profile().hasNewZibbit = false;
    Profile().Save();
    RedNotificationIndex->SetActive(false);
}

void fyIngamePanel::OpenRebirth() {
    Ui().rebirthPanel->SetInfo();
    PlaySound(FendlySoundType::SFX_Button);
}

}  // namespace Fendly

/*
 * Runs the HUD's slap cards and its x2 boosts. X2Item holds the common course of a boost: show the
 * card, play a video, count it, unlock. The two subclasses only connect that course to their own
 * table row and profile fields.
 */
#include "modes/fendly/offers/hud_offers.h"

#include "hub/game_manager.h"
#include "modes/fendly/game_controller.h"
#include "modes/fendly/game_manager.h"
#include "modes/fendly/hud/ui_manager.h"
#include "modes/fendly/player/player_controller.h"
#include "services/services.h"

namespace Fendly {

// The sword is unlocked first, so it is already owned when the shared start runs.
void SlapHome::OnStart() {
    if (type == SlapType::Sword) item().Unlock();
    HomeSlot::OnStart();
}

std::string_view SlapHome::title() const {
    return type == SlapType::Sword ? "棒球棒" : SlapSlot::title();
}

// Every card updates the same hands and button. If the sword is equipped and another card
// refreshes after it, that card must leave the weapon alone, so hiding is left to the case where
// nothing is equipped.
void SlapHome::UpdateEquipState() {
    auto& hands = *Controller().playerController->playerAnimation;
    if (item().IsEquipped()) {
        const auto weapon = Kelvora::WeaponSlapMapper::ToWeaponType(type);
        Shared::ShowWeapon(hands, *Hud().buttonWeapon, weapon, Sprites().GetBackgroundSlap(type));
    } else if (EquipProfile().slapEquip == SlapType::None) {  // any other has put up its own
        Shared::HideWeapons(hands, *Hud().buttonWeapon);
    }
}

void SlapHome::AfterVideo() {
    Ui().RestartAdBreak();
}

// Hides the video counter first and brings it back only for a boost that is not held and is sold
// for videos.
void X2Item::SetInfor() {
    const State now = state();
    slot->Show(now.icon, now.title);
    slot->ShowActive(now.isHeld);
    slot->HideVideos();
    if (!now.isHeld && now.terms.UnlockType == UnlockType::Video) {
        slot->videoHolder->SetActive(true);
        slot->videoText->SetText(fmt::format("{} / {}", now.watched, now.terms.Ads));
    }
}

void X2Item::OnBuy() {
    PlaySound(FendlySoundType::SFX_Button);
    const State now = state();
    if (now.isHeld || now.terms.UnlockType != UnlockType::Video) return;
    ShowRewarded(now.placement, {this, &X2Item::OnVideoWatched});
}

void X2Item::OnVideoWatched() {
    Ui().RestartAdBreak();
    CountVideo();
    // State is a snapshot, so it is read again after the count. With Ads at 3, a count of 2 is
    // just saved and a count of 3 unlocks. Saving afterwards stores the count and the unlock
    // together.
    if (const State now = state(); now.watched >= now.terms.Ads) Unlock();
    Profile().Save();
    SetInfor();
}

X2Item::State X2GoldItem::state() const {
    return {Tables().rawX2Golds.front(),
            Profile().GetUnLockX2Gold(),
            Profile().GetAdsX2Gold(),
            Sprites().x2GoldSprite,
            "x2 Cash",
            "buy_x2gold"};
}

void X2GoldItem::CountVideo() {
    Profile().SetAdsX2Gold();
}

void X2GoldItem::Unlock() {
    Profile().SetUnLockX2Gold(true);
}

X2Item::State X2SpeedItem::state() const {
    return {Tables().rawX2Speeds.front(),
            Profile().GetUnLockX2Speed(),
            Profile().GetAdsX2Speed(),
            Sprites().x2SpeedSprite,
            "x2 Speed",
            "buy_x2dame"};
}

void X2SpeedItem::CountVideo() {
    Profile().SetAdsX2Speed();
}

void X2SpeedItem::Unlock() {
    Profile().SetUnLockX2Speed(true);
}

}  // namespace Fendly

/*
 * Fits the shared outfit panel and skin shop to this mode, and runs the first-run choice of
 * avatar. The overrides pass the shared code's steps on to the profile, the controller and the
 * HUD. In the skin shop, a card stores its choice and raises OutfitSelect, and the open shop
 * refreshes on that event. The shop views take over the camera and reset the joystick on opening,
 * then give the camera back on closing.
 */
#include "modes/lunvik/interface/panels/outfit_panel.h"

#include "hub/analytics.h"
#include "hub/events.h"
#include "hub/game_manager.h"
#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/info_panel.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/offers.h"
#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/world/display_models.h"
#include "modes/lunvik/world/game_controller.h"
#include "services/services.h"

namespace Lunvik {
namespace {

OutfitProfiles& Outfits() {
    return Profile().outfitProfile;
}

void Click() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
}

}  // namespace

// The mode's outfits

Ormund::OutfitProfiles& OutfitPanel::Outfits() const {
    // The qualifier matters: a plain Outfits() here would find this member and call itself without
    // end.
    return Lunvik::Outfits();
}

const Ormund::Tables& OutfitPanel::OutfitTables() const {
    return GameManager02::Instance()->tables;
}

void OutfitPanel::PlayClick() {
    Click();
}

void OutfitPanel::Wear(CharacterType type) {
    Controller().EquipSkin(type);
}

void OutfitPanel::GetSkin(CharacterType type) {
    Controller().GetSkin(type);
}

void OutfitPanel::AfterRewardCounted() {
    if (const auto ui = UIMainManager::Instance(); ui && ui->adsBonusRewardPanel)
        ui->adsBonusRewardPanel->ResetShowInter();
    GameManager02::Instance()->SaveData();
}

void OutfitPanel::AfterOutfitVideo() {
    for (const auto& skins : Scenes::FindAll<SkinManager>()) skins->Init();
    ReportShowReward();
}

void OutfitPanel::ShowOutfitButton(bool isShown) {
    if (Ui().infoPanel) Ui().infoPanel->ActiveButtonOutfit(isShown);
}

void OutfitPanel::FocusShop(bool isFocused) {
    if (!isFocused) return Ui().SwitchThirdPersionCamera();
    Ui().SwitchCameraShop();
    Ui().joystick->Reset();
}

// The hub's skins

void OutfitItem::OnSelect() {
    // Stored before the event goes out, so that listeners find the new choice in the profile.
    SkinProfile().SetChoosedSkin(type);
    Raise(Kelvora::OutfitSelect{});
    ApplyEquipped(item());
    Click();
}

// The skin won is written at once: the mode's own save leaves the hub's skins alone, and going home must keep it.
// The card's video leaves the ad break's wait as it runs.
void OutfitItem::OnWatchVideoSuccess() {
    if (Shared::CountVideoAndAnnounce(item())) {
        Shared::UnlockAndEquip(item());
        OnSelect();
    }
    SetInfo();
    ReportShowReward();
}

void ShopOutfitPanel::OnWake() {
    SkinShop::OnWake();
    Listen<Kelvora::OutfitSelect>(this, &ShopOutfitPanel::RefreshUI);
}

void ShopOutfitPanel::Open() {
    Show();
    RefreshUI();
}

void ShopOutfitPanel::Close() {
    Hide();
    Click();
}

void ShopOutfitPanel::OnInAnimationStart() {
    Ui().SwitchCameraShop();
    Ui().joystick->Reset();
}

void ShopOutfitPanel::OnOutAnimationStart() {
    Ui().SwitchThirdPersionCamera();
}

// The first-run choice

Task SelectSkinPanel::CheckShow() {
    // Three frames pass before the profile is read. A choosedSkin of 0 means that no choice was
    // made; Select writes 1.
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    if (Outfits().choosedSkin == 0) Show();
}

void SelectSkinPanel::OnInAnimationFinish() {
    Time::SetScale(0);
}

// Time runs again as soon as the closing starts, so the way out plays over a moving game.
void SelectSkinPanel::OnOutAnimationStart() {
    Time::SetScale(1);
}

void SelectSkinPanel::OnOutAnimationFinish() {
    Time::SetScale(1);
}

void SelectSkinPanel::Select(int avatar) {
    Click();
    Profile().avaPlayer = avatar;
    // The same 1 for either avatar: it only marks the choice as made, while avaPlayer holds which
    // one, 0 or 1.
    Outfits().choosedSkin = 1;
    Raise(SelectPlayerEvent{});
    Close();
}

void SelectSkinPanel::Close() {
    Hide();
}

}  // namespace Lunvik

#include "hub/panels/setting_panel.h"

#include "hub/analytics.h"
#include "hub/events.h"
#include "hub/flow/scene_tools.h"
#include "hub/flow/ui_manager.h"
#include "hub/game_manager.h"
#include "hub/panels/button_setting.h"
#include "hub/panels/choose_character_panel.h"
#include "hub/panels/select_mode_panel.h"
#include "hub/sound/audio_manager.h"
#include "services/services.h"

namespace Common {
namespace {

constexpr const char* HomePlacement = "back_to_home";

void ArrangeHubAdvertising() {
    AdManager::Instance()->Hide(AdsType::MREC);
    AdManager::Instance()->UpdatePositionBanner(BannerPosition::TopCenter);
}

/// The hub comes back into view by the mode's own steps where it has them, else by the hub's. The character choice
/// is the hub's for every mode.
void ShowHubAgain(MiniGameID left) {
    if (const ModeRecord* mode = Hub().FindMode(left); mode && mode->unloaded) {
        mode->unloaded();
        HubUI().chooseCharacterPanel->SetInfo();
    } else {
        ArrangeHubAdvertising();
        HubUI().FillPanels();
    }
}

void OnBackInHub(MiniGameID left) {
    ShowHubAgain(left);
    OfferInterstitial(HomePlacement);
}

}  // namespace

void SettingPanel::Open() {
    if (HubUI().commonLoadingPanel->IsBusy()) return;
    Show();
    SetInfo();
    Raise(ResumePanelOpenEvent{});
    CommonLoadingPanel::TryShowMREC("Mrec_Setting_show");
}

void SettingPanel::SetInfo() {
    const SettingData& settings = Hub().settingData;
    btnSettingSound->ChangeButton(settings.IsSoundOn, true);
    btnSettingMusic->ChangeButton(settings.IsMusicOn, true);
    btnSettingVibrate->ChangeButton(settings.IsVibraOn, true);
}

void SettingPanel::ChangeSound() {
    Hub().settingData.ChangeSound();
    btnSettingSound->ChangeButton(Hub().settingData.IsSoundOn, false);
    Log::Info("change sound");
}

void SettingPanel::ChangeMusic() {
    Hub().settingData.ChangeMusic();
    btnSettingMusic->ChangeButton(Hub().settingData.IsMusicOn, false);
    Log::Info("change music");
}

void SettingPanel::ChangeVibrate() {
    SettingData& settings = Hub().settingData;
    settings.OnChangeVibra();
    btnSettingVibrate->ChangeButton(settings.IsVibraOn, false);
    if (settings.IsVibraOn) CommonVibrationManager::Instance()->PlayVibra(VibraType::Click);
}

void SettingPanel::Close() {
    Hide();
    Raise(ResumeGameEvent{});
    AdManager::Instance()->Hide(AdsType::MREC);
}

void SettingPanel::ClickButtonClose() {
    PlayClick();
    Close();
}

void SettingPanel::Home() {
    if (HubUI().commonLoadingPanel->IsBusy()) return;
    Hide();
    OnHomeInMode(HubUI().commonLoadingPanel->miniGame);
    UnloadMiniGame();
    PlayClick();
}

void SettingPanel::OnHomeInMode(MiniGameID id) {
    HubUI().SetActionCamera(true);
    const ModeRecord* mode = Hub().FindMode(id);
    // A clean-up that fails must not keep the player in the mode.
    if (mode && mode->cleanUp) Guarded(typeid(ModeRecord), mode->cleanUp);
}

void SettingPanel::UnloadMiniGame() {
    CommonLoadingPanel& loading = *HubUI().commonLoadingPanel;
    const MiniGameID left = loading.miniGame;
    const ModeRecord* mode = Hub().FindMode(left);
    loading.UnloadCurrentMiniGame({&Hub(), [left] { OnBackInHub(left); }}, !(mode && mode->unloaded));
}

void SettingPanel::UnloadMiniGameCallback() {
    CommonLoadingPanel& loading = *HubUI().commonLoadingPanel;
    loading.Run(loading.UniLoadingEffect());
    loading.Run(loading.UniUnloadCurrentMiniGameRemote({this, &SettingPanel::UnloadOrmundCallback}));
}

// The held scene has gone and the hub scene stayed: the hub comes back by the same steps as on the way home, the art
// that only the mode showed is let go, and the loading panel goes a second later.
void SettingPanel::UnloadOrmundCallback() {
    HubUI().SetActionCamera(true);
    AudioManager::Instance()->StopGameLoopSound();
    ShowHubAgain(HubUI().commonLoadingPanel->miniGame);
    MemoryManager::CleanupMemory();
    Run(DisiableLoadingPanel());
}

Task SettingPanel::DisiableLoadingPanel() {
    co_await HubUI().commonLoadingPanel->UniWaitDisiableLoading();
    OfferInterstitial(HomePlacement);
}

}  // namespace Common

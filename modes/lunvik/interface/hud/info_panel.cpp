/*
 * Shows the gold and opens the skins and the settings. SetInfo binds the buttons and fills the
 * gold from the profile; after that GoldEvent brings new totals to the same handler, so both paths
 * format alike. A tap sounds at once, and its panel opens a moment later.
 */
#include "modes/lunvik/interface/hud/info_panel.h"

#include "engine/async/tweens.h"
#include "hub/flow/ui_manager.h"
#include "hub/panels/setting_panel.h"
#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/game_manager.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/panels/outfit_panel.h"
#include "modes/lunvik/world/number_text.h"

namespace Lunvik {

void InfoPanel::OnEnable() {
    Listen(this, &InfoPanel::ChangeTextGold);
    Listen(this, &InfoPanel::ChangeTextSnow);
}

void InfoPanel::SetInfo() {
    btnOutFit->onClick.Add(this, &InfoPanel::ClickButtonOutFit);
    btnSetting->onClick.Add(this, &InfoPanel::ClickButtonSetting);
    const auto manager = GameManager02::Instance();
    ChangeTextGold({manager->PlayerProfile().Gold});
    ActiveButtonOutfit(!manager->gameConfig.is_ios);
}

void InfoPanel::ChangeTextGold(const GoldEvent& event) {
    txtGold->SetText(BigNumberExtension::ToReadableString(event.Gold, 1));
}

void InfoPanel::ClickButtonSetting() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
    After(0.1f, [] {
        // The hub is looked up when the delay ends, not at the tap, so one that has gone by then
        // is simply skipped.
        if (const auto hub = Common::CommonUIManager::Instance(); hub && hub->settingPanel) hub->settingPanel->Open();
    }).Unscaled();
}

void InfoPanel::ClickButtonOutFit() {
    Run(OpenOutfits());
}

Task InfoPanel::OpenOutfits() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
    co_await NextFrame();
    Ui().shopOutfitPanel.Get().Open();
}

}  // namespace Lunvik

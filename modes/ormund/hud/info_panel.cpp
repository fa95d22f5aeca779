/*
 * Fills the top bar from the profile and the saved character choice, then keeps the gold text
 * current through gold events. SetInfo does the whole setup and may be called again. The two
 * buttons lead to the skin shop, which is spawned when asked for, and to the hub's settings.
 */
#include "modes/ormund/hud/info_panel.h"

#include "engine/platform/store.h"
#include "hub/flow/ui_manager.h"
#include "hub/kit/number_format.h"
#include "hub/panels/setting_panel.h"
#include "hub/profile/pref_keys.h"
#include "hub/sound/audio_manager.h"
#include "modes/ormund/hud/ormund_shop_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/world/game_controller.h"

namespace Ormund {

namespace {

void PlayClick() {
    if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(kv_SoundType::buttonClick);
}

}  // namespace

void InfoPanel::OnWake() {
    Listen(this, &InfoPanel::ChangeTextGold);
}

void InfoPanel::SetInfo() {
    // Cleared first, so that a second SetInfo does not leave two handlers that both answer one
    // tap.
    btnOutFit->onClick.Clear();
    btnOutFit->onClick.Add(this, &InfoPanel::ClickButtonOutFit);
    btnSetting->onClick.Clear();
    btnSetting->onClick.Add(this, &InfoPanel::ClickButtonSetting);
    if (const PlayerProfiles* profile = Manager().PlayerProfile()) {
        txtGold->SetText("$" + ToReadableString(profile->Gold, 1));
        // Cubeland is the one mode in which the outfit button is hidden.
        ActiveButtonOutfit(profile->_GameMode != GameMode::Cubeland);
    }
    SetAvatar();
    Show();
}

void InfoPanel::SetAvatar() {
    // With nothing saved the value is 0, which gives defaultAva; any other number gives
    // girlDefaultAva.
    const bool girl = Store::GetInt(Common::PlayerPrefKey::SAVED_GENDER, 0) != 0;
    imgAvatar->SetSprite(girl ? girlDefaultAva : defaultAva);
    imgAvatar->object().SetActive(true);
}

void InfoPanel::ChangeTextGold(const GoldEvent& event) {
    txtGold->SetText("$" + ToReadableString(event.Gold, 1));
}

void InfoPanel::ClickButtonOutFit() {
    PlayClick();
    Run(OpenShop());
}

Task InfoPanel::OpenShop() {
    if (!UIMainManager::Instance()) co_return;
    const Ref<OrmundShopPanel> shop = Ui().CheckSpawnZibbitShop();
    // A shop spawned just now gets a frame to wake before it is shown, and is tested again after
    // the wait.
    co_await NextFrame();
    if (shop) shop->Show();
}

void InfoPanel::ClickButtonSetting() {
    PlayClick();
    if (const auto hub = CommonUIManager::Instance(); hub && hub->settingPanel) hub->settingPanel->Open();
}

void InfoPanel::ActiveButtonOutfit(bool isActive) {
    btnOutFit->object().SetActive(isActive);
}

void InfoPanel::SetSeasonInfo(std::string_view info) {
    if (txtSeason) txtSeason->SetText(info);
}

}  // namespace Ormund

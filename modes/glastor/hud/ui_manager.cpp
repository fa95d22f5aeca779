#include "modes/glastor/hud/ui_manager.h"

#include "engine/ui/button.h"
#include "hub/flow/ui_manager.h"
#include "hub/panels/setting_panel.h"
#include "hub/sound/audio_manager.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/hud/widgets.h"
#include "modes/glastor/offers/cash_shop.h"
#include "modes/glastor/offers/skin_shop.h"
#include "services/services.h"

namespace Glastor {

UIManager::UIManager()
    : shopSkinPanel(*this, []() -> auto& { return Game().Pooling.shopSkinPanel; }),
      cashPanel(*this, []() -> auto& { return Game().Pooling.cashPanel; }) {}

void UIManager::CheckNOADS() {
    AdManager::Instance()->OnFake(true, true, true, false);
}

void UIManager::OnStart() {
    CheckNOADS();
    AdManager::Instance()->Show(AdsType::Banner, {}, "");
    buttons = object().FindAllInChildren<Button>();
    for (const auto& button : buttons)
        button->onClick.Add(this, [] { AudioManager::Instance()->PlayCommon(CommonSoundType::ButtonClick); });
    if (const auto hub = Common::CommonUIManager::Instance(); hub && hub->settingPanel) {
        Object& settings = hub->settingPanel->object();
        glasSettingPanel = settings.Add<GlasSettingPanel>();
        settingPanel = settings.Add<Glastor::SettingPanel>();
    }
}

void UIManager::OnDestroy() {
    if (glasSettingPanel) glasSettingPanel->Remove();
    if (settingPanel) settingPanel->Remove();
}

}  // namespace Glastor

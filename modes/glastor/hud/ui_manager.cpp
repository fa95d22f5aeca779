/*
 * Sets up the mode's HUD and holds its two lazily made shops. At the start it applies the
 * advertisement switches, gives the buttons their click sound and hangs the mode's two settings
 * components on the hub's panel. A task then builds the skin shop in small steps during play, and
 * the first opening takes that shop or makes one on the spot.
 */
#include "modes/glastor/hud/ui_manager.h"

#include "engine/ui/button.h"
#include "hub/flow/ui_manager.h"
#include "hub/panels/setting_panel.h"
#include "hub/sound/audio_manager.h"
#include "modes/glastor/game_manager.h"
#include "modes/glastor/hud/ingame_panel.h"
#include "modes/glastor/hud/settings_panel.h"
#include "modes/glastor/offers/cash_shop.h"
#include "modes/glastor/offers/skin_shop.h"
#include "services/services.h"

namespace Glastor {

using Common::CommonExtensions::InstantiatePanel;

UIManager::UIManager()
    : shopSkinPanel(static_cast<IUiManager&>(*this), [this] { return TakeSkinShop(); }),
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
    Run(MakeSkinShopAhead());
    if (const auto hub = Common::CommonUIManager::Instance(); hub && hub->settingPanel) {
        Object& settings = hub->settingPanel->object();
        glasSettingPanel = settings.Add<GlasSettingPanel>();
        settingPanel = settings.Add<Glastor::SettingPanel>();
    }
}

Task UIManager::MakeSkinShopAhead() {
    while (!InGamePanel || !InGamePanel->IsVisible()) co_await NextFrame();
    co_await Seconds(QuietAfter);
    // The shop may have been opened during the wait, and going on would build a second one.
    if (shopSkinPanel.IfMade()) co_return;  // opened already
    const Ref<Glas_ShopSkinPanel> shop = InstantiatePanel(Game().Pooling.shopSkinPanel, transform());
    // Stored before the later cards are added, so an opening in the meantime takes the part-built
    // shop while this task goes on filling it through its own reference.
    skinShopAhead = shop;
    co_await NextFrame();
    while (shop && shop->AddLaterCards(CardsAFrame)) co_await NextFrame();
    // And their pictures, which the opening would otherwise paint in its own frame.
    if (shop) shop->PaintAhead();
}

Ref<Glas_ShopSkinPanel> UIManager::TakeSkinShop() {
    // The exchange leaves the field empty, so the shop built ahead is handed out once.
    if (skinShopAhead) return std::exchange(skinShopAhead, {});
    return InstantiatePanel(Game().Pooling.shopSkinPanel, transform());
}

void UIManager::OnDestroy() {
    // Both components sit on the hub's panel, not on this object, so they have to be taken off by
    // hand.
    if (glasSettingPanel) glasSettingPanel->Remove();
    if (settingPanel) settingPanel->Remove();
}

}  // namespace Glastor

/*
 * Puts the mode's whole screen together on one root object and returns the manager that holds it.
 * The canvas and the manager come first, then each builder's result goes into a field of the
 * manager. Most panels are built at once, while the upgrade, collection, outfit shop and
 * leaderboard panels are stored as templates to be made later. The HUD must exist before the
 * inventory and the flights, which are attached to it.
 */
#include "modes/lunvik/interface/content/interface.h"

#include "art/ui/theme.h"
#include "hub/content/kit.h"
#include "hub/kit/warning_panel.h"
#include "hub/sound/audio_manager.h"
#include "modes/lunvik/interface/hud/fade_overlay.h"
#include "modes/lunvik/interface/hud/info_panel.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/panels/ad_break.h"
#include "modes/lunvik/interface/panels/index_window.h"
#include "modes/lunvik/interface/panels/leaderboard.h"
#include "modes/lunvik/interface/panels/outfit_panel.h"
#include "modes/lunvik/interface/panels/snow_shop.h"
#include "modes/lunvik/interface/panels/upgrade_panel.h"
#include "modes/lunvik/world/content/content.h"
#include "modes/lunvik/world/layout.h"
#include "modes/shared/chest/chest_window.h"
#include "modes/shared/skin_shop/skin_shop_template.h"

namespace Lunvik {
namespace {

using namespace Art;

/// The two covers of a change of server: the first darkens the screen and names the server; the second, in front of
/// it, takes it away as it starts and clears the screen.
void AddServerFades(UIMainManager& ui, Object& root) {
    // Makes one full-screen cover whose opacity runs between the two values given. It is switched
    // off before the components are added, so that the group and both ends of the fade are set by
    // the time it first becomes active.
    const auto cover = [&](const char* name, float from, float to) -> OverlayFade& {
        Object& overlay = AddRect(root, name).SetActive(false);
        overlay.Add<Canvas>(Layout::Order::Coins);
        Theme::AddSurface(overlay, "Shade", Place::Fill(), Surface::Rounded, Hue::Shade);
        auto& fade = overlay.Add<OverlayFade>();
        // The group starts at the fade's first value: the first cover begins clear at 0 and the
        // second dark at 1, so that the change from one to the other does not flash the scene.
        fade.group = overlay.Add<Group>(from);
        fade.from = from;
        fade.to = to;
        return fade;
    };
    OverlayFade& in = cover("ServerFadeIn", 0, 1);
    // A child of the first cover, so the server's name fades in with the shade.
    ui.fadeText = Theme::AddLabel(in.object(), "Server", Place::Center({0, 0}, {1200, 120}), "", 72);
    ui.animatorIn = in.object();
    OverlayFade& out = cover("ServerFadeOut", 1, 0);
    out.duration = 0.6f;
    // Sits on the second cover's own object and supplies both callbacks. Each pairs this component
    // with one of its methods, so it has to exist before they are set.
    auto& ending = out.object().Add<FadeOUT>();
    out.onStart = {&ending, &FadeOUT::OnStart};
    out.onComplete = {&ending, &FadeOUT::OnComplete};
    ui.animatorOut = out.object();
}

}  // namespace

UIMainManager& AddInterface(Object& root) {
    root.Add<Canvas>(Layout::Order::Controls);
    auto& ui = root.Add<UIMainManager>();
    ui.touchField = AddTouchField(root);
    ui.joystick = Theme::AddJoystick(root, "Move");
    ui.inGamePanel = AddHud(root);
    // Dereferences the HUD's field, so it cannot move above the line that fills it.
    AddInventory(ui, ui.inGamePanel->object(), Place::BottomRight({320, 70}, {180, 180}),
                 Place::Left({24, -240}, {130, 130}), Layout::Order::Window);
    ui.infoPanel = AddInfoBar(root);
    AddFlights(ui, ui.inGamePanel->object());
    // Its place is set right after, at 320 from the top: the HUD's trap badges end at 224 + 80 =
    // 304.
    ui.warningPanel = WarningPanelTemplate(Layout::Order::Notice).Instantiate({.parent = root});
    // Below the badges of laid traps and the captions under the menu, which the banner would cover.
    Rect::Of(ui.warningPanel->canvasGroup->object()).SetPlace(Place::Top({0, 320}, {1000, 130}));
    AddSmallPanels(ui, root);
    // A template pairs a name with the function that builds the panel, so nothing is created here.
    ui.upgradePanelTemplate = {"UpgradePowerPanel", MakeUpgradePanel};
    ui.collectionPanelTemplate = {"LvCollectionPanel", MakeCollectionPanel};
    ui.snowShop = AddSnowShop(root);
    ui.upgradeBasePanel = AddBaseUpgrade(root);
    ui.closeUpIndex = AddCloseUpIndex(root);
    ui.showcaseCloseUp = AddShowcaseCloseUp(root);
    ui.outfitPanel = AddOutfitPanel(root);
    ui.adsBonusRewardPanel = AddAdBreak(root);
    ui.chestPanel = Ormund::AddTreasureChestPanel(root, Layout::Order::Window);
    AddServerFades(ui, root);
    ui.shopOutfitPanelTemplate = Shared::SkinShopTemplate<ShopOutfitPanel, OutfitItem>(
        {.sortingOrder = Layout::Order::Window,
         .cashSkinsSoldIn = MiniGameID::Vannoch,
         .click =
             [] {
                 // Without an audio manager the click is simply silent.
                 if (const auto audio = Common::AudioManager::Instance()) audio->PlayGameSound(lv_Soutype::buttonClick);
             },
         .hidden = {std::begin(ShopOutfitPanel::Hidden), std::end(ShopOutfitPanel::Hidden)}});
    ui.leaderBoardPanelTemplate = {"LeaderBoardPanel", MakeLeaderBoardPanel};
    return ui;
}

}  // namespace Lunvik

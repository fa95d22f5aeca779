#include "core/ui/ui_panel.h"
#include "hub/content/kit.h"
#include "hub/content/parts.h"
#include "hub/sound/audio_manager.h"
#include "modes/ormund/content/content.h"
#include "modes/ormund/hud/ads_bonus_reward_panel.h"
#include "modes/ormund/hud/collection_panel.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/outfit_panel.h"
#include "modes/ormund/hud/upgrade_panel.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/shared/camera/orbit_camera.h"
#include "modes/shared/hud/controls.h"
#include "modes/shared/skin_shop/skin_shop_template.h"
#include "modes/shared/upgrade/upgrade_window.h"

namespace Ormund {

namespace {

using namespace Art;
using Handler = void (InGamePanel::*)();

namespace Order {
inline constexpr int Controls = 0, Hud = 10, Window = 20, Notices = 40;
}

/// A round button that comes and goes, with its word above it.
Object& AddContextual(InGamePanel& hud, Object& parent, const char* name, const Place& place, const char* icon,
                      Color color, Key key, Handler handler) {
    const auto parts = Shared::AddAction(parent, name, place, icon, color, key);
    Object& button = Shared::OnClick(parts, hud, handler);
    Theme::AddLabel(button, "Caption", Place::Top({0, -52}, {260, 56}), name, 48);
    return button;
}

void AddActions(InGamePanel& hud) {
    Object& actions = AddRect(hud.object(), "Actions");
    Shared::OnClick(
        Shared::AddAction(actions, "Jump", Place::BottomRight({70, 70}, {230, 230}), "jump", Hue::Blue, Key::Space),
        hud, &InGamePanel::OnJumpClick);

    const Place contextual = Place::BottomRight({330, 150}, {200, 200});
    hud.buyZibbitBtn =
        AddContextual(hud, actions, "Buy", contextual, "coin", Hue::Green, Key::E, &InGamePanel::OnBuyClick);
    hud.stealZibbitBtn =
        AddContextual(hud, actions, "Steal", contextual, "carry", Hue::Pink, Key::E, &InGamePanel::OnStealClick);
    hud.sellZibbitBtn = AddContextual(hud, actions, "Sell", Place::BottomRight({330, 400}, {200, 200}), "cash",
                                      Hue::Orange, Key::Q, &InGamePanel::OnSellClick);
    hud.sellPriceTxt =
        Theme::AddLabel(*hud.sellZibbitBtn, "Price", Place::Top({0, -104}, {260, 56}), "", 48, Hue::Yellow);

    hud.exitVehicleBtn = AddContextual(hud, actions, "Get off", Place::BottomRight({330, 400}, {200, 200}), "run",
                                       Hue::Purple, Key::X, &InGamePanel::OnExitVehicleClick);

    hud.trapBtn = Shared::OnClick(
        Shared::AddAction(actions, "Trap", Place::BottomRight({580, 120}, {170, 170}), "box", Hue::Orange, Key::T), hud,
        &InGamePanel::OnTrapClick);
    hud.trapTxt = Theme::AddLabel(*hud.trapBtn, "Count", Place::Bottom({0, -46}, {300, 48}), "", 36);
    hud.freezeBtn = Shared::OnClick(
        Shared::AddMenuEntry(hud.object(), "Freeze", Place::TopLeft({36, 412}, {132, 132}), "video", Hue::Blue, Key::Z),
        hud, &InGamePanel::OnFreezeClick);
    hud.freezeTxt = Theme::AddLabel(*hud.freezeBtn, "Time", Place::Right({-150, 0}, {160, 50}), "", 40, Hue::Yellow);
    hud.btnBonusGold =
        Shared::OnClick(Shared::AddMenuEntry(hud.object(), "x2 Gold", Place::TopLeft({204, 236}, {132, 132}), "video",
                                             Hue::Yellow, Key::G),
                        hud, &InGamePanel::ClickBonusGold);

    Shared::OnClick(
        Shared::AddMenuEntry(hud.object(), "Index", Place::TopLeft({36, 588}, {132, 132}), "book", Hue::Pink, Key::B),
        hud, &InGamePanel::OnCollectionClick);
    Shared::OnClick(
        Shared::AddMenuEntry(hud.object(), "Skins", Place::TopLeft({36, 764}, {132, 132}), "skin", Hue::Orange, Key::K),
        hud, &InGamePanel::OnOutfitClick);

    hud.houseBackBtn = Shared::OnClick(
        Shared::AddMenuEntry(hud.object(), "Home", Place::TopLeft({36, 236}, {132, 132}), "home", Hue::Orange, Key::H),
        hud, &InGamePanel::OnHouseBackClick);
}

InGamePanel& AddHud(Object& root) {
    auto& hud = Shared::AddOverlay<InGamePanel>(root, "Hud", Order::Hud);
    Object& layer = hud.object();
    hud.goldTxt = Shared::AddCashCounter(layer, "Gold", Place::TopLeft({36, 24}, {340, 88}));
    hud.cupTxt = Theme::AddCounter(layer, "Cups", Place::TopLeft({36, 124}, {240, 88}), Icon("trophy"));
    hud.shieldTxt = Theme::AddCounter(layer, "Shields", Place::Top({-140, 24}, {220, 88}), Icon("shield"));
    hud.keyTxt = Theme::AddCounter(layer, "Keys", Place::Top({140, 24}, {220, 88}), Icon("lock"));
    AddSettingsButton(layer);
    AddActions(hud);
    AddFlights(layer, hud.goldTxt, hud.cupTxt);
    return hud;
}

CollectionPanel& AddCollectionPanel(Object& parent) {
    Object& root = AddRect(parent, "CollectionPanel");
    auto& panel = MakePopUp<CollectionPanel>(root, Order::Window);
    const auto [book, window] = Shared::AddBookWindow(root, {"Normal", "Golden", "Diamond", "Rainbow", "Cursed"});
    panel.book = book;
    window.close->onClick.Add(&panel, &CollectionPanel::Close);
    return panel;
}

UpgradeBasePanel& AddUpgradePanel(Object& parent) {
    auto& panel = AddPanel<UpgradeBasePanel>(AddRect(parent, "UpgradePanel"), Order::Window);
    StartHidden(panel);
    const auto window = Shared::AddUpgradeWindow(panel, "House Upgrade", 2);
    window.close->onClick.Add(&panel, &UpgradeBasePanel::Hide);
    Object& body = *window.body;
    panel.levelTxt = Theme::AddLabel(body, "Level", Place::Sized({1200, 90}), "", 60, Hue::Yellow);
    panel.termsTxt = Theme::AddLabel(body, "Terms", Place::Sized({1200, 70}), "", 44);
    panel.requirementTxt = Theme::AddLabel(body, "Needs", Place::Sized({1200, 70}), "", 40);
    const auto buy =
        Theme::AddButton(body, "Upgrade", Place::Sized({360, 116}), "Upgrade", Hue::Green, Icon("upgrade"));
    buy.button->onClick.Add(&panel, &UpgradeBasePanel::OnBuyClick);
    panel.buyBtn = buy.button->object();
    return panel;
}

}  // namespace

void AddInterface(Object& object, GameController& root) {
    object.Add<Canvas>(Order::Controls);
    root._CameraController->_touchField = AddTouchField(object);
    Theme::AddJoystick(object, pThirdPersonController::Joystick);
    auto& hud = AddHud(object);
    root._inGamePanel = hud;
    AddInventory(object, *hud.object().FindChild("Actions"),
                 {.useWeapon = Place::BottomRight({90, 330}, {180, 180}),
                  .inventory = Place::TopLeft({204, 412}, {132, 132}),
                  .panelOrder = Order::Window});

    Object& notices = AddWidget<Canvas>(object, "Notices", {}, Order::Notices).object();
    hud.notEnoughMoney = Shared::AddNotice(notices, "NoMoney", "Not enough gold!", Shared::AboveTheWindows);
    hud.noEmptySlot = Shared::AddNotice(notices, "NoSlot", "Your house is full! Sell a zibbit first.");
    hud.houseLocked = Shared::AddNotice(notices, "Locked", "This house is locked!");
    hud.warningPanel = WarningPanelTemplate(Order::Notices).Instantiate({.parent = object});
    root._upgradePanel = AddUpgradePanel(object);
    AddChestPanel(object, root);
    hud.collectionPanel = AddCollectionPanel(object);
    AddPopUp<AdsBonusRewardPanel>(object, "AdBreak", Order::Window);
    hud.outfitPanel = Shared::SkinShopTemplate<OutfitPanel, SlotOutfit>(
                          {.sortingOrder = Order::Window,
                           .click =
                               [] {
                                   if (const auto audio = Common::AudioManager::Instance())
                                       audio->PlayGameSound(kv_SoundType::buttonClick);
                               }})
                          .Instantiate({.parent = object});
    hud.noTrap = Shared::AddNotice(notices, "NoTrap", "No traps left! Trap stands appear around the plaza.");
}

}  // namespace Ormund

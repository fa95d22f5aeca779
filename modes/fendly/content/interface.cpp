/*
 * Builds the mode's controls, heads-up display and notices, and wires the buttons to the methods
 * that answer them. AddInterface creates the manager and fills its fields in turn, ending with the
 * coin flight, which needs the cash counter of the finished display as its target. Inside the
 * display, the menu, actions and offers share one on-foot root, apart from the speed gauge, so
 * that they can be switched as a group. AddNextStep stands alone because it needs both the display
 * and a map that already has its pads.
 */
#include "art/ui/theme.h"
#include "core/ui/ui_panel.h"
#include "hub/content/kit.h"
#include "hub/content/parts.h"
#include "hub/kit/input_keyboard.h"
#include "modes/fendly/content/content.h"
#include "modes/fendly/content/layout.h"
#include "modes/fendly/content/offers.h"
#include "modes/fendly/hud/next_step.h"
#include "modes/fendly/hud/ui_manager.h"
#include "modes/fendly/progress/ad_break_panel.h"
#include "modes/shared/hud/controls.h"

namespace Fendly {
namespace {

using namespace Art;
using Action = void (fyIngamePanel::*)();

void AddMenu(Object& parent, fyIngamePanel& hud) {
    const auto add = [&](int column, const char* name, const char* icon, Color color, Action action,
                         Key key) -> Object& {
        // Columns count from the right edge: 0 starts at 174, 1 at 320 and 2 at 466. With buttons
        // 130 wide, the step of 146 leaves gaps of 16.
        const Place place = Place::TopRight({174 + 146 * column, 24}, {130, 130});
        return Shared::OnClick(Shared::AddMenuEntry(parent, name, place, icon, color, key), hud, action);
    };
    hud.btnSkin = add(2, "Skins", "skin", Hue::Orange, &fyIngamePanel::OpenShopSkin, Key::K);
    Object& book = add(1, "Book", "book", Hue::Blue, &fyIngamePanel::OpenCollection, Key::B);
    Object& rebirth = add(0, "Rebirth", "rebirth", Hue::Pink, &fyIngamePanel::OpenRebirth, Key::R);
    // The parent of the returned object is kept, so that switching it takes everything beneath it
    // along.
    hud.RedNotificationIndex = Theme::AddBadge(book, "!").object().parent();
    hud.RedNotificationRebirth = Theme::AddBadge(rebirth, "!").object().parent();
}

void AddActions(Object& parent, fyIngamePanel& hud) {
    const auto jump =
        Shared::AddAction(parent, "Jump", Place::BottomRight({70, 70}, {220, 220}), "jump", Hue::Blue, Key::Space);
    // Jump answers the press itself, as the boost does, while the weapon button waits for a click.
    jump.button->onDown.Add(&hud, &fyIngamePanel::OnJump);

    const auto weapon =
        Shared::AddAction(parent, "Weapon", Place::BottomRight({320, 70}, {180, 180}), "attack", Hue::Red, Key::F);
    // The weapon button starts inactive, and its clicks go to the ButtonWeapon on the same object,
    // not to the panel.
    hud.buttonWeapon = weapon.button->object().SetActive(false).Add<ButtonWeapon>();
    hud.buttonWeapon->icon = weapon.icon;
    weapon.button->onClick.Add(hud.buttonWeapon.Get(), &ButtonWeapon::ClickButtonUseWeapon);

    const auto sell = Theme::AddButton(parent, "Sell", Place::BottomRight({50, 330}, {260, 140}), "", Hue::Red);
    hud.btnSellBr = Shared::OnClick(sell, hud, &fyIngamePanel::OnSellBr);
    // AddButton is given no key, unlike the AddAction calls above, so the binding and the cap that
    // shows it are added separately and must name the same key.
    BindKey(*hud.btnSellBr, Key::E);
    Theme::AddKeyCap(sell.plate->object(), EnumName(Key::E));
    Theme::AddLabel(*hud.btnSellBr, "Caption", Place::TopStrip(54, {20, 10}), "Sell", 44);
    hud.txtSellPrice = Theme::AddLabel(*hud.btnSellBr, "Price", Place::BottomStrip(58, {20, 20}), "", 50, Hue::Yellow);
}

void AddGauge(Object& parent, fyIngamePanel& hud) {
    Object& gauge = AddRect(parent, "Gauge");
    const auto bar = Theme::AddBar(gauge, "Bar", Place::Bottom({0, 44}, {720, 64}), Hue::Orange);
    // The track is inset by 24 at the sides, and the arrow is its child, so the arrow's position
    // is measured along the track and not the whole bar.
    Object& track = AddRect(*bar.root, "Track", Place::Fill({24, 0}));
    hud.imgSpeed = gauge;
    hud.speedFill = bar.fill;
    hud.arrow = Theme::AddPicture(track, "Arrow", Place::Center({0, 56}, {76, 76}), Icon("down")).rect();
    hud.txtMinSpeed = Theme::AddLabel(*bar.root, "Min", Place::Left({-110, 0}, {100, 80}), "", 60);
    hud.txtMaxSpeed = Theme::AddLabel(*bar.root, "Max", Place::Right({-140, 0}, {130, 80}), "", 60, Hue::Yellow);

    // Boost shares the Space key and the bottom right corner with Jump, so the gauge and the
    // on-foot controls rely on not being active together.
    const auto boost =
        Shared::AddAction(gauge, "Boost", Place::BottomRight({70, 70}, {280, 280}), "speed", Hue::Orange, Key::Space);
    boost.button->onDown.Add(&hud, &fyIngamePanel::OnClickSpeed);
    auto& prompt = Theme::AddLabel(gauge, "Prompt", Place::BottomRight({50, 360}, {320, 80}), "TAP!", 68, Hue::Yellow);
    // The prompt pulses without end, taking 0.35 seconds to grow to 1.2 and as long to shrink
    // back.
    ScaleTo(prompt.transform(), 1.2f, 0.35f).SetLoops(Tween::Forever, LoopType::Yoyo);
}

fyIngamePanel& AddHud(Object& parent) {
    auto& hud = Shared::AddOverlay<fyIngamePanel>(parent, "IngamePanel", Layout::Order::Hud);
    Object& root = hud.object();
    hud.monneyText = Shared::AddCashCounter(root, "Cash", Place::TopLeft({30, 26}, {380, 88}));
    hud.speedText = Theme::AddCounter(root, "Speed", Place::TopLeft({430, 26}, {240, 88}), Icon("speed"), Hue::Yellow);
    AddSettingsButton(root);

    Object& onFoot = AddRect(root, "OnFoot");
    hud.objIngame = {onFoot};
    // AddHudOffers receives only the panel, so the root for the offers is stored before that call.
    hud.offers = AddRect(onFoot, "Offers");
    AddHudOffers(hud);
    AddMenu(onFoot, hud);
    AddActions(onFoot, hud);
    AddGauge(root, hud);
    return hud;
}

}  // namespace

fyUiMainManager& AddInterface(Object& root, fyGameController& controller) {
    root.Add<Canvas>(Layout::Order::Controls);
    auto& ui = root.Add<fyUiMainManager>();
    ui.TouchField = AddTouchField(root);
    ui.joystickMove = Theme::AddJoystick(root, "Move");
    ui.ingamePanel = AddHud(root);
    ui.warningPanel = WarningPanelTemplate(Layout::Order::Warning).Instantiate({.parent = root});
    // The mode has one warning, so it is painted on the banner.
    Theme::AddLabel(*ui.warningPanel->object().FindChild("Banner"), "Caption", Place::Fill({136, 8, 136, 20}),
                    "The guard is awake. RUN!", 58);
    ui.adbreakPanel = AddPopUp<fyAdbreakPanel>(root, "AdBreak", Layout::Order::AdBreak);
    // This notice is placed above the windows, unlike the two after it, so that an open window
    // does not cover it.
    ui.txtNotMoney = Shared::AddNotice(root, "NotEnoughMoney", "Not enough cash!", Shared::AboveTheWindows);
    ui.txtZibbitLost = Shared::AddNotice(root, "ZibbitLost", "The guard got it back! Don't stop running.");
    ui.txtNotEnoughSLotSpace = Shared::AddNotice(root, "NoRoom", "Your house is full! Sell a zibbit or open a slot.");

    // The coins have a canvas of their own, so their drawing order is set apart from that of the
    // controls and the display.
    Object& coins = AddRect(root, "Coins");
    coins.Add<Canvas>(Layout::Order::Coins);
    controller.particleImageController = coins.Add<fyParticleImageController>();
    // The flight ends at the cash counter, so AddHud must have run and set monneyText by now.
    controller.particleImageController->particleImageDollaAttaction =
        Shared::AddCoinFlight(coins, ui.ingamePanel->monneyText->rect());
    return ui;
}

void AddNextStep(fyIngamePanel& hud, Object& map) {
    Object& root = AddRect(hud.object(), "NextStep", Place::Bottom({0, 164}, {960, 150}));
    auto& step = root.Add<NextStep>();
    step.headline = Theme::AddLabel(root, "Headline", Place::TopStrip(80), "", 60);
    step.line = Theme::AddLabel(root, "Line", Place::BottomStrip(70), "", 50, Hue::Yellow);
    // The pads are looked up by name, once, so the names must match those given when the map is
    // built.
    step.boxPad = map.FindChild("BoxPad");
    step.upgradePad = map.FindChild("UpgradePad");

    // The arrows hang from the map and not from the display, because they point the way in the
    // world.
    Object& arrows = map.AddChild("NextStepArrows");
    step.arrows = arrows.Add<Shared::GuideArrow>();
    step.arrows->line = AddGuideArrow(arrows, Colors::White);
}

}  // namespace Fendly

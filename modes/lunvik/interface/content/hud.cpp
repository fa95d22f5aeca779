/*
 * Builds the two overlays that stay on screen during play: the HUD with its counters, boosters,
 * menu and action buttons, and the info bar with the gold, settings and skins. Each helper places
 * its widgets, stores the ones that change later in the panel's fields and ties clicks and keys to
 * the panel's methods. Several context buttons share a place and a key, so they rely on being
 * shown one at a time. The positions of both overlays are chosen to fit beside each other, as they
 * cover the same screen.
 */
#include "art/ui/theme.h"
#include "core/ui/ui_panel.h"
#include "hub/content/kit.h"
#include "hub/kit/input_keyboard.h"
#include "modes/lunvik/interface/content/interface.h"
#include "modes/lunvik/interface/hud/info_panel.h"
#include "modes/lunvik/interface/hud/ingame_panel.h"
#include "modes/lunvik/interface/inventory/inventory_panel.h"
#include "modes/lunvik/world/layout.h"
#include "modes/shared/hud/controls.h"

namespace Lunvik {
namespace {

using namespace Art;
using Handler = void (InGamePanel::*)();

/// A wide button over the stick's side of the thumbs, with its caption on it.
Object& AddContextButton(Object& parent, InGamePanel& hud, const char* name, const char* caption, Place place,
                         Color color, Key key, Handler handler) {
    // The button is made without text because its caption is added below with its own size and
    // insets. Click and key are bound to the same object, so hiding the returned object hides the
    // whole action.
    const auto parts = Theme::AddButton(parent, name, place, "", color);
    Object& button = Shared::OnClick(parts, hud, handler);
    BindKey(button, key);
    Theme::AddKeyCap(parts.plate->object(), EnumName(key));
    Theme::AddLabel(button, "Caption", Place::Fill({20, 10}), caption, 54);
    return button;
}

void AddCounters(Object& root, InGamePanel& hud) {
    hud.txtStrength =
        Theme::AddCounter(root, "Strength", Place::TopLeft({430, 26}, {220, 88}), Icon("attack"), Hue::Orange);
    hud.txtRankCup = Theme::AddCounter(root, "Rank", Place::TopLeft({670, 26}, {240, 88}), Icon("trophy"), Hue::Yellow);
    hud.txtShieldQuantity =
        Theme::AddCounter(root, "Shields", Place::TopLeft({30, 130}, {170, 80}), Icon("shield"), Color::Hex(0x4fc3f7));
    // The counter's text is what AddCounter returns; its parent is the box around it. Keeping the
    // parent lets the icon and the number be shown or hidden as one.
    hud.shieldInfo = hud.txtShieldQuantity->object().parent();
    hud.txtMagicKeyQuantity =
        Theme::AddCounter(root, "MagicKeys", Place::TopLeft({220, 130}, {170, 80}), Icon("lock"), Hue::Yellow);
    hud.magicKeyInfo = hud.txtMagicKeyQuantity->object().parent();
    hud.txtSnow =
        Theme::AddCounter(root, "Snow", Place::TopLeft({410, 130}, {200, 80}), Icon("star"), Color::Hex(0x9be7ff));
    // The traps laid, each kind with its own picture.
    const auto placed = [&](const char* name, float x, WeaponType type, Ref<Object>& badge) {
        // Returns the number and stores its surrounding box in the badge field, so both can be
        // reached later. The badge starts hidden, as no trap is laid yet.
        Ref<Text> count(Theme::AddCounter(root, name, Place::TopLeft({x, 224}, {170, 80}), WeaponSprite(type)));
        badge = count->object().parent();
        badge->SetActive(false);
        return count;
    };
    // The three badges stand 190 apart, 170 wide with a gap of 20. Their row starts at 224, below
    // the shield row, which ends at 130 + 80 = 210.
    hud.txtBearTrapUsedQuantity = placed("BearTrapsPlaced", 30, WeaponType::BearTrap, hud.bearTrapUsed);
    hud.txtSpikeTrapUsedQuantity = placed("SpikesPlaced", 220, WeaponType::SpikeTrap, hud.spikeTrapUsed);
    hud.txtGunTurretUsedQuantity = placed("TurretsPlaced", 410, WeaponType::GunTurret, hud.gunTurretUsed);
}

void AddActions(Object& root, InGamePanel& hud) {
    const auto jump =
        Shared::AddAction(root, "Jump", Place::BottomRight({70, 70}, {220, 220}), "jump", Hue::Blue, Key::Space);
    // Bound to the press and not to the click, so the jump does not wait for the finger to lift.
    jump.button->onDown.Add(&hud, &InGamePanel::OnJump);
    hud.jumpBtn = jump.button->object();
    const auto leave =
        Theme::AddButton(root, "ExitVehicle", Place::BottomRight({520, 220}, {260, 120}), "", Hue::Purple);
    // Made without a sprite, so the ride's picture has to be set through this field. It spans 6 to
    // 114 across, and the caption starts at 116.
    hud.imgExitVehicle = Theme::AddPicture(leave.button->object(), "Ride", Place::Left({6, 0}, {108, 108}));
    Theme::AddLabel(leave.button->object(), "Caption", Place::Fill({116, 8, 10, 8}), "Get off", 46);
    hud.btnExitVehicle = Shared::OnClick(leave, hud, &InGamePanel::ClickExitVehicle);
    hud.btnExitVehicle->SetActive(false);

    // Four buttons take this place: grab, put here, take from a rival, and sell. The first three
    // also share the E key, so at most one of the four may be active, or they would cover each
    // other and one key would serve several.
    const Place upper = Place::BottomRight({40, 320}, {330, 140});
    hud.stealZibbitBtn =
        AddContextButton(root, hud, "Steal", "GRAB!", upper, Hue::Green, Key::E, &InGamePanel::OnStealZibbit);
    // Has its own place and key, so it can stand beside whichever button is in the upper place. It
    // ends at 70 + 130 = 200 from the bottom, under the exit button at 220.
    hud.dropZibbitBtn = AddContextButton(root, hud, "Drop", "Drop", Place::BottomRight({520, 70}, {220, 130}), Hue::Red,
                                         Key::Q, &InGamePanel::OnDrop);
    hud.dropZibbitToSlotBtn =
        AddContextButton(root, hud, "DropToSlot", "Put here", upper, Hue::Green, Key::E, &InGamePanel::OnDropToSlot);
    hud.stealZibbitBotBtn = AddContextButton(root, hud, "StealFromRival", "Take it!", upper, Hue::Purple, Key::E,
                                             &InGamePanel::OnStealZibbitBot);
    // Passes an empty caption because this button needs two lines, the word above and the price
    // below.
    Object& sell = AddContextButton(root, hud, "Sell", "", upper, Hue::Yellow, Key::R, &InGamePanel::OnSellZibbit);
    Theme::AddLabel(sell, "SellCaption", Place::TopStrip(54, {20, 10}), "Sell", 44);
    hud.txtSellZibbit = Theme::AddLabel(sell, "Price", Place::BottomStrip(58, {20, 20}), "", 50, Hue::Ink);
    // Turns off the empty caption that AddContextButton made. The lookup goes by name, so the two
    // names must stay equal, and the new label is called "SellCaption" to keep it from being
    // mistaken for the old one.
    sell.FindChild("Caption")->SetActive(false);
    hud.sellZibbitBtn = sell;
}

/// A booster's video button on the left edge, with the countdown of a running booster in place of its video icon.
void AddBooster(Object& root, InGamePanel& hud, const char* name, const char* caption, float y, Color color,
                Ref<Button>& button, Ref<Object>& videoIcon, Ref<Text>& countdown, void (InGamePanel::*handler)()) {
    const auto parts = Theme::AddButton(root, name, Place::Left({24, y}, {200, 110}), "", color);
    // The button, icon and countdown parameters are references to the HUD's own fields, so each
    // call fills the set of one booster.
    button = parts.button;
    parts.button->onClick.Add(&hud, handler);
    Theme::AddLabel(parts.button->object(), "Caption", Place::TopStrip(56, {8, 6}), caption, 44);
    // The icon spans 8 to 52 from the bottom and the countdown 4 to 52, so they overlap and only
    // one should show. The countdown starts hidden, which leaves the icon as the idle state.
    videoIcon =
        Theme::AddPicture(parts.button->object(), "Video", Place::Bottom({0, 8}, {52, 44}), Icon("video")).object();
    countdown = Theme::AddLabel(parts.button->object(), "Time", Place::BottomStrip(48, {8, 4}), "", 40, Hue::Yellow);
    countdown->object().SetActive(false);
}

void AddMenu(Object& root, InGamePanel& hud) {
    // The two boosters are 130 apart for a height of 110, which leaves 20 between them.
    AddBooster(root, hud, "BonusGold", "x2 Gold", 40, Hue::Yellow, hud.btnBonusGold, hud.iconAdsButtonBonusGold,
               hud.txtTimeBonusGold, &InGamePanel::ClickBonusGold);
    AddBooster(root, hud, "FreezeRivals", "Freeze", -90, Hue::Teal, hud.btnFreezeAI, hud.iconAdsButtonFreezeAI,
               hud.txtTimeFreezeAI, &InGamePanel::ClickFreezeTime);
    // The menu grows leftward from the right edge in steps of 146: an entry of 130 and a gap of
    // 16. The offsets are 174, 320, 466, 612 and 758, so a sixth entry would go at 904.
    const auto index =
        Shared::AddMenuEntry(root, "Index", Place::TopRight({174, 24}, {130, 130}), "book", Hue::Blue, Key::B);
    hud.btnCollection = Shared::OnClick(index, hud, &InGamePanel::OpenIndexPanel);
    // The negative offset hangs the 40-high strip just below the button. This must follow the
    // assignment of btnCollection, which it dereferences.
    hud.txtQuantityZibbit = Theme::AddLabel(*hud.btnCollection, "Count", Place::BottomStrip(40, {0, -44}), "", 36);
    const auto board =
        Shared::AddMenuEntry(root, "Board", Place::TopRight({320, 24}, {130, 130}), "trophy", Hue::Yellow, Key::L);
    Shared::OnClick(board, hud, &InGamePanel::ClickButtonLeaderBoard);
    const auto shop = Shared::AddMenuEntry(root, "SnowShop", Place::TopRight({466, 24}, {130, 130}), "shop",
                                           Color::Hex(0x6fd3ff), Key::N);
    Shared::OnClick(shop, hud, &InGamePanel::OpenSnowShop);
    shop.label->SetText("Shop");  // short enough to stand clear of its neighbours; the winter clock goes below
    hud.txtEventChristmas =
        Theme::AddLabel(shop.button->object(), "Winter", Place::BottomStrip(40, {-20, -44}), "", 30, Hue::Yellow);
    const auto upgrade =
        Shared::AddMenuEntry(root, "Upgrade", Place::TopRight({612, 24}, {130, 130}), "upgrade", Hue::Green, Key::U);
    Shared::OnClick(upgrade, hud, &InGamePanel::CLickButtonUpgrade);
    const auto outfits =
        Shared::AddMenuEntry(root, "Outfits", Place::TopRight({758, 24}, {130, 130}), "crown", Hue::Pink, Key::O);
    Shared::OnClick(outfits, hud, &InGamePanel::OpenOutfitPanel);
    // Keeps the badge's box and not its text, so the dot and its mark are switched together.
    hud.redDotUpgrade = Theme::AddBadge(upgrade.button->object(), "!").object().parent();
    hud.txtPercentUpgrade =
        Theme::AddLabel(upgrade.button->object(), "Percent", Place::BottomStrip(40, {0, -44}), "0%", 36);
}

}  // namespace

InGamePanel& AddHud(Object& parent) {
    auto& hud = Shared::AddOverlay<InGamePanel>(parent, "InGamePanel", Layout::Order::Hud);
    Object& root = hud.object();
    AddCounters(root, hud);
    AddMenu(root, hud);
    AddActions(root, hud);
    return hud;
}

InfoPanel& AddInfoBar(Object& parent) {
    auto& info = Shared::AddOverlay<InfoPanel>(parent, "InfoPanel", Layout::Order::Hud);
    Object& root = info.object();
    // Ends at 30 + 380 = 410, which is 20 short of the strength counter at 430. That counter
    // belongs to the other overlay, so no layout keeps them apart if either is widened.
    info.txtGold = Shared::AddCashCounter(root, "Gold", Place::TopLeft({30, 26}, {380, 88}));
    info.btnSetting = AddSettingsButton(root);
    info.btnSetting->onClick.Clear();  // the bar's own step opens the hub's settings
    info.btnOutFit =
        Shared::AddMenuEntry(root, "Skins", Place::TopRight({24, 174}, {130, 130}), "skin", Hue::Purple, Key::K).button;
    return info;
}

}  // namespace Lunvik

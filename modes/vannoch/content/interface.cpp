/*
 * Builds the mode's screen interface and wires it to the level: the HUD, the touch controls, the
 * cash panel, the ad break window and the notices. Widgets are made first and then stored in the
 * fields of `Vh_IngamePanel` and `Vh_UIManager`, where they can be reached by name. Layers are
 * kept apart by their `UiOrder`. The player must already be in `level.followPlayer`, and the HUD
 * has to come before the coin flight, which takes the HUD's cash counter.
 */
#include "core/ui/ui_panel.h"
#include "hub/content/kit.h"
#include "hub/content/parts.h"
#include "hub/kit/input_keyboard.h"
#include "modes/shared/hud/controls.h"
#include "modes/shared/hud/flying_coins.h"
#include "modes/vannoch/content/content.h"
#include "modes/vannoch/content/item_bar.h"
#include "modes/vannoch/game_controller.h"
#include "modes/vannoch/hud/toggle_button.h"
#include "modes/vannoch/hud/ui_manager.h"
#include "modes/vannoch/player/player_move.h"
#include "modes/vannoch/progress/ad_break_panel.h"

namespace Vannoch {

namespace {

using namespace Art;
using Handler = void (Vh_IngamePanel::*)();

// The speed counter shares this height: cash fills 24 to 112 from the top, and speed starts at
// 124.
constexpr Vec2 CounterSize{340, 88};

// Serves both the HUD and the money panel, so the two counters have the same place and size, and
// the figure does not jump when the panel opens.
Text& AddCashCounter(Object& parent) {
    return Shared::AddCashCounter(parent, "Cash", Place::TopLeft({36, 24}, CounterSize));
}

void AddMenu(Vh_IngamePanel& hud) {
    // Rows start at 236, 412 and 588; with buttons 132 high that leaves 44 between them, of which
    // the count takes 20.
    const auto add = [&](int row, const char* name, const char* icon, Color color, Handler handler,
                         Key key) -> Object& {
        // Room between the buttons for the book's count, which sits on the top edge of its button.
        const Place place = Place::TopLeft({36, 236 + 176.0f * row}, {132, 132});
        return Shared::OnClick(Shared::AddMenuEntry(hud.object(), name, place, icon, color, key), hud, handler);
    };
    Object& rebirth = add(0, "Rebirth", "rebirth", Hue::Pink, &Vh_IngamePanel::RebirthClick, Key::R);
    hud.redNotiRebirth = Theme::AddBadge(rebirth, "!").object().parent();
    Object& index = add(1, "Index", "book", Hue::Blue, &Vh_IngamePanel::ShowIndexPanel, Key::B);
    auto& count = Theme::AddSurface(index, "Count", Place::Top({0, -20}, {124, 38}), Surface::Pill, Hue::Ink);
    hud.collectionTxt = Theme::AddLabel(count.object(), "Collected", Place::Fill({8, 0}), "", 28);
    add(2, "Skins", "skin", Hue::Orange, &Vh_IngamePanel::ShowSkinShop, Key::K);
}

void AddActions(Vh_IngamePanel& hud) {
    Object& actions = AddRect(hud.object(), "Actions");
    hud.objPushUp = Rect::Of(actions);
    // The action buttons are children of this rect, so shifting it moves them as one and keeps
    // their spacing.
    hud.objPushUp->SetPosition({0, -100});

    // This one works on the press, not on a full click, so a jump is asked for as soon as the
    // finger is down. Its "Space" is passed as text, unlike the `Key` given to the others.
    const auto jump = Theme::AddActionButton(actions, "Jump", Place::BottomRight({70, 70}, {230, 230}), Icon("jump"),
                                             Hue::Blue, "Space");
    jump.button->onDown.Add(&hud, &Vh_IngamePanel::OnJump);  // the mover reads the key itself

    const auto attack =
        Shared::AddAction(actions, "Attack", Place::BottomRight({90, 330}, {180, 180}), "attack", Hue::Red, Key::F);
    hud.btnMeleeAttack = Shared::OnClick(attack, hud, &Vh_IngamePanel::OnAttack);
    hud.meleeWeaponImage = attack.icon;
    hud.meleeWeaponImageCoolDown = Shared::AddCooldown(*hud.btnMeleeAttack);

    // Take and Sell have the same place and would cover each other, so both begin hidden and no
    // more than one should show.
    const Place contextual = Place::BottomRight({330, 170}, {200, 200});
    const auto take = Shared::AddAction(actions, "Take", contextual, "carry", Hue::Green, Key::E);
    hud.btnTakeZibBit = Shared::OnClick(take, hud, &Vh_IngamePanel::TakeZibBit).SetActive(false);
    Theme::AddLabel(*hud.btnTakeZibBit, "Caption", Place::Top({0, -52}, {260, 56}), "Take", 48);

    const auto sell = Shared::AddAction(actions, "Sell", contextual, "coin", Hue::Orange, Key::Q);
    hud.btnSellZibBit = Shared::OnClick(sell, hud, &Vh_IngamePanel::SellZibbitBtn).SetActive(false);
    // One line higher than Take's caption, because the price stands at -52, where that one has its
    // text.
    Theme::AddLabel(*hud.btnSellZibBit, "Caption", Place::Top({0, -104}, {260, 56}), "Sell", 48);
    hud.sellValue = Theme::AddLabel(*hud.btnSellZibBit, "Price", Place::Top({0, -52}, {260, 56}), "", 48, Hue::Yellow);
}

void AddSlowMode(Object& hud) {
    auto& look = AddSwitch(hud, "SlowMode", Place::TopRight({180, 60}, {200, 92}));
    Theme::AddLabel(look.object(), "Caption", Place::Top({0, -42}, {240, 42}), "Slow mode", 32);
    auto& toggle = look.object().Add<Vh_ToggleButton>();
    toggle.toggleKey = ButtonSettingType::SlowMode;
    toggle.look = look;
    BindKey(look.object(), Key::Z);
}

Vh_IngamePanel& AddHud(Object& root) {
    auto& hud = Shared::AddOverlay<Vh_IngamePanel>(root, "Hud", UiOrder::Hud);
    Object& layer = hud.object();
    hud.monneyText = AddCashCounter(layer);
    hud.speedText = Theme::AddCounter(layer, "Speed", Place::TopLeft({36, 124}, {240, CounterSize.y}), Icon("speed"));
    hud.TextAnnouncementSpawn = Shared::AddSpawnBanner(layer, "WaveBanner", Place::Top({0, 40}, {1080, 100}));
    AddSettingsButton(layer);
    AddSlowMode(layer);
    AddMenu(hud);
    AddActions(hud);
    hud.itemBars = AddItemBars(layer);
    return hud;
}

}  // namespace

void AddInterface(Object& root, Vh_GameController& level) {
    root.Add<Canvas>(UiOrder::Controls);
    auto& ui = root.Add<Vh_UIManager>();
    level.followPlayer->_touchField = AddTouchField(root);
    // Named by the mover's own constant rather than by a second string that could come to differ.
    ui.joystick = Theme::AddJoystick(root, Vh_PlayerMove::JOYSTICK_MOVE);
    ui.ingamePanel = AddHud(root);

    ui.moneyPanel = Shared::AddOverlay<Vh_MonneyPanel>(root, "MoneyPanel", UiOrder::Money);
    ui.moneyPanel->UiElement().startHidden = true;
    ui.moneyPanel->monneyText = AddCashCounter(ui.moneyPanel->object());

    ui.adbrekPanel = AddPopUp<Vh_AdbreakPanel>(root, "AdBreak", UiOrder::Window);

    Object& notices = AddWidget<Canvas>(root, "Notices", {}, UiOrder::Notices).object();
    // The one notice placed above the windows, so that an open window does not hide it; the others
    // use the default place.
    ui.txtNotMoney = Shared::AddNotice(notices, "NoMoney", "Not enough cash!", Shared::AboveTheWindows);
    ui.txtNotEnoughCarrySpace = Shared::AddNotice(notices, "NoCarrySpace", "Your hands are full! Take it home first.");
    ui.txtNotEnoughSLotSpace = Shared::AddNotice(notices, "NoSlotSpace", "No free slot! Sell a zibbit or add a slot.");
    ui.txtSweptHome =
        Shared::AddNotice(notices, "SweptHome", "The wave swept you back to the start! Hide in a green pit.");
    level.particleImageController = notices.Add<vh_ParticleImageController>();
    level.particleImageController->particleImageDollaAttaction =
        Shared::AddCoinFlight(notices, ui.ingamePanel->monneyText->rect());
}

}  // namespace Vannoch

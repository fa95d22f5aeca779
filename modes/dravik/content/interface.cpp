/*
 * Builds the mode's interface on one canvas. `AddInterface` makes the canvas and the manager, then
 * calls a helper for each panel; a helper builds the widgets, stores those that change at run time
 * in the panel's fields and returns the panel. The sorting orders in `Layout::Order` decide which
 * panel covers which.
 */
#include "engine/ui/ui.h"
#include "hub/content/kit.h"
#include "hub/content/parts.h"
#include "modes/dravik/content/content.h"
#include "modes/dravik/content/layout.h"
#include "modes/dravik/content/offers.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/hud/die_panel.h"
#include "modes/dravik/hud/home_slots.h"
#include "modes/dravik/hud/ingame_panel.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/progress/ad_break_panel.h"
#include "modes/dravik/world/parkour.h"
#include "modes/dravik/world/zibbit.h"
#include "modes/shared/hud/controls.h"
#include "modes/shared/hud/hook_controls.h"
#include "modes/shared/item_bar/equip_bar.h"

namespace Dravik {

namespace {

void AddCounter(DkIngamePanel& hud) {
    hud.txtIndex =
        Theme::AddCounter(hud.object(), "FoundCount", Place::TopLeft({40, 40}, {330, 96}), Icon("book"), Hue::Yellow);
}

/// The buttons that open panels, in a row below the counter.
void AddMenu(DkIngamePanel& hud) {
    // The counter ends 40 + 96 = 136 units down, so 150 leaves a gap of 14.
    AddOfferButtons(Shared::AddMenuRow(hud.object(), 150), hud);
}

DkIngamePanel& AddHud(Object& canvas) {
    auto& hud = Shared::AddOverlay<DkIngamePanel>(canvas, "InGamePanel", Layout::Order::Hud);
    hud.canvasGroup = hud.object().Add<Group>();
    AddCounter(hud);
    AddMenu(hud);
    Shared::AddHookHudControls<CoilHome, SlapHome, ButtonWeapon>(hud);
    AddSettingsButton(hud.object());
    return hud;
}

FoundZibbitPanel& AddFoundPanel(Object& canvas) {
    auto& panel = AddPopUp<FoundZibbitPanel>(canvas, "FoundZibbitPanel", Layout::Order::Found);
    // Without the dimmed background the hunt stays in full view behind the plate.
    panel.UiElement().useBackground = false;
    Object& plate =
        Theme::AddSurface(panel.object(), "Plate", Place::Top({0, 150}, {720, 420}), Surface::Frame, Hue::Purple)
            .object();
    // Rays and icon are both centred 170 units from the plate's left edge (20 + 150 and 50 + 120),
    // so the rays spread evenly around it.
    Theme::AddRays(plate, Place::Left({20, 0}, {300, 300}));
    panel.icon = Theme::AddPicture(plate, "Icon", Place::Left({50, 0}, {240, 240}));
    Theme::AddLabel(plate, "Title", Place::Top({150, 40}, {380, 70}), "NEW ZIBBIT!", 58, Hue::Yellow);
    panel.txtName = Theme::AddLabel(plate, "Name", Place::Top({150, 140}, {400, 90}), "", 52);
    panel.txtRarity = Theme::AddLabel(plate, "Rarity", Place::Top({150, 250}, {400, 80}), "", 56);
    return panel;
}

/// Hidden, and never shown to a player free of interstitials.
AdbreakPanel& AddAdBreak(Object& canvas) {
    auto& panel = AddPopUp<AdbreakPanel>(canvas, "AdBreak", Layout::Order::AdBreak);
    const auto window = Theme::AddWindow(panel.object(), "AD BREAK", {900, 460}, Hue::Purple);
    // The window comes with a close button. Hiding it leaves the player no button here to cut the
    // countdown short.
    window.close->object().SetActive(false);
    panel.txtValue = Theme::AddLabel(*window.body, "Bonus", Place::Center({0, 110}, {600, 90}), " ", 64, Hue::Yellow);
    panel.countDownTxt = Theme::AddLabel(*window.body, "CountDown", Place::Center({0, 10}, {700, 80}), "", 52);
    panel.Fill = Theme::AddBar(*window.body, "Fill", Place::Center({0, -90}, {600, 56}), Hue::Yellow).fill;
    return panel;
}

MessagePanel& AddMessagePanel(Object& canvas) {
    auto& panel = Shared::AddOverlay<MessagePanel>(canvas, "MessagePanel", Layout::Order::Message);
    Object& strip = AddRect(panel.object(), "Message", Place::Top({0, 300}, {900, 120}));
    panel.message = strip;
    panel.canvasGroup = strip.Add<Group>();
    // The strip is drawn above the HUD; without this it would take touches meant for the controls
    // under it.
    panel.canvasGroup->takesTouches = false;
    Theme::AddNotice(strip, "Text", Place::Fill(), "A new course is open!", Hue::Green);
    return panel;
}

}  // namespace

DkUiMainManager& AddInterface(Scene& scene) {
    Object& canvas = scene.Add("Interface");
    canvas.Add<Canvas>();
    auto& ui = canvas.Add<DkUiMainManager>();
    ui._TouchField = AddTouchField(canvas);
    ui.joystickMove = Theme::AddJoystick(canvas, "Move");
    ui.ingamePanel = AddHud(canvas);
    ui.messagePanel = AddMessagePanel(canvas);
    ui.foundZibbitPanel = AddFoundPanel(canvas);
    ui.diePanel = AddDiePanel(canvas, Layout::Order::Die);
    // The manager gets no reference to this panel. Its order, 60, is the highest in
    // `Layout::Order`, so it covers the shop and the book at 30 as well.
    AddAdBreak(canvas);
    return ui;
}

}  // namespace Dravik

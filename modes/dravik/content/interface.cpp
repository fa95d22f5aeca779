#include "engine/ui/ui.h"
#include "hub/content/kit.h"
#include "hub/content/parts.h"
#include "modes/dravik/content/content.h"
#include "modes/dravik/content/layout.h"
#include "modes/dravik/content/offers.h"
#include "modes/dravik/game_manager.h"
#include "modes/dravik/hud/die_panel.h"
#include "modes/dravik/hud/ingame_panel.h"
#include "modes/dravik/hud/ui_manager.h"
#include "modes/dravik/progress/ad_break_panel.h"
#include "modes/dravik/world/parkour.h"
#include "modes/dravik/world/zibbit.h"
#include "modes/shared/hud/controls.h"

namespace Dravik {

namespace {

void AddCounter(DkIngamePanel& hud) {
    hud.txtIndex =
        Theme::AddCounter(hud.object(), "FoundCount", Place::TopLeft({40, 40}, {330, 96}), Icon("book"), Hue::Yellow);
}

void AddJumpAndFlight(DkIngamePanel& hud) {
    Button& jump = *Shared::AddAction(hud.object(), "Jump", Place::BottomRight({90, 80}, {250, 250}), "jump", Hue::Blue,
                                      Key::Space)
                        .button;
    jump.onDown.Add(&hud, &DkIngamePanel::OnJump);
    hud.btnJump = jump.object();

    Button& up = *Shared::AddAction(hud.object(), "FlyUp", Place::BottomRight({120, 230}, {170, 170}), "up", Hue::Teal,
                                    Key::Space)
                      .button;
    Button& down = *Shared::AddAction(hud.object(), "FlyDown", Place::BottomRight({120, 40}, {170, 170}), "down",
                                      Hue::Teal, Key::Shift)
                        .button;
    up.onDown.Add(&hud, &DkIngamePanel::OnFlyUp);
    down.onDown.Add(&hud, &DkIngamePanel::OnFlyDown);
    for (Button* button : {&up, &down}) button->onUp.Add(&hud, &DkIngamePanel::PauseFly);
    hud.flyUp = up.object();
    hud.flyDown = down.object();
}

void AddHook(DkIngamePanel& hud) {
    Button& hook = *Shared::AddAction(hud.object(), "UseHook", Place::BottomRight({370, 170}, {190, 190}), "hook",
                                      Hue::Orange, Key::F)
                        .button;
    hook.onDown.Add(&hud, &DkIngamePanel::OnHook);
    hud.btnUseHook = hook.object().SetActive(false);
    hud.coolDownHook = Shared::AddCooldown(hook.object());

    hud.red = AddRect(hud.object(), "Aim", Place::Center({34, 34})).SetActive(false);
    Theme::AddSurface(*hud.red, "Rim", Place::Fill(), Surface::Disc, Colors::White).takesTouches = false;
    Theme::AddSurface(*hud.red, "Dot", Place::Fill(6), Surface::Disc, Hue::Red).takesTouches = false;
}

/// The buttons that open panels, in a row below the counter.
void AddMenu(DkIngamePanel& hud) {
    Object& menu = AddRect(hud.object(), "Menu", Place::TopLeft({20, 150}, {500, 116}));
    menu.Add<GridLayout>(Vec2{116, 116}, Vec2{8, 8}, Margins{}, Align::TopLeft);
    AddOfferButtons(menu, hud);
}

DkIngamePanel& AddHud(Object& canvas) {
    auto& hud = Shared::AddOverlay<DkIngamePanel>(canvas, "InGamePanel", Layout::Order::Hud);
    AddCounter(hud);
    AddMenu(hud);
    AddJumpAndFlight(hud);
    AddHook(hud);
    AddHomeSlots(hud);
    AddSettingsButton(hud.object());
    return hud;
}

FoundZibbitPanel& AddFoundPanel(Object& canvas) {
    auto& panel = AddPopUp<FoundZibbitPanel>(canvas, "FoundZibbitPanel", Layout::Order::Found);
    panel.UiElement().useBackground = false;
    Object& plate =
        Theme::AddSurface(panel.object(), "Plate", Place::Top({0, 150}, {720, 420}), Surface::Frame, Hue::Purple)
            .object();
    Theme::AddRays(plate, Place::Left({20, 0}, {300, 300}));
    panel.icon = Theme::AddPicture(plate, "Icon", Place::Left({50, 0}, {240, 240}));
    Theme::AddLabel(plate, "Title", Place::Top({150, 40}, {380, 70}), "NEW ZIBBIT!", 58, Hue::Yellow);
    panel.txtName = Theme::AddLabel(plate, "Name", Place::Top({150, 140}, {400, 90}), "", 52);
    panel.txtRarity = Theme::AddLabel(plate, "Rarity", Place::Top({150, 250}, {400, 80}), "", 56);
    return panel;
}

MessagePanel& AddMessagePanel(Object& canvas) {
    auto& panel = Shared::AddOverlay<MessagePanel>(canvas, "MessagePanel", Layout::Order::Message);
    Object& strip = AddRect(panel.object(), "Message", Place::Top({0, 300}, {900, 120}));
    panel.message = strip;
    panel.canvasGroup = strip.Add<Group>();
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
    AddPopUp<AdbreakPanel>(canvas, "AdBreak", Layout::Order::AdBreak);
    return ui;
}

}  // namespace Dravik

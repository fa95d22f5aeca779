/*
 * Builds the on-screen controls, the HUD, the pop-up panels and the notices, and hands each to the
 * object that drives it. AddInterface is the entry: it puts a UIManager on the root, then stores
 * the finished parts there or on the level controller. The HUD has to come before the progress
 * bar, which is placed inside it, and before the coin flight, which aims at its cash counter. The
 * level's followPlayer must already be set, since it is given the touch field here.
 */
#include "core/ui/ui_panel.h"
#include "hub/content/kit.h"
#include "hub/content/parts.h"
#include "modes/pavrel/content/content.h"
#include "modes/pavrel/game_controller.h"
#include "modes/pavrel/hud/item_bar.h"
#include "modes/pavrel/hud/progress_ui.h"
#include "modes/pavrel/hud/ui_manager.h"
#include "modes/pavrel/player/player_move.h"
#include "modes/shared/hud/controls.h"
#include "modes/shared/hud/flying_coins.h"

namespace Pavrel {

namespace {

using namespace Art;

constexpr Vec2 CounterSize{340, 88};

// Shared by the HUD and the money panel, so that both show the cash at the same place and size.
Text& AddCashCounter(Object& parent) {
    return Shared::AddCashCounter(parent, "Cash", Place::TopLeft({36, 24}, CounterSize));
}

void AddHealthBar(pz_IngamePanel& hud) {
    // The counter above covers 24 to 24 + 88 = 112 from the top, so starting at 124 leaves 12
    // between them.
    const auto bar = Theme::AddBar(hud.object(), "Health", Place::TopLeft({36, 124}, {340, 56}), Hue::Red);
    hud.HealthFIll = bar.fill;
    hud.healthText = bar.label;
    Theme::AddPicture(*bar.root, "Heart", Place::Left({-30, 0}, {72, 72}), Icon("heart"));
}

/// Up the right edge, between the settings and the jump button: the start at its foot, the enemies' end at its top.
Ref<pz_ProgressUI> AddProgressBar(Object& hud) {
    // The track reaches 160 above and below its centre. The course's map controller sets minY and
    // maxY to -150 and 150, which stays 10 inside each end, so a new height here needs new limits
    // there.
    constexpr float Height = 320, Width = 36;
    Object& bar = AddRect(hud, "Progress");
    Rect::Of(bar).SetPlace(Place::Right({50, 160}, {120, Height + 60}));
    auto& progress = bar.Add<pz_ProgressUI>();
    Theme::AddSurface(bar, "Track", Place::Center({Width, Height}), Surface::Pill, Hue::Ink.WithAlpha(0.55f));
    Theme::AddPicture(bar, "Flag", Place::Top({0, -10}, {70, 70}), Icon("trophy"));
    Rect& rivals = Rect::Of(AddRect(bar, "Rivals"));
    // Fills the whole bar, so that the rivals' marks share the centre from which the player's is
    // placed.
    rivals.SetPlace(Place::Fill());
    progress.container = rivals;
    auto& player = Theme::AddSurface(bar, "Player", Place::Center({84, 84}), Surface::Knob, Hue::Yellow);
    progress.playerAva = player.rect();
    progress.playerPicture = Theme::AddPicture(player.object(), "Face", Place::Fill({8, 8}));
    return progress;
}

Ref<AdbrekPanel> AddAdBreak(Object& root) {
    auto& panel = AddPopUp<AdbrekPanel>(root, "AdBreak", UiOrder::Window);
    const auto window = Theme::AddWindow(panel.object(), "AD BREAK", {900, 460}, Hue::Purple, Icon("cash"));
    window.close->object().SetActive(false);  // the break runs its course
    // The texts here and below are only starting values; the panel keeps the labels and the fill
    // so that it can update them as the break runs.
    panel.txtValue = Theme::AddLabel(*window.body, "Bonus", Place::Center({0, 110}, {600, 90}), "x0", 64, Hue::Yellow);
    panel.countDownTxt = Theme::AddLabel(*window.body, "CountDown", Place::Center({0, 10}, {700, 80}), "", 52);
    panel.Fill = Theme::AddBar(*window.body, "Fill", Place::Center({0, -90}, {600, 56}), Hue::Yellow).fill;
    return panel;
}

pz_IngamePanel& AddHud(Object& root) {
    auto& hud = Shared::AddOverlay<pz_IngamePanel>(root, "Hud", UiOrder::Hud);
    Object& layer = hud.object();
    hud.monneyText = AddCashCounter(layer);
    AddHealthBar(hud);
    hud.TextAnnouncementSpawn = Shared::AddSpawnBanner(layer, "EnemyBanner", Place::Top({0, 150}, {1080, 100}));
    AddSettingsButton(layer);
    hud.itemBars = AddItemBars(layer);

    Shared::OnClick(
        Shared::AddMenuEntry(layer, "Rebirth", Place::TopLeft({36, 236}, {132, 132}), "rebirth", Hue::Pink, Key::R),
        hud, &pz_IngamePanel::RebirthClick);
    Shared::OnClick(
        Shared::AddMenuEntry(layer, "Skins", Place::TopLeft({36, 412}, {132, 132}), "skin", Hue::Orange, Key::K), hud,
        &pz_IngamePanel::ShowSkinShop);

    // The thumb's buttons are laid out over a banner's room, and rise into it once there is no banner.
    Object& actions = AddRect(layer, "Actions");
    hud.objPushUp = Rect::Of(actions);
    hud.objPushUp->SetPosition({0, -pz_IngamePanel::BannerRoom});

    const auto jump = Theme::AddActionButton(actions, "Jump", Place::BottomRight({70, 70}, {230, 230}), Icon("jump"),
                                             Hue::Blue, "Space");
    // Bound to the press and not to a full click, so the jump does not wait for the finger to
    // lift.
    jump.button->onDown.Add(&hud, &pz_IngamePanel::OnJump);  // the mover reads the key itself

    const auto attack =
        Shared::AddAction(actions, "Attack", Place::BottomRight({90, 330}, {180, 180}), "attack", Hue::Red, Key::F);
    // Stored first, because the cooldown overlay below is built on this very button.
    hud.btnMeleeAttack = Shared::OnClick(attack, hud, &pz_IngamePanel::OnAttack);
    hud.meleeWeaponImage = attack.icon;
    hud.meleeWeaponImageCoolDown = Shared::AddCooldown(*hud.btnMeleeAttack);
    return hud;
}

}  // namespace

void AddInterface(Object& root, Pz_GameController& level) {
    root.Add<Canvas>(UiOrder::Controls);
    auto& ui = root.Add<UIManager>();
    ui.touchField = AddTouchField(root);
    // The UI and the follower share one touch field, so a drag on it reaches both.
    level.followPlayer->_touchField = ui.touchField;
    // The joystick is registered under the mover's own constant, which keeps the two names from
    // drifting apart.
    ui.joystick = Theme::AddJoystick(root, PlayerMove::JOYSTICK_MOVE);
    ui.ingamePanel = AddHud(root);
    // As a child of the HUD, the bar appears and disappears with it.
    ui.progressUI = AddProgressBar(ui.ingamePanel->object());

    ui.moneyPanel = Shared::AddOverlay<MonneyPanel>(root, "MoneyPanel", UiOrder::Money);
    // The panel has its own copy of the cash counter and stays out of sight until something shows
    // it.
    ui.moneyPanel->UiElement().startHidden = true;
    ui.moneyPanel->monneyText = AddCashCounter(ui.moneyPanel->object());
    ui.adbrekPanel = AddAdBreak(root);

    Object& notices = AddWidget<Canvas>(root, "Notices", {}, UiOrder::Notices).object();
    ui.txtNotMoney = Shared::AddNotice(notices, "NoMoney", "Not enough cash!", Shared::AboveTheWindows);
    ui.txtNotEnoughRebirth = Shared::AddNotice(notices, "NoRebirth", "Not enough rebirths!", Shared::AboveTheWindows);
    // The notes fly on a canvas of their own, which no window hides: the finish pays when the first arrives.
    level.particleImageController = notices.Add<pz_ParticleImageController>();
    // The flight ends at the HUD's counter and not at the money panel's, although both sit at the
    // same spot.
    level.particleImageController->particleImageDollaAttaction =
        Shared::AddCoinFlight(notices, ui.ingamePanel->monneyText->rect());
}

}  // namespace Pavrel

/*
 * Builds the mode's canvas and the panels on it, and leaves the references that later code needs
 * in the kvUiMainManager on that same canvas. AddInterface drives the rest: the HUD comes before
 * the coin flight, because the coins are aimed at the health bar that AddHealth has stored in the
 * HUD. The hurt flash takes another path: it is handed out as a template, whose function builds
 * the panel on whatever root it is given.
 */
#include "engine/ui/ui.h"
#include "hub/content/kit.h"
#include "hub/content/parts.h"
#include "modes/kelvora/content/content.h"
#include "modes/kelvora/content/layout.h"
#include "modes/kelvora/content/offers.h"
#include "modes/kelvora/hud/home_slots.h"
#include "modes/kelvora/hud/ingame_panel.h"
#include "modes/kelvora/hud/purchase_panel.h"
#include "modes/kelvora/hud/ui_manager.h"
#include "modes/kelvora/player/die_panel.h"
#include "modes/kelvora/progress/ad_break_panel.h"
#include "modes/shared/hud/controls.h"
#include "modes/shared/hud/hook_controls.h"
#include "modes/shared/hud/particle_image_controller.h"
#include "modes/shared/item_bar/equip_bar.h"

namespace Kelvora {

namespace {

// The heart hangs on the bar's root, so it moves along with the bar. `fillHeal` must be set here,
// since AddCashEffect reads it later.
void AddHealth(InGamePanel& hud) {
    const auto bar = Theme::AddBar(hud.object(), "Health", Place::TopLeft({84, 44}, {380, 64}), Hue::Red);
    Theme::AddPicture(*bar.root, "Heart", Place::Left({-60, 0}, {104, 104}), Icon("heart"));
    hud.fillHeal = bar.fill;
    hud.tHealth = bar.label;
    hud.textDame = Theme::AddLabel(hud.object(), "Damage", Place::Center({190, 20}, {260, 120}), "", 96, Hue::Yellow);
}

/// The buttons that open panels, in a row below the hit points: clear of the die panel and the signs.
void AddMenu(InGamePanel& hud) {
    AddOfferButtons(Shared::AddMenuRow(hud.object(), 132), hud);
}

InGamePanel& AddHud(Object& canvas) {
    auto& hud = Shared::AddOverlay<InGamePanel>(canvas, "InGamePanel", Layout::Order::Hud);
    AddHealth(hud);
    AddMenu(hud);
    Shared::AddHookHudControls<CoilHome, SlapHome, ButtonWeapon>(hud);
    AddSettingsButton(hud.object());
    return hud;
}

// Needs `ui.inGamePanel` and its `fillHeal`, so it can only run after AddHud. The flight, the
// coins and the controller share one object and are linked in that order, each to the one before.
void AddCashEffect(kvUiMainManager& ui) {
    ui.cashEffect = Shared::AddCoinFlight(ui.object(), ui.inGamePanel->fillHeal->rect());
    auto& coins = ui.cashEffect->object().Add<Shared::FlyingCoins>();
    coins.particleImageDollaAttaction = ui.cashEffect;
    ui.cashEffect->object().Add<ParticleImageController>().cashEffect = coins;
}

}  // namespace

Template<Lunvik::WarningPanel> HurtFlashTemplate() {
    return {"WarningPanel", [](Object& root) -> Lunvik::WarningPanel& {
                auto& panel = AddPanel<Lunvik::WarningPanel>(root, Layout::Order::Warning);
                panel.UiElement().useBackground = false;
                panel.UiElement().inAnimation = panel.UiElement().outAnimation = Transition::Instant();
                // Both times are equal, so the whole flash has room for a single blink: 0.5 / 0.5
                // = 1.
                panel.totalBlinkTime = panel.blinkDuration = 0.5f;
                StartHidden(panel);
                auto& flush = AddWidget<Image>(root, "Flush", Place::WholeScreen(), Hue::Red.WithAlpha(0.3f));
                panel.canvasGroup = flush.object().Add<Group>();
                // The image covers the whole screen, so it would otherwise catch the touches meant
                // for the controls below it.
                panel.canvasGroup->takesTouches = false;
                return panel;
            }};
}

kvUiMainManager& AddInterface(Scene& scene) {
    Object& canvas = scene.Add("Interface");
    canvas.Add<Canvas>();
    auto& ui = canvas.Add<kvUiMainManager>();
    ui._TouchField = AddTouchField(canvas);
    ui.joystickMove = Theme::AddJoystick(canvas, "Move");
    ui.inGamePanel = AddHud(canvas);
    Text& caption = Theme::AddLabel(canvas, "IntroCaption", Place::Bottom({0, 60}, {1200, 140}), "Climb to the top!",
                                    110, Hue::Yellow);
    ui.introCaption = caption.object().SetActive(false);
    ui.diePanel = AddDiePanel(canvas, Layout::Order::Die);
    ui.PurchasePanel = AddPurchasePanel(canvas);
    AddPopUp<AdbreakPanel>(canvas, "AdBreak", Layout::Order::AdBreak);
    // Comes after `inGamePanel` is set, as it is dereferenced there.
    AddCashEffect(ui);
    return ui;
}

}  // namespace Kelvora

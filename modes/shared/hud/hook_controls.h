#pragma once

#include "art/ui/theme.h"
#include "engine/ui/button.h"
#include "modes/shared/hud/controls.h"

// The buttons of a player who jumps, flies with the admin pack, and fires a grappling hook.
namespace Shared {

/// The jump button, and the fly-up and fly-down buttons that stand in its place while the player flies. `Hud` has
/// `OnJump`, `OnFlyUp`, `OnFlyDown`, `PauseFly`, `btnJump`, `flyUp` and `flyDown`.
template <class Hud>
void AddJumpAndFlight(Hud& hud) {
    namespace Hue = Art::Hue;
    using Engine::Key, Engine::Place;
    Engine::Button& jump =
        *AddAction(hud.object(), "Jump", Place::BottomRight({90, 80}, {250, 250}), "jump", Hue::Blue, Key::Space)
             .button;
    jump.onDown.Add(&hud, &Hud::OnJump);
    hud.btnJump = jump.object();

    Engine::Button& up =
        *AddAction(hud.object(), "FlyUp", Place::BottomRight({120, 230}, {170, 170}), "up", Hue::Teal, Key::Space)
             .button;
    Engine::Button& down =
        *AddAction(hud.object(), "FlyDown", Place::BottomRight({120, 40}, {170, 170}), "down", Hue::Teal, Key::Shift)
             .button;
    up.onDown.Add(&hud, &Hud::OnFlyUp);
    down.onDown.Add(&hud, &Hud::OnFlyDown);
    for (Engine::Button* button : {&up, &down}) button->onUp.Add(&hud, &Hud::PauseFly);
    hud.flyUp = up.object();
    hud.flyDown = down.object();
}

/// The hook's button with its cool-down, hidden until the hook is worn, and the mark in the middle of the screen that
/// it is aimed at. `Hud` has `OnHook`, `btnUseHook`, `coolDownHook` and `red`.
template <class Hud>
void AddHookButton(Hud& hud) {
    namespace Hue = Art::Hue;
    using Art::Surface, Art::Theme::AddSurface, Engine::Place;
    Engine::Button& hook = *AddAction(hud.object(), "UseHook", Place::BottomRight({370, 170}, {190, 190}), "hook",
                                      Hue::Orange, Engine::Key::F)
                                .button;
    hook.onDown.Add(&hud, &Hud::OnHook);
    hud.btnUseHook = hook.object().SetActive(false);
    hud.coolDownHook = AddCooldown(hook.object());

    hud.red = Engine::AddRect(hud.object(), "Aim", Place::Center({34, 34})).SetActive(false);
    AddSurface(*hud.red, "Rim", Place::Fill(), Surface::Disc, Engine::Colors::White).takesTouches = false;
    AddSurface(*hud.red, "Dot", Place::Fill(6), Surface::Disc, Hue::Red).takesTouches = false;
}

}  // namespace Shared

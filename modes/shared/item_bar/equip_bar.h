#pragma once

#include <fmt/format.h>

#include "art/ui/theme.h"
#include "engine/ui/button.h"
#include "modes/shared/hud/controls.h"
#include "modes/shared/hud/hook_controls.h"
#include "modes/shared/item_bar/item_slot.h"

namespace Shared {

/// The attack button of the worn slap. It takes the place and the key of the hook's button: the two never show
/// together. Hidden until a slap is worn.
template <class Button>
Button& AddSlapButton(Engine::Object& hud, Engine::Object& hookButton) {
    const auto parts =
        AddAction(hud, "Attack", Engine::Rect::Of(hookButton).place(), "attack", Art::Hue::Red, Engine::Key::F);
    Engine::Object& root = parts.button->object().SetActive(false);
    auto& button = root.Add<Button>();
    button.icon = parts.icon;
    parts.button->onDown.Add(&button, &Button::ClickButtonUseWeapon);
    return button;
}

/// One slot of the bar, named for its item.
template <class Slot>
Slot& AddEquipSlot(Engine::Object& bar, decltype(Slot::type) type, Engine::Color color) {
    constexpr float Size = 136;  // units: room for a name
    auto& slot = AddItemSlot<Slot>(bar, fmt::format("Item{}", type), color, Size);
    slot.type = type;
    return slot;
}

/// The bar of the three coils and the two slaps with the hook, and the attack button: `Hud` lists them in `allCoils`,
/// `allSlaps` and `buttonWeapon`, and has put up its hook button `btnUseHook` and its aim mark `red` already.
template <class CoilSlot, class SlapSlot, class Button, class Hud>
void AddEquipBar(Hud& hud) {
    Engine::Object& bar = AddItemBar(hud.object());
    for (const auto coil : {Common::CoilType::SpeedCoil, Common::CoilType::GravityCoil, Common::CoilType::FusionCoil}) {
        hud.allCoils.emplace_back(AddEquipSlot<CoilSlot>(bar, coil, Art::Hue::Blue));
    }
    for (const auto slap : {Common::SlapType::InfinitySlap, Common::SlapType::CosmicSlap, Common::SlapType::Hook}) {
        hud.allSlaps.emplace_back(AddEquipSlot<SlapSlot>(bar, slap, Art::Hue::Gray));
    }
    hud.buttonWeapon = AddSlapButton<Button>(hud.object(), *hud.btnUseHook);
    for (const auto& slot : hud.allSlaps) {
        slot->hookButton = hud.btnUseHook;
        slot->aimMark = hud.red;
        slot->weaponButton = hud.buttonWeapon;
    }
}

/// The controls of a HUD whose player jumps, flies, swings a hook and wears coils and slaps: the jump and flight
/// buttons, the hook button and its aim mark, and the equipment bar with its attack button.
template <class CoilSlot, class SlapSlot, class Button, class Hud>
void AddHookHudControls(Hud& hud) {
    AddJumpAndFlight(hud);
    AddHookButton(hud);
    AddEquipBar<CoilSlot, SlapSlot, Button>(hud);
}

/// Makes every slot of the bar show what the shared profile has equipped now, and the player wear it.
template <class Hud>
void RefreshEquipBar(const Hud& hud) {
    for (const auto& slap : hud.allSlaps) slap->SetInfo();
    for (const auto& coil : hud.allCoils) coil->SetInfo();
}

}  // namespace Shared

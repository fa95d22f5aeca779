/*
 * Fills the HUD's item bar with a slot for each listed coil and slap, and adds the slap button.
 * Each part is stored in the panel, which reaches them through `allCoils`, `allSlaps` and
 * `buttonWeapon`.
 */
#include "modes/dravik/hud/home_slots.h"

#include "art/ui/theme.h"
#include "modes/dravik/content/content.h"
#include "modes/dravik/hud/ingame_panel.h"
#include "modes/shared/hud/controls.h"

namespace Dravik {
namespace {

using namespace Art;

template <class Slot>
Slot& AddSlot(Object& bar, decltype(Slot::type) type, Color color) {
    constexpr float Size = 136;  // units: room for a name
    auto& slot = Shared::AddItemSlot<Slot>(bar, fmt::format("Item{}", type), color, Size);
    slot.type = type;
    return slot;
}

/// It takes the place and the key of the hook's button: the two never show together.
ButtonWeapon& AddSlapButton(DkIngamePanel& hud) {
    // The place is read from `btnUseHook`, so the hook's button must be in the panel before this
    // runs.
    const auto parts =
        Shared::AddAction(hud.object(), "Attack", Rect::Of(*hud.btnUseHook).place(), "attack", Hue::Red, Key::F);
    // It starts switched off, or it would lie over the hook's button at once.
    Object& root = parts.button->object().SetActive(false);
    auto& button = root.Add<ButtonWeapon>();
    button.icon = parts.icon;
    parts.button->onDown.Add(&button, &ButtonWeapon::ClickButtonUseWeapon);
    return button;
}

}  // namespace

void AddHomeSlots(DkIngamePanel& hud) {
    Object& bar = Shared::AddItemBar(hud.object());
    for (const CoilType coil : {CoilType::SpeedCoil, CoilType::GravityCoil, CoilType::FusionCoil}) {
        hud.allCoils.emplace_back(AddSlot<CoilHome>(bar, coil, Hue::Blue));
    }
    // The hook is kept among the slaps, so it gets a `SlapHome` slot too.
    for (const SlapType slap : {SlapType::InfinitySlap, SlapType::CosmicSlap, SlapType::Hook}) {
        hud.allSlaps.emplace_back(AddSlot<SlapHome>(bar, slap, Hue::Gray));
    }
    hud.buttonWeapon = AddSlapButton(hud);
}

}  // namespace Dravik

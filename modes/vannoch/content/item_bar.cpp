/*
 * Fills one HUD row with a slot for each listed slap and coil and for the two boosters, tagging
 * each slot with its role.
 */
#include "modes/vannoch/content/item_bar.h"

#include "art/ui/hues.h"
#include "modes/vannoch/hud/item_bar.h"

namespace Vannoch {

std::vector<Ref<Vh_ItemBar>> AddItemBars(Object& hud) {
    using Role = Vh_ItemBar::ItemRole;
    using enum SlapType;

    Object& row = Shared::AddItemBar(hud);
    // Hands back the new slot so that the loops can set the type field that fits its role;
    // boosters set neither.
    const auto add = [&](std::string_view name, Role role, Color color) -> Vh_ItemBar& {
        auto& bar = Shared::AddItemSlot<Vh_ItemBar>(row, fmt::format("Item{}", name), color);
        bar.role = role;
        return bar;
    };

    for (const SlapType slap : {NormalSlap, IceSlap, VineSlap, InfinitySlap, CosmicSlap, Lava}) {
        add(EnumName(slap), Role::Slap, Art::Hue::Gray).slapType = slap;
    }
    for (const CoilType coil : {CoilType::SpeedCoil, CoilType::GravityCoil, CoilType::FusionCoil}) {
        add(EnumName(coil), Role::Coil, Art::Hue::Blue).coilType = coil;
    }
    add("X2Cash", Role::X2Cash, Art::Hue::Orange);
    add("X2Speed", Role::X2Speed, Art::Hue::Orange);
    // Slots that are inactive now are returned too.
    return row.FindAllInChildren<Vh_ItemBar>(Inactive::Include);
}

}  // namespace Vannoch

/*
 * Builds the inventory's share of the HUD and the coins and cups that fly to their counters.
 * AddInventory leaves a panel template with the UI manager, then makes two keyed buttons that
 * share one ButtonWeapon: the action button carries it, and the menu entry sends its clicks to it.
 * The in-game panel must already exist, since it is handed that component. AddFlights stands apart
 * and needs only the HUD and the two counters.
 */
#include "hub/content/parts.h"
#include "hub/kit/input_keyboard.h"
#include "modes/ormund/content/content.h"
#include "modes/ormund/hud/ingame_panel.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/interface/inventory/button_weapon.h"
#include "modes/ormund/interface/inventory/inventory_panel.h"
#include "modes/shared/hud/controls.h"
#include "modes/shared/hud/particle_image_controller.h"
#include "modes/shared/inventory/inventory_template.h"

namespace Ormund {

using namespace Art;

void AddInventory(UIMainManager& ui, Object& hud, const InventoryPlaces& places) {
    ui.inventoryTemplate = Shared::InventoryTemplate<InventoryPanel, SlotWeapon, Shared::SlotVehicle, Shared::SlotPet>(
        {.sortingOrder = places.panelOrder, .color = Hue::Purple});

    // The use-weapon button, where the thumb swings.
    const auto use = Shared::AddAction(hud, "UseWeapon", places.useWeapon, "sword", Hue::Red, Key::F);
    auto& button = use.button->object().Add<ButtonWeapon>();
    button.btnUseWeapon = use.button;
    button.icon = use.icon;
    button.txtQuantity = Theme::AddLabel(use.button->object(), "Count", Place::TopLeft({-40, -6}, {110, 56}), "", 48,
                                         Hue::Yellow);  // clear of the key cap
    ui.inGamePanel->buttonWeapon = button;

    const auto open = Shared::AddMenuEntry(hud, "Items", places.inventory, "box", Hue::Purple, Key::I);
    // The handler sits on the use button's object, not on this one, so that button has to be built
    // first.
    open.button->onClick.Add(&button, &ButtonWeapon::ClickButtonInventory);
    // Keeps the parent of what AddBadge returns, so that switching it hides the whole badge and
    // not one part of it.
    button.redDotInventory = Theme::AddBadge(open.button->object(), "NEW").object().parent();
    button.redDotInventory->SetActive(false);
}

void AddFlights(Object& hud, Ref<Text> gold, Ref<Text> cups) {
    auto& controller = hud.AddChild("ParticleImageController").Add<ParticleImageController>();
    const auto flight = [&](const char* name, Ref<Text> counter, const char* icon) -> Ref<Shared::FlyingCoins> {
        // Aims at the counter's parent when it has one, so that the flight ends on the whole pill
        // rather than on its digits; a counter without a parent is its own target.
        Object& pill = counter->object().parent() ? *counter->object().parent() : counter->object();
        const Ref<Rect> target(Rect::Of(pill));
        auto& notes = Shared::AddIconFlight(hud, name, target, Icon(icon));
        auto& flights = notes.object().Add<Shared::FlyingCoins>();
        flights.particleImageDollaAttaction = notes;
        return flights;
    };
    controller.goldEffect = flight("GoldFlight", gold, "coin");
    controller.cupEffect = flight("CupFlight", cups, "trophy");
}

}  // namespace Ormund

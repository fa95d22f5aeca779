/*
 * Builds the HUD's weapon and inventory buttons and the icons that fly to the counters, and leaves
 * references to them in the UI manager. The inventory itself is only described here, as a
 * template, while both buttons are made at once. AddInventory writes into ui.inGamePanel, and
 * AddFlights reads counters from both that panel and ui.infoPanel, so those panels must exist
 * before either call.
 */
#include "hub/content/parts.h"
#include "modes/lunvik/interface/content/interface.h"
#include "modes/lunvik/interface/hud/info_panel.h"
#include "modes/lunvik/interface/hud/ui_main_manager.h"
#include "modes/lunvik/interface/inventory/inventory_panel.h"
#include "modes/shared/hud/controls.h"
#include "modes/shared/hud/particle_image_controller.h"
#include "modes/shared/inventory/inventory_template.h"

namespace Lunvik {

using namespace Art;

void AddInventory(UIMainManager& ui, Object& hud, const Place& useWeapon, const Place& inventory, int panelOrder) {
    ui.inventoryPanelTemplate =
        Shared::InventoryTemplate<InventoryPanel, SlotWeapon, Shared::SlotVehicle, Shared::SlotPet>(
            {.sortingOrder = panelOrder, .color = Color::Hex(0x6fd3ff)});

    const auto use = Shared::AddAction(hud, "UseWeapon", useWeapon, "sword", Hue::Red, Key::F);
    auto& button = use.button->object().Add<ButtonWeapon>();
    button.btnUseWeapon = use.button;
    button.icon = use.icon;
    button.txtQuantity =
        Theme::AddLabel(use.button->object(), "Count", Place::Bottom({0, -40}, {200, 56}), "", 44, Hue::Yellow);
    ui.inGamePanel->buttonWeapon = button;
    ui.inGamePanel->weaponBtn = use.button->object();

    const auto open = Shared::AddMenuEntry(hud, "Items", inventory, "box", Color::Hex(0x6fd3ff), Key::I);
    // The menu entry has no component of its own: its click goes to the ButtonWeapon that sits on
    // the use button.
    open.button->onClick.Add(&button, &ButtonWeapon::ClickButtonInventory);
    // The parent of the badge's object is kept, so switching it off hides everything under it, not
    // the text alone.
    button.redDotInventory = Theme::AddBadge(open.button->object(), "NEW").object().parent();
    button.redDotInventory->SetActive(false);
}

void AddFlights(UIMainManager& ui, Object& hud) {
    auto& controller = hud.AddChild("ParticleImageController").Add<ParticleImageController>();
    const auto flight = [&](const char* name, const Ref<Text>& counter, Sprite icon) -> Ref<Shared::FlyingCoins> {
        // Icons aim at the counter's parent when it has one, otherwise at the counter's own
        // rectangle.
        Object& pill = counter->object().parent() ? *counter->object().parent() : counter->object();
        auto& notes = Shared::AddIconFlight(hud, name, Ref<Rect>(Rect::Of(pill)), std::move(icon));
        auto& flights = notes.object().Add<Shared::FlyingCoins>();
        flights.particleImageDollaAttaction = notes;
        return flights;
    };
    InGamePanel& panel = *ui.inGamePanel;
    controller.goldEffect = flight("GoldFlight", ui.infoPanel->txtGold, Icon("coin"));
    controller.cupEffect = flight("CupFlight", panel.txtRankCup, Icon("trophy"));
    controller.snowEffect = flight("SnowFlight", panel.txtSnow, Icon("star"));
    // This is the same component as the controller's gold flight, not a second one.
    ui.coins = controller.goldEffect;
}

}  // namespace Lunvik

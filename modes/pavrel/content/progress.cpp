/*
 * Builds the mode's three pop-up windows, for upgrades, worlds and rebirths. Each builder makes
 * the pop-up, adds a shared window layout, binds the clicks, and leaves in the fields of the panel
 * or its rows the labels and objects that change later. AddProgressPanels hands the builders to
 * the pool as functions, so the call itself builds no window.
 */
#include "hub/content/parts.h"
#include "modes/pavrel/content/content.h"
#include "modes/pavrel/hud/ui_manager.h"
#include "modes/pavrel/pool.h"
#include "modes/pavrel/progress/rebirth_panel.h"
#include "modes/pavrel/progress/upgrade_shop.h"
#include "modes/pavrel/world/word_panel.h"
#include "modes/shared/rebirth/rebirth_window.h"
#include "modes/shared/upgrade/upgrade_window.h"

namespace Pavrel {
namespace {

using namespace Art;

ShopUpgradePanel& MakeUpgradeShop(Object& root) {
    auto& panel = MakePopUp<ShopUpgradePanel>(root, UiOrder::Window);
    const auto window = Shared::AddUpgradeWindow(panel, "Upgrades", 3);
    window.close->onClick.Add(&panel, &ShopUpgradePanel::Close);

    // Captures by reference, which is enough because it runs only before this function returns.
    // The order of the calls below is the order of the panel's list and matches the digit keys 1
    // to 3.
    const auto add = [&](UpgradeType type, const Shared::UpgradeRowLook& look) {
        auto& item = AddRect(*window.body, "Row").Add<ItemUpgradeStat>();
        item.upgradeType = type;
        DressUpgradeRow(item, look);
        panel.itemUpgradeStats.emplace_back(item);
    };
    add(UpgradeType::Speed, {"Speed", "speed", Hue::Blue, Key::Digit1});
    add(UpgradeType::Health, {"Health", "heart", Hue::Red, Key::Digit2});
    add(UpgradeType::MonneyBonus, {"Cash", "income", Hue::Teal, Key::Digit3});
    return panel;
}

RebirthPanel& MakeRebirthPanel(Object& root) {
    auto& panel = MakePopUp<RebirthPanel>(root, UiOrder::Window);
    const auto window = Shared::AddRebirthWindow(root, "", "You keep your levels and items");
    panel.txtRebirthLevel = window.current.title;
    panel.txtCurrentBonus = window.current.bonus;
    panel.txtNextBonus = window.next.bonus;
    panel.txtMoneyNeed = window.savings.label;
    panel.savings = window.savings.fill;
    window.cash->onClick.Add(&panel, &RebirthPanel::OnRebirth);
    // A rebirth here is paid in cash alone, by the one button in the middle.
    window.video->object().SetActive(false);
    // Only x changes: the cash button moves to the middle and keeps the height that the window
    // gave it.
    Rect& cash = Rect::Of(window.cash->object());
    cash.SetPosition({0, cash.position().y});
    window.close->onClick.Add(&panel, &RebirthPanel::OnClose);
    return panel;
}

/// A row for each world: its name, what opens it, and the way there.
WordPanel& MakeWorldPanel(Object& root) {
    // One colour for each world. A fourth WordType would make Colors.at below throw until a colour
    // is added here.
    constexpr std::array Colors{Hue::Green, Hue::Blue, Hue::Pink};
    auto& panel = MakePopUp<WordPanel>(root, UiOrder::Window);
    const auto window = Shared::AddUpgradeWindow(panel, "Worlds", 3);
    window.close->onClick.Add(&panel, &WordPanel::Close);
    for (const WordType world : EnumValues<WordType>()) {
        const int index = static_cast<int>(world);
        auto& item = AddRect(*window.body, EnumName(world)).Add<WorldItem>();
        // The click handlers are bound to the item and take no world, so this field tells the row
        // which one it stands for.
        item.wordType = world;
        Object& row = item.object();
        Rect::Of(row).SetPlace(Place::Sized({1212, 176}));
        Theme::AddSurface(row, "Plate", Place::Fill(), Surface::Rounded, Hue::Slate);
        Theme::AddSurface(row, "Disc", Place::Left({16, 0}, {144, 144}), Surface::Knob, Colors.at(index));
        // The worlds count from 0 and the labels from 1: World2 has index 1, a blue disc and the
        // number 2.
        Theme::AddLabel(row, "Number", Place::Left({16, 0}, {144, 144}), std::to_string(index + 1), 80);
        item.worldName =
            Theme::AddLabel(row, "Name", Place::Left({180, 34}, {520, 70}), "", 56, Hue::Yellow, Align::Left);
        item.rebirthCount =
            Theme::AddLabel(row, "Rebirths", Place::Left({180, -40}, {560, 60}), "", 40, Colors::White, Align::Left);
        // This plate and the two buttons below share the right end of the row and overlap, so the
        // item keeps the object of each to switch it on or off.
        item.btnYouHere =
            Theme::AddSurface(row, "YouAreHere", Place::Right({24, 0}, {360, 96}), Surface::Pill, Hue::Ink).object();
        Theme::AddLabel(*item.btnYouHere, "Label", Place::Fill({12, 4}), "YOU ARE HERE", 44, Hue::Green);

        const auto teleport =
            Theme::AddButton(row, "Teleport", Place::Right({24, 0}, {300, 116}), "Go!", Hue::Green, Icon("play"));
        teleport.button->onClick.Add(&item, &WorldItem::OnTeleportWorld);
        item.btnTeleport = teleport.button->object();
        const auto unlock = Theme::AddVideoButton(row, "Unlock", Place::Right({24, 0}, {360, 116}), " ");
        unlock.button->onClick.Add(&item, &WorldItem::OnUnlockWithVid);
        item.btnUnlock = unlock.button->object();
        item.vidCount = unlock.label;
        // The items end up in the order of the enum, which is also the order of the world rows.
        panel.worldItems.emplace_back(item);
    }
    return panel;
}

}  // namespace

void AddProgressPanels(Pool& pool) {
    pool.wordPanel = {"WorldPanel", MakeWorldPanel};
    pool.shopUpgradePanel = {"UpgradePanel", MakeUpgradeShop};
    pool.rebirthPanel = {"RebirthPanel", MakeRebirthPanel};
}

}  // namespace Pavrel

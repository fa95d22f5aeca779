#pragma once

#include <array>
#include <functional>

#include "hub/content/parts.h"
#include "modes/shared/equip_shop/admin.h"
#include "modes/shared/equip_shop/cash_shop.h"

namespace Engine {
class Button;
}

// The recipes of the cash shop and the admin panel. A mode gives them its panel classes and its words.
namespace Shared {

/// What a mode's shop windows say and sound like.
struct EquipShopLook {
    void (*click)();                          // the sound of every button
    std::array<std::string_view, 6> pitches;  // under each card, by equipment slot
    std::string_view adminPitch;              // on the admin pack's page
};

/// The click, then `action`.
void OnTap(const EquipShopLook& look, Engine::Button& button, Engine::Callback<> action);

/// A window on the panel with a title and a close button that Escape also presses. Returns its body.
Engine::Object& AddShopWindow(const EquipShopLook& look, BaseUI& panel, std::string_view title, Engine::Vec2 size,
                              Engine::Color color, std::string_view icon, Engine::Callback<> close);

/// Fills a cash shop: one card for each equipment slot, and the admin pack. `addWare` puts the mode's card
/// component on the card of a slot and lists it; the recipe dresses it.
void DressCashShop(const EquipShopLook& look, CashShopBase& panel, Engine::Callback<> close,
                   const std::function<CashShopWare&(Engine::Object& card, int slot)>& addWare);

/// Fills an admin panel: the unlock page, and a row for each of the five powers. `addSwitch` puts the mode's switch
/// on the row of a power and lists it; the recipe dresses it.
void DressAdminPanel(const EquipShopLook& look, AdminPanelBase& panel, Engine::Callback<> buy,
                     const std::function<PowerSwitch&(Engine::Object& row, int power)>& addSwitch);

/// Puts an item of the mode's own class on a card or row, of the kind that the place's number names, and lists it.
template <class Item, class List>
Item& AddListedItem(Engine::Object& place, int kind, List& list) {
    auto& item = place.Add<Item>();
    item.type = static_cast<decltype(Item::type)>(kind);
    list.push_back(item);
    return item;
}

/// The cash shop of a mode, with a card of the panel's own class on each slot; `close` is the panel's own.
template <class Panel, class Item>
    requires std::derived_from<Panel, CashShopOf<Item>>
Engine::Template<Panel> CashShopTemplateOf(EquipShopLook look, int order, void (Panel::*close)()) {
    return {"CashShop", [look, order, close](Engine::Object& root) -> Panel& {
                auto& panel = Common::MakePopUp<Panel>(root, order);
                DressCashShop(look, panel, {&panel, close}, [&panel](Engine::Object& card, int slot) -> CashShopWare& {
                    return AddListedItem<Item>(card, slot, panel.allItems);
                });
                return panel;
            }};
}

/// The admin panel of a mode, with a switch of the panel's own class on the row of each power; `buy` is the panel's
/// own.
template <class Panel, class Item>
    requires std::derived_from<Panel, AdminPanelOf<Item>>
Engine::Template<Panel> AdminPanelTemplateOf(EquipShopLook look, int order, void (Panel::*buy)()) {
    return {"AdminPanel", [look, order, buy](Engine::Object& root) -> Panel& {
                auto& panel = Common::MakePopUp<Panel>(root, order);
                DressAdminPanel(look, panel, {&panel, buy}, [&panel](Engine::Object& row, int power) -> PowerSwitch& {
                    return AddListedItem<Item>(row, power, panel.allItemAdmins);
                });
                return panel;
            }};
}

}  // namespace Shared

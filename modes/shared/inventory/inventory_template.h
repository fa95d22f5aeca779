#pragma once

#include "hub/content/parts.h"
#include "modes/shared/inventory/inventory_panel.h"
#include "modes/shared/inventory/outfit_panel.h"

namespace Shared {

struct InventoryLook {
    int sortingOrder = 0;
    Color color = Art::Hue::Purple;  // the window and its open tab
};

/// A card of the lists, and a cell of the grids that hold them: two rows stand whole in a window short enough for a
/// refusal to stand clear of its title (`AboveTheWindows`).
inline constexpr Vec2 CardSize{250, 274};
inline constexpr float CardWindowHeight = 880;
inline constexpr Vec2 OutfitWindow{1640, CardWindowHeight};  // a house mode's outfits

/// The window with its three tabs and their lists, on a panel that the caller has made.
void DressInventory(InventoryPanel& panel, const InventoryLook& look);

/// The cards of the lists, each with its slot of class `Slot`.
void DressSlotWeapon(SlotWeapon& slot);
void DressSlotVehicle(SlotVehicle& slot);
void DressSlotPet(SlotPet& slot);

/// An outfit's card: its picture, the cups it grants, and the lock and count of `LockedSlot`.
void DressSlotOutfit(LockedSlot& slot, Ref<Image>& picture, Ref<Text>& cups);

/// The panel, hidden, and the templates of its slots.
template <std::derived_from<InventoryPanel> Panel, std::derived_from<SlotWeapon> Weapon,
          std::derived_from<SlotVehicle> Vehicle, std::derived_from<SlotPet> Pet>
Template<Panel> InventoryTemplate(InventoryLook look) {
    return {"InventoryPanel", [look](Object& root) -> Panel& {
                auto& panel = Common::MakePopUp<Panel>(root, look.sortingOrder);
                DressInventory(panel, look);
                panel.weaponSlotTemplate = {"SlotWeapon", [](Object& card) -> SlotWeapon& {
                                                auto& slot = card.Add<Weapon>();
                                                DressSlotWeapon(slot);
                                                return slot;
                                            }};
                panel.vehicleSlotTemplate = {"SlotVehicle", [](Object& card) -> SlotVehicle& {
                                                 auto& slot = card.Add<Vehicle>();
                                                 DressSlotVehicle(slot);
                                                 return slot;
                                             }};
                panel.petSlotTemplate = {"SlotPet", [](Object& card) -> SlotPet& {
                                             auto& slot = card.Add<Pet>();
                                             DressSlotPet(slot);
                                             return slot;
                                         }};
                return panel;
            }};
}

/// A house mode's outfit window and the template of its cards, on a panel that the caller has made.
void DressOutfitPanel(OutfitPanel& panel);

}  // namespace Shared

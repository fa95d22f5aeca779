/*
 * Turns the house modes' typed tables and profiles into the plain rows and numbers that the
 * inventory panel works with, and casts those numbers back to vehicle and pet types when the panel
 * asks about one. Rows are built anew at each call, while the portraits in them are kept for the
 * run. The tables, the profile and the HUD button come from the mode through three virtual
 * getters, of which only the button may be null.
 */
#include "modes/shared/inventory/house_inventory.h"

#include "art/items/item.h"
#include "art/ui/sprites.h"
#include "engine/base/per_run.h"
#include "engine/render/portrait.h"
#include "modes/shared/houses/items.h"
#include "modes/shared/houses/side_profiles.h"
#include "modes/shared/houses/tables.h"
#include "modes/shared/trap/trap.h"

namespace Ormund {
using namespace Common;

namespace {

// Serves the weapon, vehicle and pet tables alike, since they name these columns the same. The
// bonuses are not common to all three, so the callers that have them add them afterwards.
template <class Row, class Type>
Shared::InventoryItem Item(const Row& row, Type type, Sprite icon) {
    return {.type = static_cast<int>(type),
            .name = std::string(EnumName(type)),
            .rarity = static_cast<int>(row.RarityType),
            .byVideo = row.UnlockType == UnlockType::Video,
            .price = row.Price,
            .icon = std::move(icon)};
}

// The cast accepts any number, so the caller must pair a type with the list of its own kind.
template <class Kind>
bool Holds(const std::vector<Kind>& list, int type) {
    return std::ranges::find(list, static_cast<Kind>(type)) != list.end();
}

/// Painted once a run, when first shown.
struct Pictures {
    // One map to each kind, because numbers of different enums can coincide and would then share a
    // picture.
    std::map<int, Sprite> pets, vehicles, traps;
};

// `prize` puts the model on the stage, and is used only when the type has no picture yet. The
// number is the whole key, so a type has to mean the same prize at each call.
Sprite Picture(std::map<int, Sprite>& pictures, int type, std::function<void(Object&)> prize) {
    if (!pictures.contains(type))
        pictures[type] = Portrait(std::move(prize), {.width = 224, .height = 224, .yaw = 30, .outline = 4});
    return pictures[type];
}

}  // namespace

// Tries an item icon of the weapon's own name first, then a portrait if it is a trap, and falls
// back on the "box" icon. Looking the name up in the list beforehand means that `ItemIcon` is
// asked only for names that are there.
Sprite WeaponSprite(WeaponType type) {
    const std::string name(EnumName(type));
    if (std::ranges::find(Art::ItemNames(), name) != Art::ItemNames().end()) return Art::ItemIcon(name);
    if (!Shared::IsTrap(type)) return Art::Icon("box");
    // A trap as its stand shows it, so that the three kinds are told apart.
    return Picture(PerRun<Pictures>().traps, static_cast<int>(type), [type](Object& stage) { TrapPrize(stage, type); });
}

Sprite VehicleSprite(VehicleType type) {
    return Picture(PerRun<Pictures>().vehicles, static_cast<int>(type),
                   [type](Object& stage) { VehiclePrize(stage, type); });
}

Sprite PetSprite(PetType type) {
    return Picture(PerRun<Pictures>().pets, static_cast<int>(type), [type](Object& stage) { PetPrize(stage, type); });
}

// What the house modes hold.

std::vector<Shared::InventoryItem> HouseInventoryPanel::WeaponRows() const {
    std::vector<Shared::InventoryItem> rows;
    for (const RawWeapon& row : HouseTables().rawWeaponData.rawWeapons)
        rows.push_back(Item(row, row.WeaponType, WeaponSprite(row.WeaponType)));
    return rows;
}

std::vector<Shared::InventoryItem> HouseInventoryPanel::VehicleRows() const {
    std::vector<Shared::InventoryItem> rows;
    for (const RawVehicle& row : HouseTables().rawVehicleData.rawVehicles) {
        auto item = Item(row, row.VehicleType, VehicleSprite(row.VehicleType));
        item.profitBonus = row.ProfitBonus;
        item.speedBonus = row.SpeedBonus;
        rows.push_back(std::move(item));
    }
    return rows;
}

std::vector<Shared::InventoryItem> HouseInventoryPanel::PetRows() const {
    std::vector<Shared::InventoryItem> rows;
    for (const RawPet& row : HouseTables().rawPetData.rawPets) {
        auto item = Item(row, row.PetType, PetSprite(row.PetType));
        item.profitBonus = row.ProfitBonus;
        rows.push_back(std::move(item));
    }
    return rows;
}

// A type that is not a trap counts as 0, so it can be asked about without a check beforehand.
int HouseInventoryPanel::TrapCount(WeaponType type) const {
    const Shared::InventoryProfiles& inventory = HouseInventory();
    return type == WeaponType::BearTrap    ? inventory.bearTrap
           : type == WeaponType::SpikeTrap ? inventory.spikeTrap
           : type == WeaponType::GunTurret ? inventory.gunTurret
                                           : 0;
}

bool HouseInventoryPanel::IsVehicleUnlocked(int type) const {
    return Holds(HouseInventory().vehicleUnlocked, type);
}

int HouseInventoryPanel::EquippedVehicle() const {
    return static_cast<int>(HouseInventory().vehicleEquip);
}

// Gives the profile's own entry and not a copy: the panel counts a watched video by writing
// through this reference.
int& HouseInventoryPanel::VehicleVideos(int type) {
    return HouseInventory().vehicleInfoRewards[static_cast<VehicleType>(type)];
}

bool HouseInventoryPanel::IsPetUnlocked(int type) const {
    return Holds(HouseInventory().petUnlocked, type);
}

// The panel uses the length of this list as well as its members: it limits how many pets may
// follow and tells where the owned ones are placed.
std::vector<int> HouseInventoryPanel::EquippedPets() const {
    std::vector<int> pets;
    for (const PetType pet : HouseInventory().petEquip) pets.push_back(static_cast<int>(pet));
    return pets;
}

int& HouseInventoryPanel::PetVideos(int type) {
    return HouseInventory().petInfoRewards[static_cast<PetType>(type)];
}

void HouseInventoryPanel::ShowOnWeaponButton(WeaponType type, Sprite icon, bool hasQuantity) {
    // On a HUD without this button the choice still stands in the panel; only its display here is
    // skipped.
    if (const auto button = UseButton()) button->SetUpButton(type, std::move(icon), hasQuantity);
}

void HouseInventoryPanel::ResetWeaponButton() {
    if (const auto button = UseButton()) button->ResetButton();
}

void HouseInventoryPanel::CheckDotRedInventory() {
    if (const auto button = UseButton()) button->CheckDotRedInventory(*this);
}

}  // namespace Ormund

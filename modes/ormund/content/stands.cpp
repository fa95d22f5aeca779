/*
 * Supplies the places where pickups appear and the stands that offer traps, boosters, pets, rides
 * and skins. Some stands are only described here: the pool receives functions that turn a type
 * into a template, to be called when one is wanted. The others are instantiated at once at fixed
 * layout spots and recorded in one MapStands component, which the game controller then refers to.
 * That second step also reads the house list, so the houses have to be built before it.
 */
#include "art/level/level.h"
#include "art/ui/sprites.h"
#include "modes/ormund/content/content.h"
#include "modes/ormund/content/items.h"
#include "modes/ormund/content/layout.h"
#include "modes/ormund/interface/pool/object_pool.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/house/house_manager.h"
#include "modes/ormund/world/items/map_stands.h"
#include "modes/ormund/world/props/kv_pet_controller.h"
#include "modes/shared/pickup/reward_stand.h"

namespace Ormund {

namespace {

using namespace Art::Level;

}  // namespace

// Each layout point becomes a child object, appended in layout order. The scene passes in the same
// PosSpawnManager that the trap and booster managers take their points from, so both draw on this
// one list.
void AddPickupPoints(Object& map, PosSpawnManager& points) {
    Object& holder = map.AddChild("PickupPoints");
    for (const Vec3& point : Layout::PickupPoints) points.spawnPoints.push_back(holder.AddChild("Point", point));
}

// Both functions answer an empty template for a type that has no stand, so a caller has to allow
// for that. The prize callbacks capture the type by value because they outlive the call that made
// them.
void AddStandTemplates(ObjectPool& pool) {
    pool.trapStands = [](WeaponType type) -> Template<RewardStand> {
        if (type != WeaponType::BearTrap && type != WeaponType::SpikeTrap && type != WeaponType::GunTurret) return {};
        const char* label = type == WeaponType::BearTrap    ? "BEAR TRAP"
                            : type == WeaponType::SpikeTrap ? "SPIKE TRAP"
                                                            : "TURRET";
        return StandTemplate({.label = label,
                              .icon = Art::Icon("box"),
                              .color = Color::Hex(0xff9a2e),
                              .placement = fmt::format("watch_ads_trap_{}", EnumName(type)),
                              .refusesEntry = IsPlayerHit,
                              .prize = [type](Object& prize) { TrapPrize(prize, type); }});
    };
    pool.boosterStands = [](BoosterType type) -> Template<RewardStand> {
        if (type == BoosterType::None) return {};
        // Whatever is neither None nor Shield is shown as a magic key, so a further booster type
        // would carry that label and icon although its prize is built from its own type.
        const bool shield = type == BoosterType::Shield;
        return StandTemplate({.label = shield ? "SHIELD" : "MAGIC KEY",
                              .icon = Art::Icon(shield ? "shield" : "lock"),
                              .color = shield ? Color::Hex(0x4fc3f7) : Color::Hex(0xffd23f),
                              .placement = fmt::format("watch_ads_booster_{}", EnumName(type)),
                              .refusesEntry = IsPlayerHit,
                              .prize = [type](Object& prize) { BoosterPrize(prize, type); }});
    };
}

void AddMapStands(Object& map, GameController& root) {
    auto& stands = map.AddChild("Stands").Add<MapStands>();
    root._mapStands = stands;
    // The counter walks the points in step with the types, the second type taking point 1 and so
    // on. The point list must therefore be at least as long as the type list, here and in the two
    // loops below.
    for (int i = 0; const PetType type : Layout::PetStands) {
        const Vec3 at = Layout::PetStandPoints[i++];
        auto& stand = StandTemplate({.label = fmt::format("PET: {}", EnumName(type)),
                                     .icon = Art::Icon("heart"),
                                     .color = Color::Hex(0xff74c4),
                                     .placement = fmt::format("watch_ads_pet_{}", EnumName(type)),
                                     .refusesEntry = IsPlayerHit,
                                     .prize = [type](Object& prize) { PetPrize(prize, type); }})
                          .Instantiate({.position = at, .parent = stands.transform()});
        stand.object().SetName(fmt::format("{}Stand", EnumName(type)));
        stands.pets.push_back({Ref(stand), type});
        // One of its kind roams about the stand, to show what would follow the player.
        auto& pet = StandPetTemplate(type).Instantiate({.position = at + Vec3{3, 0, 0}, .parent = stands.transform()});
        // The pet's owner is the stand and not a player, which ties its roaming to this spot.
        // OnPet comes last, once owner, speeds and radius are set.
        pet.owner = stand.transform();
        pet.speedLow = 2;
        pet.speedFast = 6;
        pet.radiusPetMove = 4;
        pet.OnPet();
    }
    for (int i = 0; const VehicleType type : Layout::VehicleStands) {
        const Vec3 at = Layout::VehicleStandPoints[i++];
        auto& stand = StandTemplate({.label = fmt::format("RIDE: {}", EnumName(type)),
                                     .icon = Art::Icon("run"),
                                     .color = Color::Hex(0x8c7bff),
                                     .placement = fmt::format("watch_ads_vehicle_{}", EnumName(type)),
                                     .refusesEntry = IsPlayerHit,
                                     .prize = [type](Object& prize) { VehiclePrize(prize, type); }})
                          .Instantiate({.position = at, .parent = stands.transform()});
        stand.object().SetName(fmt::format("{}Stand", EnumName(type)));
        stands.vehicles.push_back({Ref(stand), type});
    }
    for (int i = 0; const CharacterType type : Layout::SkinStands) {
        // The cast goes by number from this mode's character enum to the common one, so the two
        // must give the same value to each character on offer, or the stand would show a different
        // skin.
        auto& offer =
            Shared::AddOffer<SkinOnMap>(stands.object(), Common::SharedItem{static_cast<Common::CharacterType>(type)},
                                        Layout::SkinStandPoints[i++]);
        stands.skinOnMaps.push_back(Ref(offer));
    }
    // The placement is spelled out to equal what the booster template above formats for this type,
    // so both kinds of magic key stand share one placement name.
    stands.magicKey = StandTemplate({.label = "MAGIC KEY",
                                     .icon = Art::Icon("lock"),
                                     .color = Color::Hex(0xffd23f),
                                     .placement = "watch_ads_booster_MagicKey",
                                     .refusesEntry = IsPlayerHit,
                                     .prize = [](Object& prize) { BoosterPrize(prize, BoosterType::MagicKey); }})
                          .Instantiate({.position = Layout::MagicKeyStand, .parent = stands.transform()});
    stands.magicKey->object().SetName("MagicKeyStand");
    // Houses without a floor reward are passed over. If none has one, floor2 stays as it was; if
    // several do, the last in the list is kept.
    for (const auto& house : root._houseManager->houseList)
        if (house->unlockFloorReward) stands.floor2 = house->unlockFloorReward->Find<RewardStand>();
}

}  // namespace Ormund

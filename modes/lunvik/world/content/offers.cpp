#include "modes/lunvik/interface/offers.h"

#include "art/characters/character.h"
#include "art/level/level.h"
#include "art/ui/hues.h"
#include "art/ui/sprites.h"
#include "hub/content/kit.h"
#include "modes/lunvik/world/chest/mini_event.h"
#include "modes/lunvik/world/content/content.h"
#include "modes/lunvik/world/display_models.h"
#include "modes/lunvik/world/game_controller.h"
#include "modes/lunvik/world/layout.h"
#include "modes/lunvik/world/map_manager.h"
#include "modes/lunvik/world/pet_stand.h"
#include "modes/lunvik/world/player/player.h"
#include "modes/lunvik/world/pool.h"
#include "modes/lunvik/world/trap_manager.h"
#include "modes/shared/houses/items.h"
#include "modes/shared/offers/map_offer.h"

namespace Lunvik {
namespace {

using namespace Art;
using namespace Layout;

/// What the video stands of one kind of offer share: the names of the pad and of its counter, the video's
/// placement (with the kind's name in it), the icon and the colour.
struct StandFamily {
    const char* padName;
    const char* counterName;
    const char* placement;
    const char* icon;
    std::uint32_t color;
};

/// A pad that a kind is won on by videos, and the counter of those videos, which the offer's manager lists.
template <class Counter, class Kind>
Counter& AddVideoStand(Object& root, Kind type, Vec3 at, const StandFamily& family, void (*prize)(Object&, Kind)) {
    auto& stand = Ormund::StandTemplate({.label = EnumName(type),
                                         .icon = Icon(family.icon),
                                         .color = Color::Hex(family.color),
                                         .placement = fmt::format(fmt::runtime(family.placement), EnumName(type)),
                                         .prize = [type, prize](Object& parent) { prize(parent, type); }})
                      .Instantiate({.position = at, .parent = root});
    stand.object().SetName(fmt::format("{}{}", family.padName, EnumName(type)));
    auto& counter = root.AddChild(family.counterName).Add<Counter>();
    counter.type = type;
    counter.stand = stand;
    return counter;
}

/// A chest of that kind, shut, with its ring for the video chests.
TreasureChestReward& AddChest(Object& parent, ChestType type) {
    constexpr Level::Options Loose{.isStatic = false, .solid = false};
    const Color wood = Color::Hex(0x7a4a2a);
    const Color trim = Color::Hex(type == ChestType::Golden   ? 0xffc93c
                                  : type == ChestType::Silver ? 0xcfe3ff
                                                              : 0x9b6a3f);
    Object& root = parent.AddChild(fmt::format("{}Chest", EnumName(type)));
    auto& chest = root.Add<TreasureChestReward>();
    chest.chestType = type;
    root.Add<BoxCollider>(Vec3{3, 2, 3}, Vec3{0, 1, 0}).SetTrigger();
    Level::Block(root, "Box", {0, 0.5f, 0}, {1.8f, 1, 1.2f}, {.color = wood, .pattern = Pattern::Planks}, Loose);
    Level::Block(root, "Band", {0, 0.52f, 0}, {1.9f, 0.2f, 1.25f}, {.color = trim, .gloss = 0.7f}, Loose);
    chest.lid = root.AddChild("Lid", {0, 1, -0.6f});
    Level::Block(*chest.lid, "Top", {0, 0.22f, 0.6f}, {1.85f, 0.45f, 1.25f}, {.color = trim, .gloss = 0.7f}, Loose);
    Level::Label(root, "Name", {0, 2.4f, 0}, fmt::format("{} CHEST", EnumName(type)), 0.5f, trim.Lighter(0.3f));
    auto& ring = Level::ProgressRing(root, {0, 0.05f, 0}, 3.4f, Hue::Yellow);
    Level::Label(ring.object(), "Video", {0, 0, -2.2f}, "WATCH TO OPEN", 0.36f, Hue::Purple);
    chest.progressReward = AddProgressRing<ProgressReward>(ring);
    chest.isPlayer = [](Collider& other) { return other.HasTag(Tags::Player); };
    // A player knocked out of the ring does not lose the fill.
    chest.keepsFilling = [] {
        const auto controller = GameControllerZibbit::Instance();
        if (!controller || !controller->_pThirdPersonController) return false;
        const auto& action = controller->PlayerAction();
        return action.IsHit || action.IsStunned;
    };
    return chest;
}

}  // namespace

/// Pads by the right-hand wall with skins of the hub on them, and one with a slap, each for videos.
void AddOffers(Object& map, ObjectPool& pool, GameControllerZibbit& controller) {
    Object& root = map.AddChild("Offers");
    root.Add<LvRewardHandle>();
    pool.skinOffers = Shared::SkinOfferTemplate<OutfitOnMap>;
    auto& skins = root.Add<SkinOfferManager>();
    skins.pool = &pool.skinOffers;
    // In a row north of the way to the street of road houses, clear of it.
    for (const float x : {26.0f, 33.0f, 40.0f})
        skins.spawnPoints.push_back(root.AddChild("SkinPoint", {x, FloorY, 18}));
    Shared::AddOffer<SlapRewardOnMap>(root, {SlapType::InfinitySlap}, {-22, FloorY, 9});

    auto& pets = root.AddChild("PetManager").Add<PetManager>();
    controller._petManager = pets;
    constexpr StandFamily PetFamily{"Pet", "PetStand", "watch_ads_pet_{}", "heart", 0xff74c4};
    for (int index = 0; const PetType type : {PetType::Bunny, PetType::FlamingCorgy, PetType::Boneca}) {
        pets.petOnMaps.emplace_back(
            AddVideoStand<PetStand>(root, type, PetStands[index++], PetFamily, &Ormund::PetPrize));
    }

    // The rides that videos unlock; the two below are held from the start.
    auto& rides = root.AddChild("VehicleManager").Add<VehicleManager>();
    controller._vehicleManager = rides;
    using enum VehicleType;
    constexpr StandFamily RideFamily{"Ride", "VehicleVideoStand", "watch_ads_vehicle_{}", "run", 0x8c7bff};
    for (int index = 0; const VehicleType type : {FlyingCarpet, CandyCar, MagicBroom, BlackDragon}) {
        rides.vehicleOnMaps.emplace_back(
            AddVideoStand<VehicleVideoStand>(root, type, RideStands[index++], RideFamily, &Ormund::VehiclePrize));
    }

    // The rides held from the start: their pads need no video.
    for (const auto& [type, at] : {std::pair{VehicleType::Tiger, Vec3{-36, FloorY, 2}},
                                   std::pair{VehicleType::ThunderDragon, Vec3{7, FloorY, 25}}}) {
        auto& garage = Ormund::StandTemplate({.label = fmt::format("RIDE: {}", EnumName(type)),
                                              .icon = Icon("run"),
                                              .color = Color::Hex(0x8c7bff),
                                              .needsVideo = false,
                                              .prize = [type](Object& prize) { Ormund::VehiclePrize(prize, type); }})
                           .Instantiate({.position = at, .parent = root});
        auto& ride = root.AddChild("VehicleStand").Add<VehicleStand>();
        ride.type = type;
        ride.stand = garage;
    }

    // One of the mode's own outfits, for its videos.
    constexpr CharacterType Outfit = CharacterType::MuscleBoy;
    auto& dress =
        Ormund::StandTemplate(
            {.label = EnumName(Outfit),
             .icon = Icon("skin"),
             .color = Color::Hex(0xff9ad5),
             .placement = SkinOnMap::Placement(Outfit),
             .prize = [](Object& prize) { AddCharacter(prize, EnumName(Outfit)).transform().SetLocalScale(0.6f); }})
            .Instantiate({.position = {29, FloorY, 15}, .parent = root});
    auto& outfit = root.AddChild("SkinStand").Add<SkinOnMap>();
    outfit.characterType = Outfit;
    outfit.stand = dress;
    root.AddChild("SkinManager").Add<SkinManager>().skinOnMaps = {outfit};

    for (const auto& [type, at] : {std::pair{BoosterType::Shield, Vec3{-15.5f, FloorY, 45}},
                                   std::pair{BoosterType::MagicKey, Vec3{15.5f, FloorY, 45}}}) {
        const bool shield = type == BoosterType::Shield;
        auto& pickup = Ormund::StandTemplate({.label = shield ? "SHIELD" : "MAGIC KEY",
                                              .icon = Icon(shield ? "shield" : "lock"),
                                              .color = shield ? Color::Hex(0x4fc3f7) : Color::Hex(0xffd23f),
                                              .placement = fmt::format("watch_ads_booster_{}", EnumName(type))})
                           .Instantiate({.position = at, .parent = root});
        auto& booster = root.AddChild("BoosterStand").Add<BoosterStand>();
        booster.type = type;
        booster.stand = pickup;
    }
    Level::Sign(map, {44, FloorY, 22}, 180, "New looks for videos", Hue::Purple, {4, 1.8f});
}

/// The trap manager, and a stand of each trap kind on the player's side of the homes.
void AddTraps(Object& map, GameControllerZibbit& controller) {
    auto& traps = controller.object().AddChild("TrapManager").Add<TrapManager>();
    controller.trapManager = traps;
    Object& root = map.AddChild("TrapStands");
    for (int index = 0; const WeaponType type : traps.traps) {
        const char* label = type == WeaponType::BearTrap    ? "BEAR TRAP"
                            : type == WeaponType::SpikeTrap ? "SPIKE TRAP"
                                                            : "TURRET";
        auto& stand = Ormund::StandTemplate({.label = label,
                                             .icon = Icon("box"),
                                             .color = Color::Hex(0xff9a2e),
                                             .placement = fmt::format("watch_ads_trap_{}", EnumName(type))})
                          .Instantiate({.position = TrapStands[index++], .parent = root});
        stand.object().SetName(fmt::format("{}Stand", EnumName(type)));
        auto& reward = root.AddChild(fmt::format("{}Reward", EnumName(type))).Add<TrapReward>();
        reward.weaponType = type;
        reward.stand = stand;
        ++traps.trapCount;
    }
}

/// The three chests, one shown at a time at one of their places between the zone and the homes.
void AddChests(Object& map, GameControllerZibbit& controller) {
    auto& manager = map.AddChild("Chests").Add<MiniEventManager>();
    controller._mapManager->miniEventManager = manager;
    manager.treasureChests = {AddChest(manager.object(), ChestType::Golden),
                              AddChest(manager.object(), ChestType::Silver),
                              AddChest(manager.object(), ChestType::Wooden)};
    for (const Vec3& place : ChestPlaces)
        manager.posTreasureChests.push_back(manager.object().AddChild("Place", place));
    for (const auto& chest : manager.treasureChests) chest->object().SetActive(false);
}

}  // namespace Lunvik

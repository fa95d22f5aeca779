/*
 * Builds the models of traps, pets and rides, and the templates that turn them into working
 * objects. A template holds a function that fills an empty root with components, child points and
 * a model, and returns the main component. The stands' prizes reuse the same model functions at
 * another scale, so a change to a model shows both in play and on the stands. The player's tag
 * ties rides to stands: a stand admits whatever carries it.
 */
#include "modes/shared/houses/items.h"

#include "art/level/level.h"
#include "art/ui/sprites.h"
#include "art/zibbits/zibbit.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "modes/shared/pet/pet_controller.h"
#include "modes/shared/pickup/reward_stand.h"
#include "modes/shared/trap/trap.h"
#include "modes/shared/vehicle/vehicle_controller.h"
#include "modes/shared/walker/walker_action.h"

namespace Ormund {
using namespace Common;

namespace {

using namespace Art::Level;

// The parts hang under roots that move, turn or get scaled, so they are not static. They are not
// solid either: a ride's body is its CharacterController and a stand's is its trigger box, and
// solid parts would get in their way.
constexpr Options Shown{.isStatic = false, .solid = false};
const Material Steel{.color = Color::Hex(0x9aa3b5), .gloss = 0.6f};
const Material Dark{.color = Color::Hex(0x3b3f4a)};

}  // namespace

void BearTrapLook(Object& look) {
    Drum(look, "Jaw", {0, 0.15f, 0}, 1.4f, 0.15f, Steel, Shown);
    Drum(look, "Plate", {0, 0.2f, 0}, 0.6f, 0.2f, {.color = Color::Hex(0xd9a441)}, Shown);
    for (const float x : {-0.55f, 0.0f, 0.55f})
        Block(look, "Tooth", {x, 0.45f, 0.62f}, {0.12f, 0.3f, 0.12f}, Steel, Shown);
}

void SpikeTrapLook(Object& look) {
    Block(look, "Base", {0, 0.1f, 0}, {1.6f, 0.1f, 1.6f}, Dark, Shown);
    // Nine spikes in a grid of three by three. Heights are given by a part's top, so a spike with
    // its top at 0.55 and a height of 0.45 starts at 0.1, right on the base.
    for (const float x : {-0.5f, 0.0f, 0.5f})
        for (const float z : {-0.5f, 0.0f, 0.5f})
            Block(look, "Spike", {x, 0.55f, z}, {0.14f, 0.45f, 0.14f}, Steel, Shown);
}

void TurretLook(Object& look) {
    Drum(look, "Base", {0, 0.6f, 0}, 1.2f, 0.6f, Dark, Shown);
    Block(look, "Head", {0, 1.3f, 0}, {0.9f, 0.7f, 0.9f}, Steel, Shown);
    Block(look, "Barrel", {0, 1.1f, 0.8f}, {0.25f, 0.25f, 1}, Dark, Shown);
}

Object& PetModel(Object& parent, PetType type) {
    const auto& names = Art::ZibbitNames();
    Object& holder = parent.AddChild("Model");
    holder.SetLocalScale(0.45f);
    // Pets borrow zibbit models, three names apart. The remainder keeps the index in range: a type
    // of value 7 with 20 names gives 21 % 20 = 1. Two pets can therefore share a model, a change
    // in the list of names can change a pet's look, and the list must not be empty.
    Art::AddZibbit(holder, {names[static_cast<std::size_t>(type) * 3 % names.size()]});
    return holder;
}

Object& VehicleModel(Object& parent, VehicleType type) {
    Object& model = parent.AddChild("Model");
    // The last colour is for ThunderDragon and also for any type that is not named here.
    const Color paint = Color::Hex(type == VehicleType::FlyingCarpet  ? 0xc04bd8
                                   : type == VehicleType::CandyCar    ? 0xff7ab8
                                   : type == VehicleType::MagicBroom  ? 0xb8864b
                                   : type == VehicleType::BlackDragon ? 0x2c2c3a
                                   : type == VehicleType::Tiger       ? 0xff9a2e
                                                                      : 0x4f7dff);
    switch (type) {
        case VehicleType::FlyingCarpet:
            Block(model, "Carpet", {0, 0.5f, 0}, {1.8f, 0.1f, 2.8f},
                  {.color = paint, .pattern = Pattern::Stripes, .patternSize = 0.6f, .patternStrength = 0.4f}, Shown);
            break;
        case VehicleType::CandyCar:
            Block(model, "Body", {0, 1.1f, 0}, {1.9f, 0.8f, 3.2f}, {.color = paint, .gloss = 0.7f}, Shown);
            // Each wheel gets a child of its own, because the quarter turn that lays the drum on
            // its side belongs to the child and not to the drum.
            for (const float x : {-1.0f, 1.0f})
                for (const float z : {-1.1f, 1.1f})
                    Drum(model.AddChild("Wheel", {x, 0.45f, z}, Euler(0, 0, 90)), "Tyre", {0, 0.15f, 0}, 0.9f, 0.3f,
                         Dark, Shown);
            break;
        case VehicleType::MagicBroom:
            Block(model, "Stick", {0, 0.9f, 0}, {0.15f, 0.15f, 3}, {.color = paint}, Shown);
            Block(model, "Bristles", {0, 1, -1.6f}, {0.7f, 0.6f, 0.7f}, {.color = Color::Hex(0xf2d06b)}, Shown);
            break;
        // None lands here too and would get a winged beast, so callers sort it out first, as
        // VehicleTemplate does.
        default: {
            // The big riding beasts: a body, a head, legs and, for the dragons, wings.
            const Material hide{.color = paint, .pattern = Pattern::Dots, .patternStrength = 0.2f};
            Block(model, "Body", {0, 1.6f, 0}, {1.6f, 1, 3}, hide, Shown);
            Block(model, "Head", {0, 2.3f, 1.9f}, {1, 0.9f, 1.1f}, hide, Shown);
            for (const float x : {-0.6f, 0.6f})
                for (const float z : {-1.0f, 1.0f}) Block(model, "Leg", {x, 0.6f, z}, {0.4f, 0.6f, 0.4f}, hide, Shown);
            if (type != VehicleType::Tiger)
                for (const float x : {-1.6f, 1.6f})
                    Block(model, "Wing", {x, 1.9f, -0.2f}, {1.6f, 0.1f, 1.6f}, {.color = paint.Lighter(0.3f)}, Shown);
            break;
        }
    }
    return model;
}

// The look is captured by copy, since the template runs its function after this call has returned
// and the caller's look may be gone by then.
Template<RewardStand> StandTemplate(const StandLook& look) {
    return {
        "Stand", [look](Object& root) -> RewardStand& {
            // A prize turns between the pad and the icon, which hangs higher to make room for it.
            const auto pad = Pad(
                root, "Pad", {},
                {.color = look.color, .label = look.label, .icon = look.icon, .labelHeight = look.prize ? 4.4f : 3.6f});
            auto& stand = root.Add<RewardStand>();
            root.Add<BoxCollider>(Vec3{3.2f, 2, 3.2f}, Vec3{0, 1, 0}).SetTrigger();
            stand.progressReward = AddProgressRing<Lunvik::ProgressReward>(*pad.ring);
            stand.label = pad.label;
            stand.placement = look.placement;
            stand.needsVideo = look.needsVideo;
            // A ride's root carries the same tag, so the stand also works for a player who drives
            // onto it.
            stand.isPlayer = [](Collider& other) { return other.HasTag(PlayerTag); };
            stand.refusesEntry = look.refusesEntry;
            if (look.prize) {
                Object& prize = root.AddChild("Prize", {0, 0.6f, 0});
                look.prize(prize);
                Hover(prize);
            }
            return stand;
        }};
}

Template<PetController> PetTemplate(PetType type) {
    // No pet gives an empty template, which the caller has to expect; VehicleTemplate answers None
    // in the same way.
    if (type == PetType::None) return {};
    return {EnumName(type), [type](Object& root) -> PetController& { return BuildPet<PetController>(root, type); }};
}

Template<VehicleController> VehicleTemplate(VehicleType type) {
    if (type == VehicleType::None) return {};
    return {EnumName(type), [type](Object& root) -> VehicleController& {
                root.SetTag(PlayerTag).SetLayer(Art::Layers::Player);
                auto& ride = root.Add<VehicleController>();
                ride.vehicleType = static_cast<int>(type);
                ride.controller = root.Add<CharacterController>(0.9f, 2.2f);
                ride.UseFlags(root.Add<Shared::WalkerAction>());
                VehicleModel(root, type);
                // Rests on the order of VehicleType: BlackDragon, Tiger and ThunderDragon come
                // last. A ride of another sort added after them would get a beast's seat and
                // camera point.
                const bool beast = type >= VehicleType::BlackDragon;
                // The seat heights go with the shapes in VehicleModel: the carpet's top is at 0.5
                // and its seat at 0.6, the car's body ends at 1.1 and its seat is at 1.3. A model
                // that changes height needs its seat moved too.
                ride._playerPos = root.AddChild("Seat", {0,
                                                         beast                           ? 2.1f
                                                         : type == VehicleType::CandyCar ? 1.3f
                                                                                         : 0.6f,
                                                         type == VehicleType::MagicBroom ? -0.2f : 0});
                ride.lookAtPoint = root.AddChild("LookAt", {0, beast ? 3.6f : 2.8f, 0});
                ride.stunFx = root.AddChild("Stun", {0, 3.2f, 0}).SetActive(false);
                root.Add<TrapVictim>();
                root.Add<DropShadow>();
                return ride;
            }};
}

void PetPrize(Object& parent, PetType type) {
    // Replaces the 0.45 that PetModel has set and does not multiply it, so the prize is larger
    // than the pet that walks.
    PetModel(parent, type).SetLocalScale(0.6f);
}

void VehiclePrize(Object& parent, VehicleType type) {
    VehicleModel(parent, type).SetLocalScale(0.45f);
}

void TrapPrize(Object& parent, WeaponType type) {
    Object& model = parent.AddChild("Model");
    if (type == WeaponType::BearTrap) BearTrapLook(model);
    if (type == WeaponType::SpikeTrap) SpikeTrapLook(model);
    // The comma keeps both calls under the one condition, so only the turret is shrunk. A type
    // other than these three leaves the model empty.
    if (type == WeaponType::GunTurret) TurretLook(model), model.SetLocalScale(0.7f);
}

}  // namespace Ormund

#pragma once

#include <functional>
#include <string>

#include "engine/nav/nav_agent.h"
#include "engine/render/environment.h"
#include "engine/render/texture.h"
#include "hub/content/kit.h"
#include "modes/shared/houses/enums.h"
#include "modes/shared/shared.h"

// The stands, rides, pets and prizes that both house modes build alike.
namespace Ormund {
using Engine::Color;
using Engine::NavAgent;
using Engine::Object;
using Engine::Sprite;
using Engine::Template;

class PetController;
class RewardStand;
class VehicleController;

/// The tag of the player, and of the ride that he is on, in both house modes.
inline constexpr const char* PlayerTag = "Player";

/// How a stand on the map looks, and what its video is called.
struct StandLook {
    std::string label;
    Sprite icon;
    Color color = Color::Hex(0xb070ff);
    std::string placement;
    bool needsVideo = true;
    std::function<bool()> refusesEntry;  // a mode's reason to keep the player off the pad; none lets him on
    std::function<void(Object&)> prize;  // hovers over the pad
};

Template<RewardStand> StandTemplate(const StandLook& look);
Template<PetController> PetTemplate(PetType type);
Template<VehicleController> VehicleTemplate(VehicleType type);

/// The models of a pet and a ride, as the pool's and the stands' are made.
Object& PetModel(Object& parent, PetType type);
Object& VehicleModel(Object& parent, VehicleType type);

/// The looks of the three traps, laid out in `look`.
void BearTrapLook(Object& look);
void SpikeTrapLook(Object& look);
void TurretLook(Object& look);

/// Small models of what a stand gives.
void PetPrize(Object& parent, PetType type);
void VehiclePrize(Object& parent, VehicleType type);
void TrapPrize(Object& parent, WeaponType type);

/// A pet of some kind on `root`: its walk on the mesh and its model.
template <class Kind>
Kind& BuildPet(Object& root, PetType type) {
    auto& pet = root.Add<Kind>();
    pet.petType = static_cast<int>(type);
    pet.agent = root.Add<NavAgent>();
    pet.agent->acceleration = 30;
    pet.agent->stoppingDistance = 0.3f;
    PetModel(root, type);
    root.Add<Engine::DropShadow>();
    return pet;
}

}  // namespace Ormund

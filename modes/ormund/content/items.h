#pragma once

#include <functional>

#include "engine/render/texture.h"
#include "modes/ormund/interface/data/enums.h"

namespace Ormund {

class BearTrap;
class Bullet;
class GunTurret;
class KV_PetController;
class PetController;
class RewardStand;
class SpikeTrap;
class VehicleController;

/// How a stand on the map looks, and what its video is called.
struct StandLook {
    std::string label;
    Sprite icon;
    Color color = Color::Hex(0xb070ff);
    std::string placement;
    bool needsVideo = true;
    bool waitsWhileHit = true;           // not for a player who is hit or stunned
    std::function<void(Object&)> prize;  // hovers over the pad
};

Template<BearTrap> BearTrapTemplate();
Template<SpikeTrap> SpikeTrapTemplate();
Template<Bullet> BulletTemplate();
Template<GunTurret> TurretTemplate();
Template<RewardStand> StandTemplate(const StandLook& look);
Template<PetController> PetTemplate(PetType type);
/// A pet of nobody's that potters about its stand.
Template<KV_PetController> StandPetTemplate(PetType type);
Template<VehicleController> VehicleTemplate(VehicleType type);
Template<class VehicleForBot> BotVehicleTemplate(VehicleType type);

/// Small models of what a stand gives.
void PetPrize(Object& parent, PetType type);
void VehiclePrize(Object& parent, VehicleType type);
void TrapPrize(Object& parent, WeaponType type);
void BoosterPrize(Object& parent, BoosterType type);

}  // namespace Ormund

#pragma once

#include <functional>

#include "engine/render/texture.h"
#include "modes/ormund/interface/data/enums.h"
#include "modes/shared/houses/items.h"

namespace Ormund {

class BearTrap;
class Bullet;
class GunTurret;
class KV_PetController;
class SpikeTrap;

Template<BearTrap> BearTrapTemplate();
Template<SpikeTrap> SpikeTrapTemplate();
Template<Bullet> BulletTemplate();
Template<GunTurret> TurretTemplate();
/// A pet of nobody's that potters about its stand.
Template<KV_PetController> StandPetTemplate(PetType type);
Template<class VehicleForBot> BotVehicleTemplate(VehicleType type);

/// A small model of what a booster stand gives.
void BoosterPrize(Object& parent, BoosterType type);

/// Keeps a stand's pad shut to a player who is hit or stunned.
bool IsPlayerHit();

}  // namespace Ormund

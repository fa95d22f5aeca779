#pragma once

#include "modes/lunvik/interface/data/enums.h"

namespace Lunvik {

class BossController;
class GameControllerZibbit;
class ObjectPool;
class UIMainManager;

void BuildScene(Scene& scene);

/// A giant asleep over a pile of zibbits, for the hub's list of modes.
void BuildPicture(Object& root);

// The templates.
void AddTemplates(ObjectPool& pool);
Template<BossController> BossTemplate(int look);
/// What a blow of each weapon looks like on a rival, by the weapon's number.
void AddHitEffects(Object& root, std::vector<Ref<Object>>& effects);

// The parts of the scene.
void AddZone(Object& map, GameControllerZibbit& controller);
void AddHomes(Object& map, GameControllerZibbit& controller);
/// What the map offers for videos: outfits, a slap, pets, rides, boosters, traps, and the chests.
void AddOffers(Object& map, ObjectPool& pool, GameControllerZibbit& controller);
void AddTraps(Object& map, GameControllerZibbit& controller);
void AddChests(Object& map, GameControllerZibbit& controller);
/// The street of road houses beside the zone, its road and its rivals.
void AddStreet(Object& map, GameControllerZibbit& controller);
UIMainManager& AddInterface(Object& root);

}  // namespace Lunvik

#pragma once

#include <array>
#include <vector>

#include "engine/scene/transform.h"
#include "modes/shared/house_lock/lock_base.h"
#include "modes/shared/houses/enums.h"

// What every house of two floors holds, in each mode that has them: the mode gives its own slots, doors, zones and
// actors, and writes what they do.
namespace Ormund {
using Engine::Transform;
using Engine::WorldText;

/// A floor: its slots, its barrier, its free lock and its video lock.
template <class Slot, class Door, class House>
class FloorParts : public Component {
public:
    std::vector<Ref<Slot>> floorSlots;
    Ref<Door> houseDoor;
    Ref<LockBase> lockBase;        // free
    Ref<LockBase> lockBaseReward;  // after a video
    FloorType floorType = FloorType::Floor1;
    bool isUnlocked = false;
    Ref<House> house;
};

/// The house's intruder volume: who of other houses is inside, so that a lock can throw them out.
template <class House, class Bot, class Player>
class IntruderVolume : public Component {
public:
    Ref<House> houseParent;
    std::vector<Ref<Bot>> BotControllers;
    Ref<Player> playerController;
};

/// A house of two floors. Its id is its place in the mode's list of houses.
template <class Floor, class Zone, class Intruders>
class HouseParts : public Component, public ILockOwner {
public:
    std::array<Ref<Floor>, 2> floors;  // floor 1, floor 2
    Ref<WorldText> houseNameTxt;
    Ref<Zone> collectZone;
    Ref<Engine::Transform> playerPoint;  // where its owner stands at the start and after a trip home
    Ref<Engine::Transform> zibbitPoint;  // just outside the door
    Ref<Intruders> raycastBotInHouse;
    std::vector<Ref<Engine::Transform>> posTrapsFloors_1;  // while floor 2 is closed
    std::vector<Ref<Engine::Transform>> posTrapsHouse;     // once it is open
    std::vector<Ref<Engine::Transform>> posTrapUsed;
    Ref<Engine::Transform> zibbitUpgradePoint;
    int quantityTrap = 0;
    Ref<Object> myHouseTxt;
    int houseID = 0;
    Ref<WorldText> txtCollectionBonusGold;

    Engine::Vec3 GetPlayerPoint() const { return playerPoint->position(); }
};

}  // namespace Ormund

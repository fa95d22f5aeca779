#pragma once

#include <array>

#include "modes/ormund/world/house/slot.h"
#include "modes/shared/house_lock/house_parts.h"

namespace Ormund {

class BotController;
class FloorManager;
class House;
class pThirdPersonController;

/// The plate in front of a slot. At home it collects the slot's gold and offers the zibbit for sale; in someone
/// else's house it offers the zibbit for stealing.
class SlotButton : public Component {
public:
    Ref<Slot> slot;

    bool IsSameHouse() const;

    /// A zibbit has just come to the slot: a player who stands on the plate meanwhile is offered it as if he had
    /// stepped on now.
    void OfferAgain();

private:
    void Offer(pThirdPersonController& player);
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<pThirdPersonController> standing;  // the player, while he is on the plate
    TaskHandle offering;
};

/// Where the player drops a stolen zibbit at home: it goes into the free slot with the smallest id.
class CollectZone : public Component {
public:
    Ref<House> house;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// The barrier across a floor's way in, shown while the floor is closed or the house is locked.
class HouseDoor : public Component {
public:
    Ref<Object> wallLock;  // optional: a second piece that closes with it

    void SetWallLockActive(bool isActive);
};

/// The house's intruder volume. A rival inside a locked player's house is hit, and a magic key opens another's lock.
class RaycastBotInHouse : public IntruderVolume<House, BotController, pThirdPersonController> {
public:
    void RemoveAllBotFromHouse();
    void RemovePlayer();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// One floor of a house: its slots, its barrier and its two lock pads.
class FloorManager : public FloorParts<Slot, HouseDoor, House> {
public:
    void SetInfo(bool isPlayerHouse);
    void SetInfo(bool value, bool isPlayerHouse);
    void SetActiveSlot(bool value);

    /// Indices into `floorSlots`, or -1.
    int GetSlotEmpty() const;
    int GetSlotEmptyWithSmallestId() const;

    /// A rival's floor is full: five of its zibbits, chosen at random, go.
    void SellFiveFullSlots();

    void LockDoor();
    void LockDoorReward();
};

/// A house of two floors. Its id is its place in the house manager's list.
class House : public HouseParts<FloorManager, CollectZone, RaycastBotInHouse> {
public:
    Ref<Object> unlockFloorReward;  // the floor-2 pad, at the player's house only

    void SetInfo(std::string houseName, bool isPlayerHouse);
    void SetHouseName(std::string houseName);
    bool IsPlayerHouse() const override;
    void UnlockFloor2();
    void ChangeTextCollectionRate(bool isPlayerHouse);

    /// A carried zibbit dropped at home.
    void OnTriggerCollectionZone();

    bool HasZibbit() const;
    Ref<Slot> GetRandomSlotWithZibbit() const;

    /// The free slot of floor 1 with the smallest id, or of an open floor 2.
    Ref<Slot> GetFreeSlot() const;

    /// The first free slot of floor 1 in the floor's order, or of an open floor 2.
    Ref<Slot> GetFirstFreeSlot() const;

    // Locks.
    void SetLockDoor();
    void SetLockDoorReward();
    /// The time labels of a closed floor 2 stay hidden.
    void HideClosedFloorTimers();
    void SetLockFloor(bool isLocked) override;
    void SetUpHouseUnlock() override;
    void StopLockBase();
    void UnActiveLockBase();
    void ChangeTextTimeLock();
    bool IsUnlocked() const;

    // A rival's house arms itself with traps, and arms again when one has caught somebody.
    void InitTrapInHouse();
    void TrapSprung(Vec3 position);

    Transform& GetCollectionTransform() const { return collectZone->transform(); }

private:
    float BonusLockTime() const override;
    void ThrowOutIntruders() override;
    void OnLockEnded() override;
    std::vector<Ref<LockBase>> AllLocks() const;
    const std::vector<Ref<Transform>>& TrapPositions() const;
    Task SpawnTrapInit();
    Task CoroutineSpawnTrap();
    void SpawnTrap();

    TaskHandle refill;
};

}  // namespace Ormund

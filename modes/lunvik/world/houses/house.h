#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/world_text.h"
#include "hub/kit/progress_reward.h"
#include "modes/lunvik/interface/data/enums.h"
#include "modes/shared/house_lock/house_parts.h"

// Houses of the road mode's kind: two floors of slots that earn, doors with two timed locks each, a collect zone at
// the door and a video ring that would open the upper floor. The tree rivals rob and lock them. The mode's own
// homes are elsewhere; these stand only where a map puts them.
namespace Lunvik {

class BotController;
class House;
class SlotButton;
class ZibbitMonster;
class pThirdPersonController;

using Ormund::LockBase;

using Ormund::FloorType;

/// A floor's door and the wall that closes it while a lock runs.
class HouseDoor : public TickableBehaviour {
public:
    Ref<Object> wallLock;

    Ref<Object> WallLock() const { return wallLock; }
    void SetWallLockLayer();
    void SetWallLockLayerBot();
    void SetWallLockActive(bool active);
};

/// One place for a zibbit; it earns every second for as long as a zibbit sits in it.
class Slot : public Component {
public:
    int _slotID = 0;  // its place on the floor
    SlotState _state = SlotState::Empty;
    Ref<Transform> _button;     // what a seated zibbit faces
    Ref<Transform> _zibbitPos;  // where it stands
    Ref<SlotButton> _slotButton;
    Ref<House> _house;
    Ref<ZibbitMonster> _zibbitMonster;
    int money = 0;  // gold since the last collection
    Ref<WorldText> moneyTxt;
    bool _isPaused = false;

    void SetInfo(Ref<ZibbitMonster> zibbit);
    void SetState(SlotState state) { _state = state; }

    /// The income, from 0, at the rate of the zibbit seated now.
    void StartLoop();
    void Pause();
    void Resume();
    void Cancel();
    void Sell() {}
    bool IsLooping() const { return loop.IsRunning(); }

private:
    Task RunLoop();

    TaskHandle loop;
};

/// The pad before a slot: the player's own collects and seats, another house's offers its zibbit.
class SlotButton : public Component {
public:
    Ref<Slot> slot;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// At the door of the player's house: a stolen zibbit carried in takes the first free slot.
class CollectZone : public Component {
public:
    Ref<House> house;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// The ring that asks for a video to open the upper floor.
class UnlockFloorReward : public Component {
public:
    static constexpr const char* Placement = "unlock_floor_2";

    Ref<ProgressReward> progressReward;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnRingFull();
};

/// One floor: its slots, its door, its free lock and its video lock.
class FloorManager : public Ormund::FloorParts<Slot, HouseDoor, House> {
public:
    Ref<Lunvik::HouseDoor> HouseDoor() const { return houseDoor; }
    Ref<Lunvik::LockBase> LockBase() const { return lockBase; }
    Ref<Lunvik::LockBase> LockBaseReward() const { return lockBaseReward; }
    const std::vector<Ref<Slot>>& FloorSlots() const { return floorSlots; }

    void SetInfo(bool isPlayerHouse);
    void SetInfo(bool value, bool isPlayerHouse);
    void SetActiveSlot(bool value);
    void SetUnlocked(bool value);

    /// Indices into `floorSlots`; -1 when every slot is taken.
    int GetSlotEmpty() const;
    int GetSlotEmptyWithSmallestId() const;

    /// Shuffles the slots and counts up to five seated ones; it sells none.
    int SellFiveFullSlots();
    void SetTextNoLock() {}

    void LockDoor();
    void LockDoorReward();
};

/// The pad of a lock: the player of that house starts it, its own rival comes back to it.
class LockBaseButton : public Component {
public:
    Ref<Lunvik::LockBase> lockBase;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Inside a house: who of the others is in, and a magic key that opens a foreign house's lock.
class RaycastBotInHouse : public Ormund::IntruderVolume<House, BotController, pThirdPersonController> {
public:
    /// What the rivals inside carry goes back to its slots.
    void RemoveAllBotFromHouse();

    /// The player inside gives back what he was taking.
    void RemovePlayer();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

class House : public Ormund::HouseParts<FloorManager, CollectZone, Lunvik::RaycastBotInHouse> {
public:
    Ref<Lunvik::UnlockFloorReward> unlockFloorReward;
    float waitForSeconds = 60;  // between the traps that top a rival's house up

    Ref<Transform> GetZibbitPoint() const { return zibbitPoint; }
    Ref<Transform> GetCollectionTransform() const { return collectZone->transform(); }
    Ref<Lunvik::RaycastBotInHouse> RaycastBotInHouse() const { return raycastBotInHouse; }
    const std::array<Ref<FloorManager>, 2>& Floors() const { return floors; }
    Ref<Lunvik::UnlockFloorReward> UnlockFloorReward() const { return unlockFloorReward; }

    void SetInfo(std::string houseName, bool isPlayerHouse);
    void ChangeTextCollectionRate(bool isPlayerHouse);
    void SetHouseName(std::string_view name);
    void UnlockFloor2();
    bool IsUnlocked() const;
    bool HasZibbit() const;
    Ref<Slot> GetRandomSlotWithZibbit() const;
    void OnTriggerCollectionZone();

    // Its locks.
    void SetLockDoor();
    void SetLockDoorReward();
    void StopLockBase();
    void UnActiveLockBase();
    void ChangeTextTimeLock();

    // The traps of a rival's house.
    void InitTrapInHouse();
    void SpawnTrap();
    void SpawnNewTrap();
    void RemoveUsedTrapPosition(Vec3 position);

    bool IsPlayerHouse() const override;
    float BonusLockTime() const override;
    void ThrowOutIntruders() override;
    void SetLockFloor(bool isLocked) override;
    void SetUpHouseUnlock() override;

private:
    void OnWake() override;
    const std::vector<Ref<Transform>>& TrapPositions() const;
    void HideFloor2Timers();
    Task FirstTraps();
    Task TopUpTraps();
};

}  // namespace Lunvik

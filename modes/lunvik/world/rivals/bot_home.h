#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/world_text.h"
#include "modes/lunvik/lunvik.h"

namespace Lunvik {

class LvBotHome;
class LVHouseManager;
class ZibbitChar;

/// A seat in a rival's home. The player may take what sits here while the home is open.
class LvSlotBot : public Component {
public:
    bool isDroped = false;
    bool isBeingStolen = false;  // by a rival, or by the player who holds it
    Ref<Transform> pointZibbit;
    Ref<ZibbitChar> curZibbitChar;
    Ref<Transform> btnSlot;  // where a thief stands
    Ref<LvBotHome> home;

    void SetZibbit(Ref<ZibbitChar> zibbit);
    void ClearZibbit();
    bool CanBeStolen() const { return isDroped && curZibbitChar && !isBeingStolen; }
    void ResetSlot();
    void ResetToSlot(Ref<ZibbitChar> zibbit, Ref<Transform> parent);

    /// Seats a zibbit here, facing out.
    void Seat(ZibbitChar& zibbit);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Keeps out of a locked rival home whoever is not its owner.
class HouseTrigger : public Component {
public:
    Ref<Collider> col;
    Ref<LvBotHome> botHome;

    void ShowCollider() { col->SetEnabled(true); }
    void HideCollier() { col->SetEnabled(false); }

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Sends rivals out of the player's locked home.
class HouseTriggerPlayer : public Component {
public:
    Ref<Collider> col;
    Ref<LVHouseManager> lVHouseManager;

    void ShowCollider() { col->SetEnabled(true); }
    void HideCollier() { col->SetEnabled(false); }

private:
    void OnWake() override { HideCollier(); }
    void OnTriggerEnter(Collider& other) override;
};

/// A rival's home: its slots, its gate and its lock.
class LvBotHome : public Component {
public:
    bool isOpen = true;
    Ref<Object> gate;
    float lockTimer = 0;  // seconds
    Ref<Transform> pointBotSpawns;
    Ref<Transform> lockPoint;
    Ref<Transform> pointDropSteal;
    Signal<> OnDoorOpened;
    std::vector<Ref<LvSlotBot>> slotBots;
    Ref<HouseTrigger> houseTrigger;
    Ref<Transform> pointOut;
    Ref<WorldText> textTime;
    Ref<WorldText> textGate;
    Ref<Object> houseDoor, lockDoor;

    void LockDoor(float seconds);
    void OpenDoor();
    void SpawnRandomZibbits();
    void SpawnChristmasTree();
    bool HasFreeSlot() const { return static_cast<bool>(GetEmptySlot()); }
    Ref<LvSlotBot> GetEmptySlot() const;
    Ref<LvSlotBot> GetStealableSlot() const;
    Ref<ZibbitChar> GetRandomZibbit() const;
    bool IsOpen() const { return isOpen; }
    void HideWhenBakeMap();
    void ShowWhenBakeMap();

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowTime();
};

}  // namespace Lunvik

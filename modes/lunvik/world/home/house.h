#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/world_text.h"
#include "hub/kit/progress_reward.h"
#include "modes/lunvik/interface/data/tables.h"
#include "modes/lunvik/interface/events.h"
#include "modes/shared/home/slot_income.h"
#include "modes/shared/house_lock/lock_base.h"

namespace Lunvik {

class DoorLock;
class HouseTriggerPlayer;
class LVBtnSlot;
class LvBotHome;
class ZibbitChar;

/// One seat of the player's home. A seated zibbit earns every full second, and the money waits for the player at the
/// slot's pad. A locked slot opens with a video.
class LVSlot : public Component, Shared::IncomeRules {
public:
    static constexpr std::string_view UnlockPlacement = "unlock_floor_2";

    Ref<Transform> brPlace;  // the seat
    Ref<ZibbitChar> curZibbitChar;
    RawLVZibbit data;
    bool isDroped = false;  // seated
    bool isBeingStolen = false;
    int Id = 0;
    Ref<ProgressReward> progressReward;  // the unlock ring
    bool unlock = false;
    Ref<WorldText> tMoney;
    int baseMoneyPerSec = 0;
    int moneyPerSec = 0;
    Shared::SlotIncome income{*this};
    Ref<LVBtnSlot> btnSlot;

    int currentMoney() const;

    /// Seats `curZibbitChar`.
    void OnDrop();

    /// The zibbit's price; the waiting money goes with it. Refused while a rival is carrying it off.
    void OnSell();
    void GetMoney();

    void SetZibbit(Ref<ZibbitChar> zibbit);
    void ClearZibbit() { curZibbitChar = nullptr; }

    void SaveSlot(int index) const;
    void LoadSlot(int index);

    /// The home's rate on the row's income.
    void UpdateGoldRate1();
    static int RatedIncome(float rate, int base);

    bool CanBeStolen() const { return isDroped && curZibbitChar && !isBeingStolen; }
    void SetHideMoneyText();
    void ResetSlot();
    void ResetToSlot(Ref<ZibbitChar> zibbit, Ref<Transform> parent);
    void ShowMoneyAndResume();

    /// For the ring's full fill: the video that opens it.
    void ProgressRewardAction();

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    double Payment() const override { return moneyPerSec; }
    void ShowMoney(double money) override;

    void Seat(ZibbitChar& zibbit);
    void Unlock();
};

/// The step in front of a slot where the player sells, or seats the load by hand.
class LVBtnSlot : public Component {
public:
    Ref<LVSlot> lvSlot;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// The pad where a slot's money is collected.
class LvBtnGetMoney : public Component {
public:
    Ref<LVSlot> lvSlot;
    Vec3 originalScale{1, 1, 1};

private:
    void OnWake() override { originalScale = transform().localScale(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// The player's home: its slots in order, the load that arrives, and the save of every slot. Its lock pads close it
/// to rivals.
class LVHouseManager : public Component, public Ormund::ILockOwner {
public:
    Ref<LVSlot> curLvSlot;  // whose step the player stands on
    std::vector<Ref<LVSlot>> slots;
    bool isOpen = false;  // to rivals
    Ref<HouseTriggerPlayer> houseTriggerPlayer;
    Ref<Transform> pointOut;
    Ref<Object> houseDoor;
    Ref<DoorLock> currentActiveLock;  // of its lock pads, the one whose countdown runs

    void ZibbitTohomeCallBack();

    /// Seats the player's load in that slot, when it is open and empty.
    void SeatLoad(Ref<LVSlot> slot);
    void SaveAllSlots();
    void UpdateAllSlotsGoldRate(float rate = 0);
    void SetCurrentSlot(Ref<LVSlot> slot) { curLvSlot = slot; }
    void HideWhenBakeMap() { houseDoor->SetActive(false); }
    void ShowWhenBakeMap() { houseDoor->SetActive(true); }

    /// The first slot that a rival could rob: open, seated, not being robbed. None while the home is locked.
    Ref<LVSlot> StealableSlot() const;

    /// The first open, empty slot.
    Ref<LVSlot> FreeSlot() const;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;

    bool IsPlayerHouse() const override { return true; }
    float BonusLockTime() const override { return 0; }
    void ThrowOutIntruders() override;
    void SetLockFloor(bool isLocked) override;
    void SetUpHouseUnlock() override;
};

/// The map's homes.
class HouseManager : public Component {
public:
    Ref<LVHouseManager> LvHouseManager;
    std::vector<Ref<LvBotHome>> listHomeBot;
};

}  // namespace Lunvik

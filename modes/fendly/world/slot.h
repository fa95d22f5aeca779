#pragma once

#include "modes/fendly/world/zibbit.h"
#include "modes/shared/home/slot_income.h"

namespace Fendly {

class House;

/// A stand for one zibbit. In the player's house it earns money, which the player collects by stepping on it. The
/// money waiting in it is saved with each payment.
class Slot : public Component, Shared::IncomeRules {
public:
    static constexpr int FreeSlotCount = 10;

    int idSLot = 0;
    Ref<FyZibbit> curBr;
    bool isUnlock = false;
    Shared::SlotIncome income{*this};  // earns in the player's house only
    Ref<WorldText> txtMoney;
    Ref<Object> slotObj;  // what is seen of it, while it is open
    Ref<Transform> stand;
    Ref<Transform> pointEffec;
    Vec3 curBrMoveY{0, 1.1f, 0};  // the hop
    float jumpCooldown = 0.5f;    // seconds

    int videoNeeded() const;
    bool IsCanSpawn() const { return isUnlock && !curBr; }
    void SetUnlock(bool unlock);

    /// Nothing happens unless it is open and empty.
    void SpawnZibbit(int type, bool save = true);

    /// Pays the zibbit's price. The money waiting in the slot is lost with it.
    void OnSellZibbit();
    void ClearSlot();

    /// Shows a zibbit that earns nothing.
    void SetupForAI(FyZibbit& zibbit);

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    double Payment() const override;
    void ShowMoney(double) override { UpdateMoneyText(); }
    void KeepMoney(double money) override;

    bool IsPlayers() const;
    void LoadUnlockState();
    void LoadSlot();
    void SaveSlot();
    void Seat(FyZibbit& zibbit);
    void UpdateMoneyText();
    void Collect();
    void JumpCurZibbit();

    Ref<House> _cachedHouse;
    double lastJumpTime = -999;
    Tween hop;
};

}  // namespace Fendly

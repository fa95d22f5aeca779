#pragma once

#include "hub/save/shared_id_list.h"
#include "modes/fendly/data/tables.h"
#include "modes/fendly/events.h"
#include "modes/shared/economy/saved_level.h"
#include "modes/shared/home/purse.h"

namespace Fendly {

/// The mode's part of the save. Nothing here saves unless it says so.
class fyPlayerProfile : Shared::PurseRules {
public:
    static constexpr int SlotCount = 30;
    static constexpr int NoZibbit = -1;

    Shared::Purse purse{*this};  // a gain is doubled by x2 gold
    int speedLevel = 1;
    int Rebirth = 1;
    int SpeedPlus = 0;    // of the speed level
    float TrueSpeed = 0;  // the same
    float monneyBonus = 1;
    int TotalSpeedEarn = 0;  // the highest `SpeedPlus` ever reached
    SharedIdList zibbitInventory;
    SharedIdList zibbitUnlock;  // the types brought home, in order of first arrival
    int latestZibbit = 0;
    bool hasNewZibbit = false;  // the book has one that was not looked at yet

    /// Reads the store. The tables must outlive it.
    explicit fyPlayerProfile(const fyTables& tables);

    /// Writes every key and flushes.
    void Save() const;

    /// The only way the cash changes: a gain is added at the gain factor, and a spend (a negative value) happens only
    /// when the cash covers it. Whether it happened; a refused spend changes, raises and saves nothing.
    bool ChangeCash(double value) { return purse.Change(value); }

    /// What the rebirth level multiplies income by.
    float IncomeFactor() const;

    void UpdateSpeedValuesFromLevel();
    float GetTrueSpeedByLevel(int level) const;
    float GetFinalTrueSpeedByLevel(int level) const {
        return GetTrueSpeedByLevel(level) * (isBoughtX2Speed ? 2.0f : 1);
    }
    int GetFinalSpeedPlus() const { return SpeedPlus * (isBoughtX2Speed ? 2 : 1); }
    void ResetStatsForRebirth();

    /// A type that is new to the book is marked as such, and saved.
    void UnlockZibbit(ZibbitType type);
    void AddZibbitInventory(int type);
    void AddZibbitToInventoryAtIndex(int type) { AddZibbitInventory(type); }

    /// Videos watched for a slot; the setter adds to the count.
    int GetAdsSlot(int index) const { return AllSLot.at(index); }
    void SetAdsSlot(int index, int value) { AllSLot.at(index) += value; }

    // An index that is no slot's reads as empty, and is not written.
    void SetSlotData(int index, int type, double money);
    void SetSlotMoney(int index, double money);
    void ClearSlotData(int index) { SetSlotData(index, NoZibbit, 0); }
    int GetSlotZibbitType(int index) const;
    double GetSlotMoney(int index) const;

    /// Both save.
    void SetUnLockX2Speed(bool value);
    void SetUnLockX2Gold(bool value);
    void SetAdsX2Speed() { ++adsWatchedX2Speed; }
    void SetAdsX2Gold() { ++adsWatchedX2Gold; }
    bool GetUnLockX2Speed() const { return isBoughtX2Speed; }
    bool GetUnLockX2Gold() const { return isBoughtX2Gold; }
    int GetAdsX2Speed() const { return adsWatchedX2Speed; }
    int GetAdsX2Gold() const { return adsWatchedX2Gold; }

private:
    int loadedRebirth = 1;  // "r" as it was read: Wave Escape and the race count from 0, so only a change is written
    mutable Shared::SharedLevel storedSpeed;  // "s_l": other modes' tables reach further
    double GainFactor() const override { return isBoughtX2Gold ? 2 : 1; }

    /// Raises `UpdateProfileEvent` and saves.
    void OnCashChanged() override;

    void Load();
    void LoadSlots();
    bool AddToBook(int type);

    const fyTables& tables;
    bool DoubleSpeed = false;  // other modes'; only carried through
    std::vector<int> AllSLot;
    std::vector<int> SlotZibbitTypes;
    std::array<double, SlotCount> SlotMoney{};
    bool isBoughtX2Speed = false;
    bool isBoughtX2Gold = false;
    int adsWatchedX2Speed = 0;
    int adsWatchedX2Gold = 0;
};

}  // namespace Fendly

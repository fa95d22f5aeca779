#pragma once

#include "hub/save/shared_id_list.h"
#include "hub/save/video_counter.h"
#include "modes/shared/economy/saved_level.h"
#include "modes/shared/home/purse.h"
#include "modes/vannoch/data/enums.h"

namespace Vannoch {

/// The mode's save, and its money rules. Most of its keys are other modes' too.
class PlayerProfile : Shared::PurseRules {
public:
    static constexpr int HoldersPerFloor = 10;
    static constexpr int FloorCount = 3;

    Shared::Purse purse{*this};  // income is doubled while the booster is held
    int speedLevel = 1;
    int caryLevel = 1;
    int moneyBonusLevel = 1;
    int UnlockedFloorLevel = 1;
    int UnlockedHolderCount = 0;
    int SpeedPlus = 0;       // of the speed level, as the player reads it
    float TrueSpeed = 0;     // of the speed level, in metres a second
    int TotalSpeedEarn = 0;  // the highest `SpeedPlus` reached
    int Rebirth = 0;
    float monneyBonus = 0;  // of the last rebirth; only stored
    bool DoubleCash = false;
    bool DoubleSpeed = false;
    bool PlaceZibBit = false;  // a zibbit has been brought home at least once
    int latestZibbit = 0;
    SharedIdList zibbitInventory;    // one entry for each placing
    SharedIdList zibbitUnlock;       // the collection
    std::map<int, int> slotMapping;  // slot id to zibbit type

    PlayerProfile();

    /// Needs the game manager's tables.
    void Load();

    /// Writes everything and flushes.
    void Save() const;

    /// The only way the cash changes: a gain is added at the gain factor, and a spend (a negative value) happens only
    /// when the cash covers it. Whether it happened; a refused spend changes, raises and saves nothing.
    bool ChangeCash(double value) { return purse.Change(value); }

    /// The income multiplier of the slots.
    float CalculateFinalReward() const;

    void UpdateSpeedValuesFromLevel();
    void ResetStatsForRebirth();

    bool IsZibbitUnlocked(ZibbitType type) const { return zibbitUnlock.Contains(static_cast<int>(type)); }
    void UnlockZibbit(ZibbitType type);
    void AddZibbitToInventoryAtIndex(ZibbitType type) { AddZibbitInventory(type); }

    /// Does not save.
    void AddZibbitInventory(ZibbitType type);

    void UpdateSlotData(int slotID, ZibbitType type);
    void RemoveSlotData(int slotID);

    int GetHolderVideoCount(int id) const { return holderVideos.Get(id); }
    void IncrementHolderVideo(int id) { holderVideos.Increment(id); }

    bool IsHideSpotUnlocked(int id) const;
    void UnlockHideSpot(int id);
    int GetHideSpotVideoWatchedCount(int id) const { return hideSpotVideos.Get(id); }
    void IncrementHideSpotVideo(int id);

    int GetBoosterVideoWatchedCount(IapType type) const { return boosterVideos.Get(type); }
    void IncrementBoosterVideoWatchedCount(IapType type) { boosterVideos.Increment(type); }
    void SetUnlockBooster(IapType type) { Boosters.at(static_cast<int>(type)) = 1; }
    bool GetBoosterUnlock(IapType type) const { return Boosters.at(static_cast<int>(type)) == 1; }

private:
    double GainFactor() const override { return DoubleCash ? 2 : 1; }

    /// Raises `CashEvent` and `UpdateProfileEvent`, and saves.
    void OnCashChanged() override;

    void LoadLevels();
    void LoadHouse();

    int Carry = 1;  // only stored
    std::vector<int> Boosters;
    std::vector<int> UnlockedHideSpots;
    VideoCounter<int> holderVideos;
    VideoCounter<int> hideSpotVideos;
    VideoCounter<IapType> boosterVideos;
    // "s_l", "m_l" and "r" are shared with modes whose tables reach further.
    mutable Shared::SharedLevel storedSpeed, storedMoneyBonus, storedRebirth;
};

}  // namespace Vannoch

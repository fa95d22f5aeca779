#pragma once

#include <vector>

#include "modes/lunvik/interface/data/game_config.h"
#include "modes/lunvik/interface/events.h"
#include "modes/lunvik/interface/profile/side_profiles.h"
#include "modes/shared/houses/shared_player_values.h"

namespace Lunvik {

/// The mode's save: gold, snow, cups and rank, strength, the zibbit index, the home slots and the side profiles.
/// Most keys are the road mode's too, read and written as it does. It reads the store when it is made; `Save`
/// writes it all, and the few setters that say so write their own key at once.
class PlayerProfiles : public Ormund::SharedPlayerValues,
                       public Ormund::HouseModeProfiles<BoosterProfiles, InventoryProfiles, HouseProfile> {
public:
    int strength = 0;  // a level of the strength table
    int snow = 0;

    LVHouseProfile lVHouseProfile;
    StrengthEvent strengthEvent;
    std::vector<int> LvZibbitUnlock;  // the mode's zibbits that have reached home: the index
    CharacterType CharacterUsing = CharacterType::Default;

    /// Reads the store. The tables and the configuration must outlive it.
    PlayerProfiles(const Tables& tables, const GameConfig& config);
    PlayerProfiles(const PlayerProfiles&) = delete;
    PlayerProfiles& operator=(const PlayerProfiles&) = delete;

    /// Writes every key, the home's slots with them, and flushes.
    void Save();

    /// A gain plays the coin sound. Either way the total changes and `GoldEvent` says so.
    void ChangeGold(int value);

    /// A gain or a loss of snow; `SnowEvent` tells the new total.
    void AddSnow(int value);

    /// Adds the cups; then `CupChangeEvent` and `AddCupEvent`.
    void SetCup(int cup);
    void InitCupEvent();

    /// One level up, saved at once; false, and nothing changes, at the top of the table.
    bool UpgradeStrength();
    void ChangeStrength(int value);
    bool IsTopStrength() const;
    const RawUpgradeStrength& StrengthRow() const;

    /// What slot income is multiplied by.
    float GetRateGold() const;

    /// A road-mode zibbit into the road-mode house; a first kind joins the collection.
    void AddZibbitInventory(ZibbitType type);

    bool IsUnlockZibbit(ZibbitType type) const;

    /// A first arrival home joins the index, saved at once.
    void SetLvZibbitUnlock(int type);
    bool IsLvZibbitUnlocked(int type) const;
    void UnlockFullZibbit();
    void SaveLvZibbitUnlock() const;

private:
    void Load();

    const Tables& tables;
    const GameConfig& config;
    GoldEvent goldEvent;
    CupChangeEvent cupChangeEvent;
    AddCupEvent addCupEvent;
};

}  // namespace Lunvik

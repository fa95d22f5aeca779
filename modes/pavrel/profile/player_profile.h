#pragma once

#include <cstdint>
#include <vector>

#include "hub/save/video_counter.h"
#include "modes/pavrel/data/enums.h"
#include "modes/pavrel/pavrel.h"
#include "modes/shared/home/purse.h"

namespace Pavrel {

/// The race's save, and its two money rules. Cash, rebirths, the speed and money-bonus levels, the doubled cash and
/// speed and the boosts' unlocks are other modes' too: those are written back only once the player has changed them
/// here, so that this mode's defaults never stand in for another's.
class PlayerProfile final : Shared::PurseRules {
public:
    static constexpr int BoosterKinds = 10;

    Shared::Purse purse{*this};  // gains are doubled while doubled cash is held
    int speedLevel = 1;
    int healthLevel = 1;
    int moneyBonusLevel = 1;
    int Speed = 8;   // only kept
    int Health = 0;  // only kept
    int Rebirth = 0;
    float monneyBonus = 0;  // of the last rebirth; only kept
    bool DoubleCash = true;
    bool DoubleHealth = true;
    bool DoubleSpeed = true;
    bool IsSummonAllUnlocked = true;
    bool IsSummonRandomUnlocked = true;
    bool IsNukeAllUnlocked = true;
    WordType wordType = WordType::World1;  // where the player is
    int currentHealth = -1;                // kept for the next respawn; -1 when none is
    std::vector<WordType> unlockedWorlds;  // by rebirths; World1 is always open

    PlayerProfile();

    /// Needs the game manager's tables.
    void Load();

    /// Writes the mode's own keys, and the shared ones that changed, and flushes.
    void Save();

    /// The spendable cash, as far as 64 bits can hold it.
    std::int64_t Cash() const;

    /// Gains count double while doubled cash is held; a cost that the cash does not cover is refused and changes
    /// nothing. False when refused.
    bool ChangeCash(std::int64_t amount);

    /// The reward of a finish before `ChangeCash` credits it: the money-bonus level's cost, times the world's
    /// factor, times 2 while doubled cash is held.
    std::int64_t CalculateFinalReward() const;

    int GetWorldVideoWatchedCount(WordType world) const { return worldVideos.Get(world); }

    /// Saves and flushes.
    void IncrementWorldVideoWatchedCount(WordType world);

    int GetBoosterVideoWatchedCount(IapType type) const { return boosterVideos.Get(type); }

    /// Saves without a flush.
    void IncrementBoosterVideoWatchedCount(IapType type) { boosterVideos.Increment(type); }

    /// Neither saves.
    void SetUnlockBooster(IapType type);
    bool GetBoosterUnlock(IapType type) const;

private:
    /// The shared values as they were read, or last written.
    struct SharedValues {
        int Speed = 0;
        int Rebirth = 0;
        float monneyBonus = 0;
        bool DoubleCash = false;
        bool DoubleSpeed = false;
        int speedLevel = 0;
        int moneyBonusLevel = 0;
    };

    double GainFactor() const override { return DoubleCash ? 2 : 1; }

    /// Raises `CashEvent`, and saves.
    void OnCashChanged() override;

    SharedValues SharedNow() const;
    void LoadWorlds();
    void SaveShared();

    SharedValues stored;
    bool cashChanged = false;
    std::vector<int> Boosters;
    VideoCounter<WordType> worldVideos;
    VideoCounter<IapType> boosterVideos;
};

}  // namespace Pavrel

#pragma once

#include <optional>

#include "modes/quarrow/events.h"

namespace Quarrow {

/// What the mode knows of the player beside the courses. It only reads the store: the gold is the other modes', and
/// what is earned here is spent here or lost when the mode is left.
class PlayerProfiles {
public:
    static constexpr float DefaultGold = 50;

    float Gold = DefaultGold;
    int Gem = 0;
    int Rank = 1000;
    int avaPlayer = 0;
    bool IsRemoveAds = true;

    PlayerProfiles() { Load(); }
    void Load();

    /// "Gold" as a float; an older save holds an integer, of which 0 or less reads as 3,000,000,000.
    void LoadGold(float goldBase);

    /// Raises `GoldEvent` with the new balance. A gain also buzzes.
    void ChangeGold(int value);

    bool GetRemoveAds() const { return IsRemoveAds; }

private:
    std::optional<GoldEvent> goldEvent;  // made on first use, then raised again and again
};

/// The level that the mode starts at: 1 to `LevelCount()`, whatever the store holds. Past the last it goes round
/// again; 0 or less is the first.
int LoadCurrentLevel();

/// Writes "g_l" and flushes.
void SaveCurrentLevel(int level);

}  // namespace Quarrow

#pragma once

#include <limits>

#include "hub/save/shared_id_list.h"
#include "modes/shared/shared.h"

namespace Ormund {
using Common::SharedIdList;

/// What a player's save holds alike for both house modes, under the same keys and in the same formats: gold, gems,
/// cups and rank, the level and the avatar, the free zibbit, the zibbits in the house and every kind ever placed, the
/// last new kind, and the server. Each mode's profile is built on it and adds its own.
class SharedPlayerValues {
public:
    static constexpr float StartingGold = 50;

    int Level = 1;
    float Gold = StartingGold;
    int Gem = 0;
    int Cup = 0;
    int Rank = 1000;
    int avaPlayer = 0;         // 0 man, 1 woman
    int getZibbitRatting = 0;  // 1 once the free zibbit was given

    // The zibbits in the player's house, in order of arrival, and every kind ever placed. Several modes write these
    // keys: a number that is no kind of this mode is skipped here and kept in the save.
    SharedIdList zibbitInventory;
    SharedIdList zibbitUnlock;

    int latestZibbit = 0;  // as stored
    bool IsFirstOpenIOSPlatform = false;
    int ServerType = 0;

    SharedPlayerValues();

    int GetCup() const { return Cup; }
    int GetRank() const { return Rank; }
    void SetRank(int value) { Rank = value; }
    void SetServerType(int value) { ServerType = value; }
    int GetServerType() const { return ServerType; }
    void SetFirstOpenIosPlatform(bool value) { IsFirstOpenIOSPlatform = value; }
    bool GetFirstOpenIosPlatform() const { return IsFirstOpenIOSPlatform; }

    /// The first zibbit of that kind leaves the list. The argument is a kind, not a position.
    void RemoveZibbitInventoryAtIndex(int value);

    /// Whether a stored number is a zibbit kind of this mode.
    static bool IsZibbit(int number);

protected:
    static constexpr int MostCount = std::numeric_limits<int>::max() / 2;

    /// Reads these keys from the store, and writes them to it; the profile flushes.
    void LoadShared();
    void SaveShared() const;

private:
    void LoadGold();
};

}  // namespace Ormund

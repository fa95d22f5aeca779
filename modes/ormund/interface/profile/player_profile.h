#pragma once

#include "modes/ormund/interface/data/game_config.h"
#include "modes/ormund/interface/profile/side_profiles.h"
#include "modes/shared/houses/shared_player_values.h"

namespace Ormund {

/// The mode's save: gold, cups and rank, the world, the zibbits in the house, and the side profiles. Most keys are
/// shared with the Lunvik mode. It reads the store when it is made; only `Save` writes it.
class PlayerProfiles : public SharedPlayerValues,
                       public HouseModeProfiles<BoosterProfiles, InventoryProfiles, HouseProfile> {
public:
    SeasonProfiles seasonProfiles;

    // The zibbits in the house of the second world, in order of arrival; a number that is no kind of this mode is
    // skipped here and kept in the save.
    SharedIdList zibbitCubelandInventory;

    bool IsFirstOpen = false;
    GameMode _GameMode = GameMode::Normal;

    /// Reads the store, then marks the server as the one with rivals for the next run. The tables and the
    /// configuration must outlive it.
    PlayerProfiles(const Tables& tables, const GameConfig& config);
    PlayerProfiles(const PlayerProfiles&) = delete;
    PlayerProfiles& operator=(const PlayerProfiles&) = delete;

    /// Writes every key and flushes. `isQuit` sends the world back to normal first.
    void Save(bool isQuit);

    /// A gain plays the coin sound and vibrates. Either way the total changes and `GoldEvent` says so.
    void ChangeGold(int value);

    /// Adds the cups; then `CupChangeEvent` and `AddCupEvent`.
    void SetCup(int cup);

    /// What slot income is multiplied by.
    float GetRateGold() const;

    /// The kind last collected for the first time; `None` when the save names another mode's.
    ZibbitType LatestZibbit() const;

    /// Into the list of the world that the player is in; a first kind of the normal world joins the collection.
    void AddZibbitToInventoryAtIndex(ZibbitType type);
    void AddZibbitInventory(ZibbitType type);
    void AddZibbitCubelandInventory(ZibbitType type);

    /// The first zibbit of that kind leaves the second world's list. The argument is a kind, not a position.
    void RemoveZibbitCubelandInventoryAtIndex(int value);

    /// Between the normal world and the second one; the season ends in the normal world.
    void SetGameMode();
    void SetGameMode(GameMode value) { _GameMode = value; }

    void SetFirstOpen(bool value) { IsFirstOpen = value; }

    /// Called when a kind joins the collection, for the HUD's count.
    Callback<> onCollectionChanged;

private:
    void Load();

    const Tables& tables;
    const GameConfig& config;
};

}  // namespace Ormund

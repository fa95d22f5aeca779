#pragma once

#include "hub/tables/tables.h"
#include "modes/dravik/data/tables.h"
#include "modes/dravik/profile/player_profile.h"

namespace Dravik {

/// Owns the mode's saved profile, its configuration and its tables, which the scene fills in.
class Dk_GameManager : public SerializedSingleton<Dk_GameManager> {
public:
    Dk_PlayerProfile DkPlayerProfile;  // loaded as the manager is made
    Dk_GameConfig gameConfig;
    RawSpawnRandomOnMapData rawSpawnRandomOnMapData;
    RawSpawnLoopData rawSpawnLoopData;
    RawSpawnZibbitVipData rawSpawnZibbitVipData;
    RawCollectionData rawCollectionData;
    RawRarityStyleData rawRarityStyleData;
    RawInterDataData rawInterData;
    CommonRawBotNameData rawNameAiData;

    /// Writes the whole profile and makes it last: on pause, on quit and when the scene ends, home included.
    void SaveProfile();

private:
    void Init() override;
};

inline Dk_GameManager& Game() {
    return *Dk_GameManager::Instance();
}
inline Dk_PlayerProfile& Profile() {
    return Game().DkPlayerProfile;
}

}  // namespace Dravik

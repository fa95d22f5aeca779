#pragma once

#include "hub/sound/audio_profile.h"
#include "hub/tables/tables.h"
#include "modes/dravik/data/tables.h"
#include "modes/dravik/profile/player_profile.h"

namespace Dravik {

/// The mode's effects by `Dk_SoundType`, from data/dravik/sounds.json.
using Dravik_AudioProfile = GameAudioProfile<Dk_SoundType>;

/// Owns the mode's saved profile, and its configuration, tables and sounds, which the scene fills in.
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
    Dravik_AudioProfile audioProfile;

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

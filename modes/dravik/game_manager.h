#pragma once

#include "hub/sound/audio_profile.h"
#include "hub/tables/tables.h"
#include "modes/dravik/data/sprite_collection.h"
#include "modes/dravik/data/tables.h"
#include "modes/dravik/pool.h"
#include "modes/dravik/profile/player_profile.h"

namespace Dravik {

/// The mode's effects by `Dk_SoundType`, from data/dravik/sounds.json.
using Dravik_AudioProfile = GameAudioProfile<Dk_SoundType>;

/// Owns the mode's saved profile, and its configuration, tables, templates and sounds, which the scene fills in.
class Dk_GameManager : public SerializedSingleton<Dk_GameManager> {
public:
    Dk_PlayerProfile DkPlayerProfile;  // loaded as the manager is made
    Dk_ObjectPooling DkObjectPooling;
    Dk_SpriteCollection spriteCollection;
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
inline Dk_ObjectPooling& Pool() {
    return Game().DkObjectPooling;
}

/// Entries of the book: the total of every "found/total".
inline int BookSize() {
    return static_cast<int>(Game().rawCollectionData.rawCollections.size());
}

void PlaySound(Dk_SoundType sound);

}  // namespace Dravik

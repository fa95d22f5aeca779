#pragma once

#include "hub/sound/audio_profile.h"
#include "modes/fendly/data/sprite_collection.h"
#include "modes/fendly/pool.h"
#include "modes/fendly/profile/player_profile.h"

namespace Fendly {

using fy_audioProfile = GameAudioProfile<FendlySoundType>;

/// All that the rest of the mode reads: tables, profile, templates, pictures and sounds.
class fyGameManager : public SerializedSingleton<fyGameManager> {
public:
    const fyGameConfig gameConfig = fyGameConfig::Load();
    const fyTables tables = fyTables::Load();
    const Fendly::fySpriteCollection fySpriteCollection{tables, gameConfig};
    const fy_audioProfile AudioProfile = Data::Load("fendly/sounds.json").As<fy_audioProfile>();
    Fendly::fyPlayerProfile fyPlayerProfile{tables};
    Fendly::fyPool fyPool;
    Fendly::fyPoolUI fyPoolUI;

private:
    void Init() override;
};

// Short ways to the one manager and what it holds. They work from the moment the scene wakes, not in its recipe.
inline fyGameManager& Manager() {
    return *fyGameManager::Instance();
}
inline const fyTables& Tables() {
    return Manager().tables;
}
inline const fySpriteCollection& Sprites() {
    return Manager().fySpriteCollection;
}
inline fyPlayerProfile& Profile() {
    return Manager().fyPlayerProfile;
}
inline fyPool& Pools() {
    return Manager().fyPool;
}

void PlaySound(FendlySoundType sound);

/// There is one loop: starting another replaces it, and stopping ends whichever plays.
void SetLoopSound(bool isPlaying, FendlySoundType sound);

}  // namespace Fendly

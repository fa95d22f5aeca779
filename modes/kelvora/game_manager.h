#pragma once

#include "hub/sound/audio_profile.h"
#include "modes/kelvora/data/outfit_table.h"
#include "modes/kelvora/data/sprite_collection.h"
#include "modes/kelvora/pool.h"
#include "modes/kelvora/profile/player_profile.h"

namespace Kelvora {

using kv_AudioProfile = GameAudioProfile<kv_Soutype>;

/// Owns the mode's tables, its pool and the saved profile.
class kv_GameManager : public SerializedSingleton<kv_GameManager> {
public:
    Kelvora::kvObjectPool kvObjectPool;
    Kelvora::kvSpriteCollection kvSpriteCollection;
    RawShopOutfitData rawShopOutfitData;
    Kelvora::kv_AudioProfile kv_AudioProfile;
    RawInterDataData rawInterData;
    kv_PlayerProfiles kvPlayerProfile;

    /// Writes the profile and makes it last.
    void SaveProfile();

private:
    void Init() override;
};

inline kv_GameManager& Game() {
    return *kv_GameManager::Instance();
}
inline kv_PlayerProfiles& Profile() {
    return Game().kvPlayerProfile;
}
inline kvObjectPool& Pool() {
    return Game().kvObjectPool;
}

void PlaySound(kv_Soutype sound);

}  // namespace Kelvora

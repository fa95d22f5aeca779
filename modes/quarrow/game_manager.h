#pragma once

#include "hub/sound/audio_profile.h"
#include "modes/quarrow/data/config.h"
#include "modes/quarrow/data/equipment.h"
#include "modes/quarrow/data/pets.h"
#include "modes/quarrow/data/zibbits.h"
#include "modes/quarrow/pool.h"
#include "modes/quarrow/profile/player_profile.h"

namespace Quarrow {

using QW_AudioProfile = GameAudioProfile<SoundType>;

/// Holds the tuning, the tables, the templates and the profile of the mode.
class GameManager : public SerializedSingleton<GameManager> {
public:
    static constexpr int DefaultLevel = 1;

    GameConfig gameConfig;
    RawNameAiCollectionData rawNameAiData;
    ObjectPool objectPool;
    RawQWZibbitData rawQWZibbitData;
    RawQWCashShopData rawQWCashShopData;
    RawPetData rawPetData;
    RawInterDataData rawInterData;
    QW_AudioProfile qw_AudioProfile;
    std::unique_ptr<PlayerProfiles> PlayerProfile;

    static int LoadCurrentLevel() { return Quarrow::LoadCurrentLevel(); }
    static void SaveCurrentLevel(int level) { Quarrow::SaveCurrentLevel(level); }

    bool TryGetEquippedSkin(CharacterType& characterType) const;
    bool TrySetEquippedSkin(CharacterType characterType) const;

    const std::vector<RawQWZibbit>& GetRawQWZibbits() const { return rawQWZibbitData.rawQWZibbits; }
    const RawQWCashShop* TryGetCashShopItemData(CashShopItemType itemType) const;

    /// Its picture, or none.
    static Sprite TryGetZibbitIcon(const RawQWZibbit& row);
    static Sprite TryGetCharacterSprite(CharacterType characterType);

private:
    void Init() override;
};

inline GameManager& Game() {
    return *GameManager::Instance();
}
inline ObjectPool& Pool() {
    return Game().objectPool;
}

/// Through the hub, which plays the mode's effects from its profile.
void PlaySound(SoundType sound);

}  // namespace Quarrow

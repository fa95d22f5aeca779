#pragma once

#include "core/process/process_manager.h"
#include "hub/settings.h"
#include "hub/sound/audio_profile.h"
#include "modes/quarrow/data/config.h"
#include "modes/quarrow/data/equipment.h"
#include "modes/quarrow/data/pets.h"
#include "modes/quarrow/data/zibbits.h"
#include "modes/quarrow/pool.h"
#include "modes/quarrow/profile/player_profile.h"

namespace Quarrow {

using QW_AudioProfile = GameAudioProfile<SoundType>;

/// A ride's figures; nothing on the courses is ridden yet.
struct VehicleInfo {
    float MoveSpeed = 0;
    float CameraDistance = 0;
};

/// Where the skins would be looked after; the hub's shop does it all.
class SkinManager : public Component {
public:
    void SetInfo() {}
};

/// Holds the tuning, the tables, the templates and the profile of the mode.
class GameManager : public SerializedSingleton<GameManager> {
public:
    static constexpr int DefaultLevel = 1;

    GameConfig gameConfig;
    RawNameAiCollectionData rawNameAiData;
    ObjectPool objectPool;
    RawQWZibbitData rawQWZibbitData;
    RawQWCashShopData rawQWCashShopData;
    RawQWCharacterTypeData rawQWCharacterTypeData;  // empty: the skin shop reads the hub's
    RawPetData rawPetData;
    RawInterDataData rawInterData;
    QW_AudioProfile qw_AudioProfile;
    std::unique_ptr<ProcessManager> processManager;  // made at set-up; nothing on the courses runs a process
    std::unique_ptr<PlayerProfiles> PlayerProfile;

    static int LoadCurrentLevel() { return Quarrow::LoadCurrentLevel(); }
    static void SaveCurrentLevel(int level) { Quarrow::SaveCurrentLevel(level); }

    bool TryGetEquippedSkin(CharacterType& characterType) const;
    static bool TryGetSettingData(SettingData*& settings);
    /// Whether the hook is the player's, in the shared slaps.
    static bool TryGetGrapplingHookOwned(bool& owned);
    static bool TrySetGrapplingHookOwned(bool owned);
    const std::vector<RawQWCashShop>& GetRawQWCashShopItems() const;
    bool TrySetEquippedSkin(CharacterType characterType) const;

    const std::vector<RawQWZibbit>& GetRawQWZibbits() const { return rawQWZibbitData.rawQWZibbits; }
    const RawQWCashShop* TryGetCashShopItemData(CashShopItemType itemType) const;

    /// Its picture, or none.
    static Sprite TryGetZibbitIcon(const RawQWZibbit& row);
    /// The colour of the frame that a slot of that rarity is shown in.
    static bool TryGetZibbitFrame(RarityType rarity, Color& frame);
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

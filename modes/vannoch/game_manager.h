#pragma once

#include "hub/settings.h"
#include "hub/sound/audio_profile.h"
#include "modes/vannoch/data/tables.h"
#include "modes/vannoch/profile/player_profile.h"

namespace Vannoch {

class Vh_pool;

using Vh_AduioProfile = GameAudioProfile<SoundType>;

/// Owns the mode's tables, its pool and its save. It must wake before the rest of the scene.
class Vh_GameManager : public Singleton<Vh_GameManager> {
public:
    Ref<Vh_pool> Pool;
    VhRawCarryDataData rawCarryData = VhRawCarryDataData::Load();
    VhRawSpeedDataData rawSpeedData = VhRawSpeedDataData::Load();
    VhRawEnemyDataData rawEnemyDataData = VhRawEnemyDataData::Load();
    VhRawRebirthDataData RawRebirthDataData = VhRawRebirthDataData::Load();
    VhRawIAPShopData rawIAPShopData = VhRawIAPShopData::Load();
    VhRawMonneyBonusDataData rawMonneyBonusDataData = VhRawMonneyBonusDataData::Load();
    RawZibBitHolderData rawZibBitHolderData = RawZibBitHolderData::Load();
    VhRawZibbitData rawZibbitData = VhRawZibbitData::Load();
    Vh_GameConfig gameConfig = Vh_GameConfig::Load();
    RawHidingSpotData rawHidingSpotData = RawHidingSpotData::Load();
    RawOutFitSpawnData rawOutFitSpawnData = RawOutFitSpawnData::Load();
    Vh_AduioProfile vhAduioProfile = Data::Load("vannoch/sounds.json").As<Vh_AduioProfile>();
    CommonRawBotNameData rawBotName67Data;
    SettingData settingData;

    PlayerProfile playerProfile;
    std::map<ZibbitType, VhRawZibbit> ZibbitDataDict;

    /// Indexes the zibbit table by type. The first row of a type wins.
    void InitData();

    /// Null for a type without a row.
    const VhRawZibbit* FindZibbit(ZibbitType type) const;

private:
    void Init() override;
    void OnFocus(bool focused) override;
    void SaveProfiles();
};

inline Vh_GameManager& Game() {
    return *Vh_GameManager::Instance();
}

inline PlayerProfile& Profile() {
    return Game().playerProfile;
}

/// Through the hub's sound manager, which obeys the settings.
void PlaySound(SoundType sound);

}  // namespace Vannoch

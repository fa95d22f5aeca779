#pragma once

#include "hub/sound/audio_profile.h"
#include "modes/pavrel/data/tables.h"
#include "modes/pavrel/profile/player_profile.h"

namespace Pavrel {

using pz_67AudioProfile = GameAudioProfile<pz67_SoundType>;

class Pool;

/// Holds the race's tables and its save. It must wake before the rest of the scene, and goes with it.
class pz_GameManager : public Singleton<pz_GameManager> {
public:
    Ref<Pavrel::Pool> Pool;
    RawHealthDataData rawHealthData = RawHealthDataData::Load();
    RawSpeedDataData rawSpeedData = RawSpeedDataData::Load();
    RawMonneyBonusDataData rawMonneyBonusData = RawMonneyBonusDataData::Load();
    RawEnemyDataData rawEnemyDataData = RawEnemyDataData::Load();
    RawRebirthDataData RawRebirthDataData = RawRebirthDataData::Load();
    RawWorldDataData rawWorldData = RawWorldDataData::Load();
    RawSlapDataData rawSlapData;  // the hub's, as it is when the manager wakes
    RawCoilDataData rawCoilData;
    RawIAPShopData rawIAPShopData = RawIAPShopData::Load();
    RawAIDataData rawAIData = RawAIDataData::Load();
    RawInterDataData rawInterData = LoadAdBreaks();
    RawBotName67Data rawBotName67Data;  // the hub's names
    pz_67AudioProfile pz_67AudioProfile = Data::Load("pavrel/sounds.json").As<Pavrel::pz_67AudioProfile>();
    MaterialCollection materialCollection = MaterialCollection::Load();
    PzRawOutFitSpawnData rawOutFitSpawnData = PzRawOutFitSpawnData::Load();

    PlayerProfile playerProfile;

private:
    void Init() override;
    void OnFocus(bool focused) override;
    void SaveProfile();
};

inline pz_GameManager& Game() {
    return *pz_GameManager::Instance();
}

inline PlayerProfile& Profile() {
    return Game().playerProfile;
}

/// Through the hub's audio manager, from the race's own profile.
void PlaySound(pz67_SoundType sound);

}  // namespace Pavrel

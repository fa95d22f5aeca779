#pragma once

#include <memory>

#include "hub/sound/audio_profile.h"
#include "modes/ormund/interface/data/enums.h"
#include "modes/ormund/interface/data/game_config.h"
#include "modes/ormund/interface/data/material_collection.h"
#include "modes/ormund/interface/profile/player_profile.h"
#include "modes/ormund/interface/progress/flag_data_collection.h"
#include "modes/shared/houses/setting_data.h"

namespace Ormund {

/// The mode's sound effects, from data/ormund/sounds.json.
using KV_AudioData = GameAudioProfile<kv_SoundType>;

/// What the rest of the mode reads: configuration, tables, settings and the player's profile. It lives for the whole
/// run, but saves only while the mode is entered, so that a profile read on an earlier visit never writes over what
/// other modes saved since.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr SingletonAttribute Attribute{"OrmundGameManager", true};

    const GameConfig gameConfig = GameConfig::Load();
    const Tables tables;
    const MaterialCollection materialCollection = MaterialCollection::AllSkins();  // what the players' skins paint
    const LeaderBoard::FlagDataCollection FlagDataCollection = LeaderBoard::FlagDataCollection::Painted();
    Scripts::SettingData settingData;
    const KV_AudioData kv_AudioData = Data::Load("ormund/sounds.json").As<KV_AudioData>();

    /// Null until the first entry.
    PlayerProfiles* PlayerProfile() const { return playerProfile.get(); }

    /// A profile read afresh from the store, in place of the one held.
    void InitPlayerProfile();

    /// The mode begins: a fresh profile, the mode's sounds, and the switches for the hub's vibration.
    void EnterMode();

    /// The mode ends: its profile is saved, and from now on left alone.
    void LeaveMode();

    /// While the mode runs; the hub's pause and quit come here too.
    void SaveProfile();

    /// Runs first at every save: what the scene still holds for the profile goes into it.
    Callback<> beforeSave;

    /// The first row of that type in the normal world's table; the first real kind when there is none.
    const RawZibbit& GetRawZibbit(ZibbitType type) const;

private:
    void Init() override;

    std::unique_ptr<PlayerProfiles> playerProfile;
    bool isModeRunning = false;
};

inline GameManager& Manager() {
    return *GameManager::Instance();
}

}  // namespace Ormund

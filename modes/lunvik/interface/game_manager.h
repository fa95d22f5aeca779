#pragma once

#include <memory>

#include "core/process/process_manager.h"
#include "hub/sound/audio_profile.h"
#include "modes/lunvik/interface/data/game_config.h"
#include "modes/lunvik/interface/profile/player_profile.h"
#include "modes/lunvik/world/road/legend_zibbits.h"
#include "modes/shared/houses/setting_data.h"

namespace Lunvik {

/// The mode's sound effects, from data/lunvik/sounds.json.
using lv_AudioProfile = GameAudioProfile<lv_Soutype>;

/// What the rest of the mode reads: configuration, tables, settings and the player's profile. It belongs to the
/// mode's scene, reads the profile when the scene is made and saves it when the game pauses or quits and when the
/// scene ends, the way home included.
class GameManager02 : public Singleton<GameManager02> {
public:
    GameConfig gameConfig = GameConfig::Load();
    const Tables tables;
    Ormund::Scripts::SettingData settingData;
    const LegendZibbitData& legendZibbitData = tables.legendZibbitData;  // built with the tables
    const lv_AudioProfile lv_AudioProfile = Data::Load("lunvik/sounds.json").As<Lunvik::lv_AudioProfile>();

    /// Ticked every frame; no component of this mode launches a process on it.
    ProcessManager& GetProcessManager() { return *processManager; }
    PlayerProfiles& PlayerProfile() const { return *playerProfile; }

    /// A profile read afresh from the store, in place of the one held.
    void InitPlayerProfile();

    /// The whole profile, now.
    void SaveData();

    /// When the game takes remote values: the advertising intervals go to the ad layer, and the switches that hide
    /// the outfit button and the ad break are turned off.
    void GetRemoteConfig();

    /// The row of a zibbit of this mode; the first row for a number that is none.
    const RawLVZibbit& GetRawLVZibbit(int type) const;

private:
    void Init() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

    std::unique_ptr<ProcessManager> processManager;
    std::unique_ptr<PlayerProfiles> playerProfile;
};

/// The profile of the player playing now.
inline PlayerProfiles& Profile() {
    return GameManager02::Instance()->PlayerProfile();
}

}  // namespace Lunvik

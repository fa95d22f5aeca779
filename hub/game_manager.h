#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/process/process_manager.h"
#include "hub/mode_record.h"
#include "hub/profile/player_profile.h"
#include "hub/settings.h"
#include "hub/sound/vibration.h"
#include "hub/tables/sprite_collection.h"
#include "hub/tables/tables.h"

namespace Common {

/// The keys of the remote configuration that the hub reads.
namespace RemoteConfigParameters {
inline constexpr const char* inter_interval = "inter_interval";
inline constexpr const char* is_show_inter_to_home = "is_show_inter_to_home";
}  // namespace RemoteConfigParameters

struct CommonGameConfig {
    std::vector<std::string> allMiniGameLabels;
    int inter_interval = 0;              // seconds between interstitials
    bool is_show_inter_to_home = false;  // asks for one on entering a mode and on coming home

    /// Takes the two values from the remote configuration, and hands the interval on to the advertising layer.
    void GetRemoteConfig();
};

/// What lasts for the whole run: the shared profile, the settings, the hub's tables and the list of modes.
class CommonGameManager : public SerializedSingleton<CommonGameManager> {
public:
    static constexpr SingletonAttribute Attribute{"GameManager", true};

    Common::CommonPlayerProfile CommonPlayerProfile;
    CommonGameConfig commonGameConfig;
    ProcessManager processManager;
    SettingData settingData;
    VibrationData vibrationData;
    CommonSpriteCollection commonSpriteCollection;

    RawGameItemData rawGameItemData;
    RawCharacterTypeData rawCharacterTypeData;
    RawSlapDataData rawSlapData;
    RawCoilDataData rawCoilData;
    RawAdminData rawAdminData;
    RawFinishObbyData rawFinishObbyData;
    CommonRawBotNameData commonRawBotNameData;

    std::vector<ModeRecord> modes;                 // those that this build has, in the order of the mode list
    std::map<MiniGameID, std::string> miniGameId;  // their names as the player reads them

    /// Null for a mode that this build does not have.
    const ModeRecord* FindMode(MiniGameID id) const { return FindRow(modes, &ModeRecord::id, id); }

    /// The mode that start-up enters: the first record that asks for it, else the first record. Null with no modes.
    const ModeRecord* StartUpMode() const;

    void SaveProfile() { CommonPlayerProfile.Save(); }
    std::string GetRandomBotName() const;

    /// Takes the remote values, if the remote configuration is set to supply them.
    void GetRemoteConfig();

private:
    void Init() override;
    void OnUpdate() override { processManager.UpdateProcesses(Time::Delta()); }
    void OnPause(bool paused) override;
    void OnQuit() override { SaveProfile(); }
};

// Short ways to the one manager and its profiles.
inline CommonGameManager& Hub() {
    return *CommonGameManager::Instance();
}
inline CommonPlayerProfile& SharedProfile() {
    return Hub().CommonPlayerProfile;
}
inline CommonSkinProfile& SkinProfile() {
    return SharedProfile().CommonSkinProfile;
}
inline CommonEquipProfile& EquipProfile() {
    return SharedProfile().CommonEquipProfile;
}

}  // namespace Common

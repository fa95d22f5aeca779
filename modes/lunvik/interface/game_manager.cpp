/*
 * Builds the mode's process manager and the player's profile, in that order, when the singleton
 * starts, then ticks and pauses the processes and gives the profile's save to the hub's autosave
 * as a callback.
 */
#include "modes/lunvik/interface/game_manager.h"

#include "hub/save/auto_save.h"
#include "services/remote_config/remote_config_manager.h"

namespace Lunvik {

void GameManager02::Init() {
    processManager = std::make_unique<ProcessManager>();
    InitPlayerProfile();
    object().Add<AutoSave>(Callback<>{this, &GameManager02::SaveData});
}

void GameManager02::InitPlayerProfile() {
    playerProfile = std::make_unique<PlayerProfiles>(tables, gameConfig);
}

void GameManager02::GetRemoteConfig() {
    const auto remote = TessarGame::RemoteConfig::RemoteConfigManager::Instance();
    if (remote && remote->remoteConfigData.isGetRemoteConfig) gameConfig.GetRemoteConfig();
}

void GameManager02::SaveData() {
    if (playerProfile) playerProfile->Save();
}

const RawLVZibbit& GameManager02::GetRawLVZibbit(int type) const {
    if (const RawLVZibbit* row = tables.rawLVZibbitData.Row(type)) return *row;
    // An unknown number still yields a valid reference, provided the table holds at least one row:
    // front() of an empty table is undefined.
    return tables.rawLVZibbitData.rawLVZibbits.front();
}

void GameManager02::OnUpdate() {
    processManager->UpdateProcesses(Time::Delta());
}

void GameManager02::OnPause(bool paused) {
    processManager->PauseProcesses(paused);
}

}  // namespace Lunvik

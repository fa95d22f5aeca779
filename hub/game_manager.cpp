/*
 * Holds the manager's run-long duties: saving the profile, taking remote values, and choosing the
 * start-up mode and bot names.
 */
#include "hub/game_manager.h"

#include "engine/platform/application.h"
#include "services/remote_config/remote_config_manager.h"
#include "services/services.h"

namespace Common {

void CommonGameManager::Init() {
    Application::SetTargetFrameRate(60);
    Log::SetEnabled(false);
}

void CommonGameManager::OnPause(bool paused) {
    processManager.PauseProcesses(paused);
    // Saved on pausing too, as a system may end a paused application without a regular quit.
    if (paused) SaveProfile();
}

void CommonGameManager::GetRemoteConfig() {
    const auto remote = RemoteConfigManager::Instance();
    if (remote && remote->remoteConfigData.isGetRemoteConfig) commonGameConfig.GetRemoteConfig();
}

// Needs the remote configuration's instance to exist; the manager's method of the same name checks
// that before calling.
void CommonGameConfig::GetRemoteConfig() {
    const auto remote = RemoteConfigManager::Instance();
    inter_interval = remote->GetInt(RemoteConfigParameters::inter_interval);
    is_show_inter_to_home = remote->GetBool(RemoteConfigParameters::is_show_inter_to_home);
    AdManager::Instance()->adsConfig.interAdsIntervalTime = static_cast<float>(inter_interval);
}

const ModeRecord* CommonGameManager::StartUpMode() const {
    if (const ModeRecord* mode = FindRow(modes, &ModeRecord::entersAtStartUp, true)) return mode;
    return modes.empty() ? nullptr : &modes.front();
}

std::string CommonGameManager::GetRandomBotName() const {
    const auto& names = commonRawBotNameData.commonRawBotNames;
    // With an empty name table the bot is called by a random four-digit number, such as 4821.
    return names.empty() ? std::to_string(Random().Range(1000, 9999)) : Random().Pick(names).name;
}

}  // namespace Common

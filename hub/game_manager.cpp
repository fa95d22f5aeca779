#include "hub/game_manager.h"

#include "engine/platform/application.h"

namespace Common {

void CommonGameManager::Init() {
    Application::SetTargetFrameRate(60);
    Log::SetEnabled(false);
}

void CommonGameManager::OnPause(bool paused) {
    processManager.PauseProcesses(paused);
    if (paused) SaveProfile();
}

std::string CommonGameManager::GetRandomBotName() const {
    const auto& names = commonRawBotNameData.commonRawBotNames;
    return names.empty() ? std::to_string(Random().Range(1000, 9999)) : Random().Pick(names).name;
}

}  // namespace Common

/*
 * Sets a target of 60 frames a second and gives AutoSave a callback that saves the profile, then
 * flushes the store.
 */
#include "modes/glastor/game_manager.h"

#include "engine/platform/application.h"
#include "engine/platform/store.h"
#include "hub/save/auto_save.h"

namespace Glastor {

void GameManager::Init() {
    Application::SetTargetFrameRate(60);
    object().Add<AutoSave>(Callback<>{this, &GameManager::SaveProfile});
}

void GameManager::SaveProfile() {
    PlayerProfiler.Save();
    Store::Flush();
}

}  // namespace Glastor

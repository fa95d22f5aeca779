#include "modes/dravik/game_manager.h"

#include "engine/platform/store.h"
#include "hub/save/auto_save.h"

namespace Dravik {

void Dk_GameManager::Init() {
    object().Add<AutoSave>(Callback<>{this, &Dk_GameManager::SaveProfile});
    Log::SetEnabled(false);
}

void Dk_GameManager::SaveProfile() {
    DkPlayerProfile.Save();
    Store::Flush();
}

}  // namespace Dravik

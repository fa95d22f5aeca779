#include "modes/pavrel/game_manager.h"

#include "engine/platform/application.h"
#include "hub/game_manager.h"
#include "hub/save/auto_save.h"
#include "hub/sound/audio_manager.h"

namespace Pavrel {

void pz_GameManager::Init() {
    Application::SetTargetFrameRate(60);
    if (const auto hub = CommonGameManager::Instance()) {
        rawSlapData = hub->rawSlapData;
        rawCoilData = hub->rawCoilData;
        rawBotName67Data = hub->commonRawBotNameData;
    }
    playerProfile.Load();
    // The end of the scene saves too, so that what going home leaves in the profile, such as the player's health,
    // is kept.
    object().Add<AutoSave>(Callback<>{this, &pz_GameManager::SaveProfile});
}

void pz_GameManager::OnFocus(bool focused) {
    if (!focused) SaveProfile();
}

void pz_GameManager::SaveProfile() {
    playerProfile.Save();
}

void PlaySound(pz67_SoundType sound) {
    if (const auto audio = AudioManager::Instance()) audio->PlayGameSound(sound);
}

}  // namespace Pavrel

/*
 * Registers the saving of the mode's profile with the hub's autosave, and passes the mode's sounds
 * on to the hub's audio manager.
 */
#include "modes/dravik/game_manager.h"

#include "engine/platform/store.h"
#include "hub/save/auto_save.h"
#include "hub/sound/audio_manager.h"

namespace Dravik {

void Dk_GameManager::Init() {
    object().Add<AutoSave>(Callback<>{this, &Dk_GameManager::SaveProfile});
    Log::SetEnabled(false);
}

void Dk_GameManager::SaveProfile() {
    // Written first, so that the flush includes it.
    DkPlayerProfile.Save();
    Store::Flush();
}

void PlaySound(Dk_SoundType sound) {
    Common::AudioManager::Instance()->PlayGameSound(sound);
}

}  // namespace Dravik

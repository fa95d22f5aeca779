/*
 * Hooks the saving of the profile up to AutoSave and passes the mode's sounds to the audio
 * manager. SaveProfile flushes the store after writing to it.
 */
#include "modes/kelvora/game_manager.h"

#include "engine/platform/store.h"
#include "hub/save/auto_save.h"
#include "hub/sound/audio_manager.h"

namespace Kelvora {

void kv_GameManager::Init() {
    object().Add<AutoSave>(Callback<>{this, &kv_GameManager::SaveProfile});
    Log::SetEnabled(false);
}

void kv_GameManager::SaveProfile() {
    kvPlayerProfile.Save();
    Store::Flush();
}

void PlaySound(kv_Soutype sound) {
    Common::AudioManager::Instance()->PlayGameSound(sound);
}

}  // namespace Kelvora

/*
 * Sets up the saving of the profile and switches the log off at initialisation, and passes the
 * mode's sounds on to the hub's audio manager.
 */
#include "modes/fendly/game_manager.h"

#include "engine/platform/log.h"
#include "hub/save/auto_save.h"
#include "hub/sound/audio_manager.h"

namespace Fendly {

void fyGameManager::Init() {
    object().Add<AutoSave>(Callback<>{this, [this] { fyPlayerProfile.Save(); }});
    Log::SetEnabled(false);
}

void PlaySound(FendlySoundType sound) {
    AudioManager::Instance()->PlayGameSound(sound);
}

void SetLoopSound(bool isPlaying, FendlySoundType sound) {
    AudioManager::Instance()->SetGameLoopSound(isPlaying, sound);
}

}  // namespace Fendly

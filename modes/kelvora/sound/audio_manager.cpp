/*
 * Follows the hub's sound settings from start until destruction, when it calls `Restore`, and
 * plays single clips by type.
 */
#include "modes/kelvora/sound/audio_manager.h"

#include "hub/game_manager.h"

namespace Kelvora {

void AudioManager::OnStart() {
    Follow(*this, Hub().settingData);
}

void AudioManager::OnDestroy() {
    Restore();
}

void AudioManager::PlaySound(SoundType type) {
    if (const AudioClip clip = audioClips.GetClip(type)) audioSource->PlayOneShot(clip);
}

}  // namespace Kelvora

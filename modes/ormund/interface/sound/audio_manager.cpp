/*
 * Ties the mixer to the mode's settings one frame after the scene starts, undoes that when the
 * object is destroyed, and plays single clips on request.
 */
#include "modes/ormund/interface/sound/audio_manager.h"

#include "engine/platform/log.h"
#include "modes/ormund/interface/game_manager.h"

namespace Ormund {

void AudioManager::OnStart() {
    Run(FollowSettings());
}

Task AudioManager::FollowSettings() {
    co_await NextFrame();  // the game manager's own start-up comes first
    const auto manager = GameManager::Instance();
    if (!manager) {
        Log::Error("❌ GameManager.Instance is NULL");
        co_return;
    }
    Follow(*this, manager->settingData);
}

void AudioManager::OnDestroy() {
    Restore();
}

void AudioManager::PlaySound(SoundType type) {
    // PlayOneShot lets clips overlap, so a new sound does not cut off the one before.
    if (const AudioClip clip = _audioClips.GetClip(type); clip && _audioSource) _audioSource->PlayOneShot(clip);
}

}  // namespace Ormund

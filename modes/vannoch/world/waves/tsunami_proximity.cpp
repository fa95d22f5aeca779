/*
 * Plays a looping rumble from the first contact with a sound zone until the wave is disabled, with
 * a volume that follows the distance along z.
 */
#include "modes/vannoch/world/waves/tsunami_proximity.h"

#include "engine/physics/collider.h"
#include "hub/game_manager.h"

namespace Vannoch {

void Vh_TsunamiProximity::OnWake() {
    _audioSource->loop = true;
    _audioSource->playOnEnable = false;
    _audioSource->Stop();
}

void Vh_TsunamiProximity::OnDisable() {
    _audioSource->Stop();
    // An empty listener lets the next contact start the sound again.
    listener = nullptr;
}

void Vh_TsunamiProximity::OnTriggerEnter(Collider& other) {
    if (listener || !other.HasTag(Tags::SoundZone)) return;
    listener = other.transform();
    // Sets volume and mute before the first sample is heard.
    OnUpdate();
    _audioSource->Play();
}

// Sounds have no place in the world, so the rumble swells and fades by itself.
void Vh_TsunamiProximity::OnUpdate() {
    constexpr float SilentDistance = 130;  // metres
    if (!listener) return;
    // At 65 metres nearness is 0.5 and the volume 0.25.
    const float nearness = InverseLerp(SilentDistance, 0, std::abs(listener->position().z - transform().position().z));
    _audioSource->volume = nearness * nearness;
    _audioSource->mute = !Hub().settingData.IsSoundOn || Time::Scale() == 0;
}

}  // namespace Vannoch

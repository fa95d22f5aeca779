#pragma once

#include "engine/audio/audio_source.h"
#include "modes/vannoch/vannoch.h"

namespace Vannoch {

/// A wave's rumble: it begins when the wave reaches the sound zone around the player and lasts as long as the wave.
class Vh_TsunamiProximity : public Component {
public:
    Ref<AudioSource> _audioSource;

private:
    void OnWake() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Transform> listener;  // the zone that it met; empty while it is silent
};

}  // namespace Vannoch

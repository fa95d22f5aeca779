#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/base/signal.h"

namespace Engine {

enum class MixerGroup { Sound, Music };

namespace Audio {

/// Until this succeeds the game runs silent, and sources behave exactly as if they were heard.
bool OpenDevice();

/// The volume of the group "sound" or "music": 0 dB leaves it as it is, -80 dB is silence. False for another name.
bool SetGroupDecibels(std::string_view group, float decibels);
float GroupGain(MixerGroup group);

/// Heard whenever a source begins a clip.
Signal<const AudioClip&>& Started();

/// For the frame loop: brings the device in line with the sources, and holds it while the application is paused.
void Update();

}  // namespace Audio
}  // namespace Engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/art.h"
#include "engine/audio/audio_clip.h"

namespace Art {

/// The effect or loop of that name in data/art/sounds.json. An unknown name is a fatal fault.
AudioClip Sound(std::string_view name);

/// The piece of that name in data/art/music.json. It loops without a seam.
AudioClip Music(std::string_view name);

std::vector<std::string> SoundNames();
std::vector<std::string> MusicNames();

}  // namespace Art

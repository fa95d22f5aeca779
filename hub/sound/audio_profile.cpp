/*
 * Reads a mode's music from its data by name, and looks up effect clips by their enumeration
 * number.
 */
#include "hub/sound/audio_profile.h"

namespace Common {

AudioClip BaseGameAudioProfile::GetClipFromEnumInt(int enumValue) const {
    const auto entry = clips.find(enumValue);
    return entry == clips.end() ? AudioClip{} : entry->second;
}

void BaseGameAudioProfile::ReadMusic(const Data& profile) {
    // A field left out gives an empty clip, so a profile may do without an intro or background
    // music.
    const auto piece = [&](std::string_view field) {
        return profile.Has(field) ? Art::Music(profile.Get<std::string>(field)) : AudioClip{};
    };
    bgMusic = piece("bgMusic");
    introMusic = piece("introMusic");
    musicVolume = profile.Get("musicVolume", 1.0f);
    for (const auto& name : profile.Get("backgroundLoops", std::vector<std::string>{})) {
        backgroundLoops.push_back(Art::Music(name));
    }
}

}  // namespace Common

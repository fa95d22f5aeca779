#pragma once

#include <map>
#include <vector>

#include "art/sound/sounds.h"
#include "engine/platform/data.h"
#include "hub/hub.h"

namespace Common {

/// A mode's music, and its effects by the numbers of its own sound enumeration.
class BaseGameAudioProfile {
public:
    AudioClip bgMusic;
    float musicVolume = 1;
    AudioClip introMusic;                    // played first; without a playlist it loops
    std::vector<AudioClip> backgroundLoops;  // the playlist, in random order

    /// No clip when the value has none.
    AudioClip GetClipFromEnumInt(int enumValue) const;
    bool IsEmpty() const { return clips.empty(); }

protected:
    void ReadMusic(const Data& profile);

    std::map<int, AudioClip> clips;
};

/// The profile of one sound enumeration. As data, with names from data/art/:
///
///     {"introMusic": "fendly", "musicVolume": 0.5, "sounds": {"Jump": "jump", "Money": "coin"}}
template <NamedEnum SoundType>
class GameAudioProfile : public BaseGameAudioProfile {
public:
    static GameAudioProfile Read(const Data& source) {
        GameAudioProfile profile;
        profile.ReadMusic(source);
        for (const auto& [name, clip] : source["sounds"].Fields()) {
            const auto sound = EnumFromName<SoundType>(name);
            if (!sound) clip.Fail("no sound has this name");
            profile.Add(*sound, Art::Sound(clip.template As<std::string>()));
        }
        return profile;
    }

    /// The first clip given for a sound is the one that plays.
    void Add(SoundType sound, AudioClip clip) { clips.emplace(static_cast<int>(sound), std::move(clip)); }

    AudioClip GetClip(SoundType sound) const { return GetClipFromEnumInt(static_cast<int>(sound)); }
};

NAMED_ENUM(CommonSoundType, std::int32_t, ButtonClick, Rebirth, Move, Jump, Die);

/// The hub's own effects, which every mode may play.
using GameSoundProfile = GameAudioProfile<CommonSoundType>;

}  // namespace Common

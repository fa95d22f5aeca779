/*
 * Hands out audio clips by name, reading each recipe into a score on the first request and
 * returning the stored clip after that. The recipes and the clips made from them share one
 * Library, obtained through PerRun. Effects and music have separate maps, so an effect and a piece
 * may have the same name.
 */
#include "art/sound/sounds.h"

#include <map>

#include "art/sound/scores.h"

namespace Art {
namespace {

struct Library {
    using Clips = std::map<std::string, AudioClip, std::less<>>;

    Data effects = Data::Load("art/sounds.json");
    Data music = Data::Load("art/music.json");
    Clips effectClips;
    Clips musicClips;
};

AudioClip Cached(Library::Clips& clips, std::string_view name, const std::function<Score()>& read) {
    if (const auto known = clips.find(name); known != clips.end()) return known->second;
    const Score score = read();
    // The clip keeps its own copy of the score, as the local one is gone by the time samples are
    // asked for. Rendering is left to that callback, so a lookup stays cheap.
    return clips[std::string(name)] = {std::string(name), score.length, [score] { return score.Render(); }};
}

}  // namespace

AudioClip Sound(std::string_view name) {
    auto& library = PerRun<Library>();
    return Cached(library.effectClips, name, [&] { return ReadEffect(library.effects[name]); });
}

AudioClip Music(std::string_view name) {
    auto& library = PerRun<Library>();
    return Cached(library.musicClips, name,
                  [&] { return ReadMusic(library.music["pieces"][name], library.music["instruments"]); });
}

std::vector<std::string> SoundNames() {
    return PerRun<Library>().effects.FieldNames();
}
std::vector<std::string> MusicNames() {
    return PerRun<Library>().music["pieces"].FieldNames();
}

}  // namespace Art

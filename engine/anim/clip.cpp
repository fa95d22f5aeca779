/*
 * Reads the clips of a rig from data and samples them at a given time. Reading goes from the set
 * to its clips and on to their tracks and events, and refuses input that would break the
 * arithmetic or the searches done later, such as keys out of order or a length of 0. Sampling can
 * therefore rely on sorted, non-empty tracks.
 */
#include "engine/anim/clip.h"

#include "engine/base/text.h"
#include "engine/platform/data.h"

namespace Engine {
namespace {

Vec3 ValueAt(const std::vector<Clip::Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Clip::Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Clip::Key& last = *std::prev(next);
    // Before the first key and after the last, the nearest value holds. Between 0 at 0 s and -90
    // at 0.4 s, time 0.1 is a quarter of the way, which eases to about 0.156 and gives about -14.
    return LerpUnclamped(last.value, next->value, glm::smoothstep(last.time, next->time, time));
}

Vec3 PartPose::* ChannelNamed(std::string_view name, const Data& source) {
    if (name == "move") return &PartPose::move;
    if (name == "turn") return &PartPose::turn;
    if (name == "scale") return &PartPose::scale;
    source.Fail("a track ends in .move, .turn or .scale");
}

Clip::Track ReadTrack(std::string_view name, const Data& keys, const std::vector<std::string>& parts) {
    const auto words = Split(name, '.');
    const auto part = std::ranges::find(parts, words.front());
    if (part == parts.end()) keys.Fail("no such part");

    Clip::Track track{static_cast<int>(part - parts.begin()), ChannelNamed(words.back(), keys), {}};
    for (const Data& key : keys.Items()) {
        const auto numbers = key.As<std::vector<float>>();
        if (numbers.size() != 4) key.Fail("a key is [seconds, x, y, z]");
        // Equal times are refused as well, because easing divides by the gap between two keys.
        if (!track.keys.empty() && numbers[0] <= track.keys.back().time) key.Fail("keys go in order of time");
        track.keys.push_back({numbers[0], {numbers[1], numbers[2], numbers[3]}});
    }
    if (track.keys.empty()) keys.Fail("a track needs a key");
    return track;
}

std::vector<ClipEvent> ReadEvents(const Data& rows, float length) {
    std::vector<ClipEvent> events;
    for (const Data& row : rows.Items()) {
        const auto time = row.Get<float>("time");
        if (time > length) row.Fail("the event comes after the end of its clip");
        // Equal times are allowed here. The order matters because players walk the events by index
        // and search them by time.
        if (!events.empty() && time < events.back().time) row.Fail("events go in order of time");
        events.push_back({row.Get<std::string>("name"), time, row.Get("sure", false)});
    }
    return events;
}

Clip ReadClip(const Data& row, const ClipSet& set) {
    Clip clip;
    if (row.Has("base")) {
        // `set` holds only the clips read so far, so a clip cannot be based on itself.
        const auto base = set.clips.find(row.Get<std::string>("base"));
        if (base == set.clips.end()) row["base"].Fail("no such clip before this one");
        clip = base->second;
    }
    clip.length = row.Get("length", clip.length);
    // Players divide by the length.
    if (clip.length <= 0) row["length"].Fail("must be above 0");
    clip.loopFrom = row.Get("loopFrom", clip.loopFrom);
    // Events replace those of the base as a whole, while tracks are added after the base's, so a
    // new track wins over an inherited one for the same channel.
    if (row.Has("events")) clip.events = ReadEvents(row["events"], clip.length);
    if (row.Has("tracks")) {
        for (const auto& [name, keys] : row["tracks"].Fields()) clip.tracks.push_back(ReadTrack(name, keys, set.parts));
    }
    return clip;
}

}  // namespace

void PartPose::BlendTowards(const PartPose& other, float weight) {
    move = LerpUnclamped(move, other.move, weight);
    // Angles blend as plain numbers, not the short way round: halfway from 350 to 10 is 180.
    turn = LerpUnclamped(turn, other.turn, weight);
    scale = LerpUnclamped(scale, other.scale, weight);
}

void Clip::Sample(float time, std::span<PartPose> pose) const {
    for (const Track& track : tracks) pose[track.part].*track.channel = ValueAt(track.keys, time);
}

ClipSet ClipSet::Read(const Data& file) {
    ClipSet set{file.Get<std::vector<std::string>>("parts"), {}};
    for (const auto& [name, row] : file["clips"].Fields()) set.clips.emplace(name, ReadClip(row, set));
    return set;
}

}  // namespace Engine

#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace Engine {

class Data;

/// How far one rigid part is from its rest pose.
struct PartPose {
    Vec3 move;      // metres
    Vec3 turn;      // Euler angles
    Vec3 scale{1};  // factors

    void BlendTowards(const PartPose& other, float weight);
};

/// A moment in a clip that the model's components are told about.
struct ClipEvent {
    std::string name;
    float time = 0;     // seconds
    bool sure = false;  // raised even when the clip is cut short: for events that close what the clip opened
};

/// Key frames for some of the parts of a model. Values ease in and out from key to key.
struct Clip {
    struct Key {
        float time;  // seconds
        Vec3 value;
    };

    struct Track {
        int part;
        Vec3 PartPose::* channel;
        std::vector<Key> keys;  // in order of time, never empty
    };

    float length = 1;           // seconds
    float loopFrom = Infinity;  // where it goes on from after its end; otherwise it holds its last pose
    std::vector<Track> tracks;  // of two tracks for one channel the later holds
    std::vector<ClipEvent> events;

    bool loops() const { return loopFrom < length; }

    /// Overwrites the channels that it has tracks for and leaves the rest of the pose as it is.
    void Sample(float time, std::span<PartPose> pose) const;
};

/// The clips of one rig. A key is [seconds, x, y, z]; a clip with a "base" starts as a copy of that earlier clip.
///
///     {"parts": ["Lid"],
///      "clips": {"open": {"length": 0.4, "events": [{"name": "OnOpen", "time": 0.3, "sure": true}],
///                         "tracks": {"Lid.turn": [[0, 0, 0, 0], [0.4, -90, 0, 0]]}}}}
struct ClipSet {
    std::vector<std::string> parts;  // names of objects below the animator
    std::map<std::string, Clip, std::less<>> clips;

    static ClipSet Read(const Data& file);
};

}  // namespace Engine

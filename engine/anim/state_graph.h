#pragma once

#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/anim/parameters.h"

namespace Engine {

/// One thing that a layer can be doing.
struct AnimationState {
    /// How long a state lasts once its condition has stopped holding.
    enum class Stay {
        No,
        ToEnd,    // "stay": "toEnd": to the end of its clip; it starts again if the condition holds then
        ForGood,  // "stay": "forGood": until `unless` holds
    };

    std::string name;
    Condition when;
    Condition unless;  // ends a stay early
    Stay stay = Stay::No;

    /// None lets the layers below show. Several are a 1-D blend: clip N is whole where the parameter `blend` is N.
    /// The first one gives the timing and the events.
    std::vector<Clip> clips;
    ParameterId blend = "";

    float fade = 0.1f;   // seconds of the cross-fade into it
    bool exact = false;  // play depends on the pose (a hit box, a rope), so it is written even when nobody looks
};

/// The state machine of an animator: layers from the bottom up, each a list of states in order of precedence.
///
/// There are no arrows between states. A layer is in the first state that is called for or still staying, and in its
/// last state when there is none, so no mix of parameters can leave a model stranded in a pose.
///
///     {"layers": [[{"name": "open", "clip": "open", "when": "IsOpen"}, {"name": "shut", "clip": "shut"}]]}
struct StateGraph {
    using Layer = std::vector<AnimationState>;

    std::vector<std::string> parts;
    std::vector<Layer> layers;

    static StateGraph Read(const Data& graph, const ClipSet& clips);
};

}  // namespace Engine

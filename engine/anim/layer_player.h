#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/anim/state_graph.h"

namespace Engine {

/// Plays one layer of a state graph for an `Animator`: picks the state, keeps the time and cross-fades.
/// The events that fall due are added to `due`.
class LayerPlayer {
public:
    using Events = std::vector<std::string_view>;

    explicit LayerPlayer(const StateGraph::Layer& states);

    const AnimationState& state() const { return *plays.back().state; }

    /// Seconds of the current state over the length of its first clip, past 1 once it has run on; 0 without a clip.
    float normalizedTime() const;

    /// Of the current state's first clip, in seconds; 0 without a clip.
    float stateLength() const;

    /// Whether the current state is still fading in over another.
    bool isInTransition() const { return plays.size() > 1; }

    /// Goes into that state at once, at that share of its clip, and keeps to it for one pass of the clip unless a state
    /// before it is called for. False when the layer has no state of that name.
    bool Enter(std::string_view name, float normalizedTime, Events& due);

    void Advance(float seconds, const ParameterValues& values, Events& due);

    /// Jumps to the layer's last state.
    void Reset(Events& due);

    /// Lays this layer over `pose`.
    void Apply(const ParameterValues& values, std::span<PartPose> pose) const;

private:
    /// One visit to a state.
    struct Play {
        const AnimationState* state;
        float weight;      // over the plays before it
        float time = 0;    // seconds into the clip
        float played = 0;  // seconds since it began, loops included
        std::size_t nextEvent = 0;
        bool asked = false;  // by name, not by its condition

        bool IsOver() const;
        bool IsStaying(const ParameterValues& values) const;
        void Advance(float seconds, Events* due);
        void CutShort(Events& due) const;
        void Sample(const ParameterValues& values, std::span<PartPose> pose) const;
    };

    void Choose(const ParameterValues& values, Events& due);

    const StateGraph::Layer* states;  // the animator keeps the graph alive
    std::vector<Play> plays;          // the current one last, after those that it is fading in over
};

}  // namespace Engine

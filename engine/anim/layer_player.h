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

    void Advance(float seconds, const ParameterValues& values, Events& due);

    /// Jumps to the layer's last state.
    void Reset(Events& due);

    /// Lays this layer over `pose`.
    void Apply(const ParameterValues& values, std::span<PartPose> pose) const;

private:
    /// One visit to a state.
    struct Play {
        const AnimationState* state;
        float weight;    // over the plays before it
        float time = 0;  // seconds into the clip
        std::size_t nextEvent = 0;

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

/*
 * Keeps a stack of visits to states, with the current one last and those it is fading in over
 * before it. A step first chooses the state, then moves every visit on, and finally drops the
 * oldest while the one above covers it fully or the stack is too long. `Apply` blends the stack
 * from oldest to newest over the pose it is given.
 */
#include "engine/anim/layer_player.h"

namespace Engine {
namespace {

/// A parameter that flickers while the animator stands still would pile fades up without end.
constexpr std::size_t MostPlays = 4;

using Stay = AnimationState::Stay;

void Blend(std::span<PartPose> pose, std::span<const PartPose> other, float weight) {
    for (std::size_t part = 0; part < pose.size(); ++part) pose[part].BlendTowards(other[part], weight);
}

}  // namespace

// The last state is the fallback, so a layer needs at least one state.
LayerPlayer::LayerPlayer(const StateGraph::Layer& states) : states(&states), plays{{&states.back(), 1}} {}

void LayerPlayer::Advance(float seconds, const ParameterValues& values, Events& due) {
    Choose(values, due);
    // Only the current play raises events. Those fading out handed over their sure events in
    // `CutShort` and would raise them twice.
    for (Play& play : plays) play.Advance(seconds, &play == &plays.back() ? &due : nullptr);
    while (plays.size() > MostPlays || (plays.size() > 1 && plays[1].weight >= 1)) plays.erase(plays.begin());
}

void LayerPlayer::Choose(const ParameterValues& values, Events& due) {
    const Play& current = plays.back();
    // Order is priority: the first state that holds wins, even over a current one further down
    // that wants to stay. The last state is not tested; the search ends on it when nothing else
    // holds.
    const auto chosen = std::find_if(states->begin(), states->end() - 1, [&](const AnimationState& state) {
        return (&state == current.state && current.IsStaying(values)) || state.when.Holds(values);
    });
    // A `ToEnd` state that is over but chosen again starts afresh with a new play.
    const bool again = chosen->stay == Stay::ToEnd && current.IsOver();
    if (&*chosen == current.state && !again) return;

    // Must come before the `push_back`, which may move the plays and leave `current` dangling.
    current.CutShort(due);
    // Without a fade the weight starts at 1, which also keeps `Play::Advance` from dividing by a
    // fade of 0.
    plays.push_back({&*chosen, chosen->fade > 0 ? 0.0f : 1.0f});
}

void LayerPlayer::Reset(Events& due) {
    plays.back().CutShort(due);
    plays = {{&states->back(), 1}};
}

void LayerPlayer::Apply(const ParameterValues& values, std::span<PartPose> pose) const {
    if (plays.size() == 1) return plays.front().Sample(values, pose);

    // Every play is sampled over this same copy, not over the play before it, so a channel that
    // the new state has no track for fades back to the layers below. With weights 1, 0.5 and 0.5
    // the plays count for 0.25, 0.25 and 0.5.
    const std::vector<PartPose> below(pose.begin(), pose.end());
    plays.front().Sample(values, pose);
    for (const Play& play : std::span(plays).subspan(1)) {
        auto own = below;
        play.Sample(values, own);
        Blend(pose, own, play.weight);
    }
}

float LayerPlayer::normalizedTime() const {
    const Play& current = plays.back();
    return current.state->clips.empty() ? 0 : current.played / current.state->clips.front().length;
}

float LayerPlayer::stateLength() const {
    const auto& clips = plays.back().state->clips;
    return clips.empty() ? 0 : clips.front().length;
}

bool LayerPlayer::Enter(std::string_view name, float normalizedTime, Events& due) {
    const auto chosen = std::ranges::find(*states, name, &AnimationState::name);
    if (chosen == states->end()) return false;

    plays.back().CutShort(due);
    Play play{&*chosen, 1};
    play.asked = true;
    if (!chosen->clips.empty()) {
        const Clip& clip = chosen->clips.front();
        // `played` keeps the full amount while `time` stops at the end: entering a 2 s clip at 1.5
        // gives 3 and 2.
        play.played = std::max(normalizedTime, 0.0f) * clip.length;
        play.time = std::min(play.played, clip.length);
        // Events before the starting point are skipped; one exactly on it is still raised by the
        // next step.
        play.nextEvent = std::ranges::lower_bound(clip.events, play.time, {}, &ClipEvent::time) - clip.events.begin();
    }
    plays = {play};
    return true;
}

bool LayerPlayer::Play::IsOver() const {
    // The time of a looping clip drops back below its length, so such a clip is not over between
    // steps.
    return state->clips.empty() || time >= state->clips.front().length;
}

bool LayerPlayer::Play::IsStaying(const ParameterValues& values) const {
    // Uses `played`, because `time` starts again with each loop.
    const bool firstPass = !state->clips.empty() && played < state->clips.front().length;
    const bool stays =
        state->stay == Stay::ForGood || (state->stay == Stay::ToEnd && !IsOver()) || (asked && firstPass);
    // `unless` overrules every reason to stay.
    return stays && !state->unless.Holds(values);
}

void LayerPlayer::Play::Advance(float seconds, Events* due) {
    if (weight < 1) weight = Clamp01(weight + seconds / state->fade);
    if (state->clips.empty()) return;

    const Clip& clip = state->clips.front();
    time += seconds;
    played += seconds;
    // Repeats because a long step can pass the end more than once. With length 1 and `loopFrom`
    // 0.25, a step from 0.9 to 1.1 raises the events up to the end, goes back to 0.35, then raises
    // those from 0.25 to 0.35.
    while (true) {
        for (; nextEvent < clip.events.size() && clip.events[nextEvent].time <= time; ++nextEvent) {
            if (due) due->push_back(clip.events[nextEvent].name);
        }
        if (time < clip.length || !clip.loops()) break;
        time -= clip.length - clip.loopFrom;
        nextEvent = std::ranges::lower_bound(clip.events, clip.loopFrom, {}, &ClipEvent::time) - clip.events.begin();
    }
    time = std::min(time, clip.length);
}

void LayerPlayer::Play::CutShort(Events& due) const {
    if (state->clips.empty()) return;
    for (const ClipEvent& event : std::span(state->clips.front().events).subspan(nextEvent)) {
        if (event.sure) due.push_back(event.name);
    }
}

void LayerPlayer::Play::Sample(const ParameterValues& values, std::span<PartPose> pose) const {
    const auto& clips = state->clips;
    if (clips.empty()) return;

    // Sharing one phase keeps clips of different lengths in step: 0.5 s into a first clip of 1 s
    // is 0.3 s into one of 0.6 s.
    const float phase = time / clips.front().length;
    // With three clips, a number of 1.25 mixes a quarter of the last into the middle one.
    const float place = std::clamp(values[state->blend].number, 0.0f, static_cast<float>(clips.size() - 1));
    const auto first = static_cast<std::size_t>(place);
    const float share = place - static_cast<float>(first);
    // This also keeps `first + 1` in range when `place` is on the last clip.
    if (share == 0) return clips[first].Sample(phase * clips[first].length, pose);

    // Copied before the first clip writes to `pose`, so that both start from the same values.
    std::vector<PartPose> second(pose.begin(), pose.end());
    clips[first].Sample(phase * clips[first].length, pose);
    clips[first + 1].Sample(phase * clips[first + 1].length, second);
    Blend(pose, second, share);
}

}  // namespace Engine

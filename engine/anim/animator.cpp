/*
 * Steps and poses animators in two separate stages. A step lets the layers choose states and move
 * time, then clears the triggers, moves a running target match and last raises the events
 * collected in `due`. Changes to the layers only mark the pose as stale; `WritePose` does the
 * costly work when a match, an `exact` state, the frame loop or the renderer asks for it. The
 * animators that run are held in one shared list, which `AdvanceAll` walks by index because events
 * may change it.
 */
#include "engine/anim/animator.h"

#include "engine/base/per_run.h"
#include "engine/physics/character_controller.h"

namespace Engine {
namespace {

/// In the order in which they were enabled. One that stops leaves a gap until the next step.
struct RunningAnimators : std::vector<Ref<Animator>> {};

}  // namespace

Animator::Animator(std::shared_ptr<const StateGraph> played) : graph(std::move(played)) {
    for (const auto& states : graph->layers) layers.emplace_back(states);
    weights.assign(layers.size(), 1);
}

void Animator::OnWake() {
    // A name that is not found still takes a slot, because tracks address `pose` by index and
    // `WritePose` pairs it with `parts` by that same index.
    for (const std::string& name : graph->parts) {
        const auto part = object().FindChild(name);
        parts.push_back(part ? Part{part, part->localPosition(), part->localRotation(), part->localScale()} : Part{});
    }
}

void Animator::OnEnable() {
    PerRun<RunningAnimators>().emplace_back(this);
}

void Animator::OnDisable() {
    // Blanked, not erased: this can happen inside the loop of `AdvanceAll`, where erasing would
    // shift the rest and make one miss its step.
    std::ranges::replace(PerRun<RunningAnimators>(), Ref(this), Ref<Animator>());
    // The sure events that this puts into `due` are not raised here; they wait for the next
    // `Advance` or successful `Play`.
    ResetLayers();
}

void Animator::SetFloat(ParameterId id, float target, float dampTime, float dt) {
    constexpr float CloseEnough = 0.001f;
    float& value = values.Edit(id).number;
    const bool arrives = dampTime <= 0 || std::abs(target - value) < CloseEnough;
    // The exponential is the share of the gap that stays, so two short steps end where one long
    // step would. From 0 towards 1 with `dampTime` 0.1 and `dt` 0.1 it is 0.37, which gives 0.63.
    value = arrives ? target : Lerp(target, value, std::exp(-dt / dampTime));
}

bool Animator::IsIn(std::string_view state) const {
    return std::ranges::any_of(layers, [&](const LayerPlayer& layer) { return layer.state().name == state; });
}

const LayerPlayer& Animator::Layer(int index) const {
    if (index < 0 || index >= static_cast<int>(layers.size()))
        throw Fault(fmt::format("an animator has no layer {}", index));
    return layers[index];
}

float Animator::NormalizedTime(int layer) const {
    return Layer(layer).normalizedTime();
}

float Animator::StateLength(int layer) const {
    const float length = Layer(layer).stateLength();
    return playbackSpeed > 0 ? length / playbackSpeed : Infinity;
}

bool Animator::IsInTransition(int layer) const {
    return Layer(layer).isInTransition();
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    // Called only for its range check, which must come before the indexing below.
    Layer(layer);
    if (!layers[layer].Enter(state, normalizedTime, due)) return false;
    poseIsStale = true;
    if (!due.empty()) RaiseEvents();
    return true;
}

float Animator::LayerWeight(int layer) const {
    Layer(layer);
    return weights[layer];
}

void Animator::SetLayerWeight(int layer, float weight) {
    Layer(layer);
    weights[layer] = Clamp01(weight);
    poseIsStale = true;
}

void Animator::MatchTarget(TargetMatch wanted) {
    if (!wanted.part) throw Fault("a target match needs a part");
    // Written as a negation so that a NaN bound is refused too.
    if (!(wanted.to > wanted.from)) throw Fault("a target match's window closes before it opens");
    if (layers.empty()) throw Fault("an animator without layers has no time to match over");
    if (!wanted.root) wanted.root = transform();
    match = std::move(wanted);
    // The address identifies the state; it stays valid because `graph` keeps the states alive.
    matchedState = &layers.front().state();
    matchedUpTo = std::max(match->from, layers.front().normalizedTime());  // what has played is not made up for
}

void Animator::InterruptMatchTarget(bool complete) {
    if (match && complete) MoveMatch(1);
    match.reset();
}

void Animator::Match() {
    if (!match) return;
    if (!match->part || !match->root || &layers.front().state() != matchedState) return match.reset();
    const float time = layers.front().normalizedTime();
    // Covers the time before the window opens, as `matchedUpTo` starts no lower than `from`, and
    // frames in which no time passes.
    if (time <= matchedUpTo) return;
    // For a window from 0.2 to 0.6, a frame that reaches 0.3 makes 0.1 / 0.4 = 0.25 of the way;
    // the next, reaching 0.45, makes 0.15 / 0.3 = 0.5 of what is left.
    const float share = time >= match->to ? 1 : (time - matchedUpTo) / (match->to - matchedUpTo);
    matchedUpTo = time;
    MoveMatch(share);
    if (time >= match->to) match.reset();
}

void Animator::MoveMatch(float share) {
    if (!match->part || !match->root) return;
    // Forces a fresh pose, because the way must be measured from where the clip puts the part now.
    poseIsStale = true;
    WritePose();
    const Vec3 way = (match->target - match->part->position()) * match->weight * share;
    if (way == Vec3{}) return;
    Object& root = match->root->object();
    const auto controller = root.Find<CharacterController>();
    if (controller && controller->IsActiveAndEnabled()) {
        controller->Move(way);
    } else {
        match->root->Translate(way);
    }
}

// Layer weights stay as they are, like the speed.
void Animator::Rebind() {
    values = {};
    ResetLayers();
}

void Animator::ResetLayers() {
    for (LayerPlayer& layer : layers) layer.Reset(due);
    poseIsStale = true;
}

void Animator::Advance(float seconds) {
    for (LayerPlayer& layer : layers) layer.Advance(seconds * playbackSpeed, values, due);
    // Only after the loop, so that every layer sees the same triggers.
    values.ClearTriggers();
    poseIsStale = true;
    Match();
    // Before the events, so that listeners find the parts of an `exact` state already in place.
    if (std::ranges::any_of(layers, [](const LayerPlayer& layer) { return layer.state().exact; })) WritePose();
    if (!due.empty()) RaiseEvents();
}

void Animator::RaiseEvents() {
    const auto listeners = object().FindAll<ClipListener>();
    // `due` is emptied first: a listener may call `Play`, which adds to it and raises events
    // itself.
    for (const std::string_view event : std::exchange(due, {})) {
        for (const auto& listener : listeners) {
            // Looked up again for each event, since an earlier one may have destroyed the
            // listener.
            if (ClipListener* target = listener.Get()) Guarded(typeid(*target), [&] { target->OnClipEvent(event); });
        }
    }
}

void Animator::WritePose() {
    if (parts.empty() || !std::exchange(poseIsStale, false)) return;

    // Starts from no offset at all, because clips write only the channels they have tracks for and
    // old values would otherwise linger.
    pose.assign(parts.size(), {});
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        if (weights[layer] >= 1) {
            layers[layer].Apply(values, pose);
        } else if (weights[layer] > 0) {
            // The layer is laid over a copy and the pose then moves towards it by the weight.
            // Channels that the layer leaves alone are equal in both and do not change.
            auto over = pose;
            layers[layer].Apply(values, over);
            for (std::size_t part = 0; part < pose.size(); ++part) pose[part].BlendTowards(over[part], weights[layer]);
        }
    }
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const Part& rest = parts[index];
        if (!rest.transform) continue;
        // Built on the stored rest pose, not on the current one, so offsets do not add up from
        // frame to frame.
        rest.transform->SetLocalPose(rest.position + pose[index].move, rest.rotation * Euler(pose[index].turn));
        rest.transform->SetLocalScale(rest.scale * pose[index].scale);
    }
}

void Animator::AdvanceAll() {
    auto& running = PerRun<RunningAnimators>();
    std::erase(running, Ref<Animator>());
    // By index: an event may enable another animator, which then waits for the next frame.
    for (std::size_t index = 0, count = running.size(); index < count; ++index) {
        if (Animator* animator = running[index].Get()) animator->Advance(Time::Delta());
    }
    // Posed now rather than as they are drawn, so that late update adjusts the pose instead of being overwritten.
    for (std::size_t index = 0; index < running.size(); ++index) {
        Animator* animator = running[index].Get();
        // The mark is used up here; `WritePoses` has to set it again for the next frame.
        if (animator && std::exchange(animator->wasInView, false)) animator->WritePose();
    }
}

void Animator::WritePoses(const std::function<bool(const Transform&)>& isInView) {
    for (const auto& animator : PerRun<RunningAnimators>()) {
        if (!animator || !isInView(animator->transform())) continue;
        animator->wasInView = true;
        animator->WritePose();
    }
}

}  // namespace Engine

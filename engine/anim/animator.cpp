#include "engine/anim/animator.h"

#include "engine/base/per_run.h"

namespace Engine {
namespace {

/// In the order in which they were enabled. One that stops leaves a gap until the next step.
struct RunningAnimators : std::vector<Ref<Animator>> {};

}  // namespace

Animator::Animator(std::shared_ptr<const StateGraph> played) : graph(std::move(played)) {
    for (const auto& states : graph->layers) layers.emplace_back(states);
}

void Animator::OnWake() {
    for (const std::string& name : graph->parts) {
        const auto part = object().FindChild(name);
        parts.push_back(part ? Part{part, part->localPosition(), part->localRotation(), part->localScale()} : Part{});
    }
}

void Animator::OnEnable() {
    PerRun<RunningAnimators>().emplace_back(this);
}

void Animator::OnDisable() {
    std::ranges::replace(PerRun<RunningAnimators>(), Ref(this), Ref<Animator>());
    ResetLayers();
}

void Animator::SetFloat(ParameterId id, float target, float dampTime, float dt) {
    constexpr float CloseEnough = 0.001f;
    float& value = values.Edit(id).number;
    const bool arrives = dampTime <= 0 || std::abs(target - value) < CloseEnough;
    value = arrives ? target : Lerp(target, value, std::exp(-dt / dampTime));
}

bool Animator::IsIn(std::string_view state) const {
    return std::ranges::any_of(layers, [&](const LayerPlayer& layer) { return layer.state().name == state; });
}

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
    values.ClearTriggers();
    poseIsStale = true;
    if (std::ranges::any_of(layers, [](const LayerPlayer& layer) { return layer.state().exact; })) WritePose();
    if (!due.empty()) RaiseEvents();
}

void Animator::RaiseEvents() {
    const auto listeners = object().FindAll<ClipListener>();
    for (const std::string_view event : std::exchange(due, {})) {
        for (const auto& listener : listeners) {
            if (ClipListener* target = listener.Get()) Guarded(typeid(*target), [&] { target->OnClipEvent(event); });
        }
    }
}

void Animator::WritePose() {
    if (parts.empty() || !std::exchange(poseIsStale, false)) return;

    pose.assign(parts.size(), {});
    for (const LayerPlayer& layer : layers) layer.Apply(values, pose);
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const Part& rest = parts[index];
        if (!rest.transform) continue;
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
}

void Animator::WritePoses(const std::function<bool(const Transform&)>& isInView) {
    for (const auto& animator : PerRun<RunningAnimators>()) {
        if (animator && animator->poseIsStale && isInView(animator->transform())) animator->WritePose();
    }
}

}  // namespace Engine

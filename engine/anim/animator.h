#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/layer_player.h"
#include "engine/scene/component.h"

namespace Engine {

/// For a component on an animator's object that wants the events of its clips.
class ClipListener {
public:
    virtual void OnClipEvent(std::string_view name) = 0;

protected:
    ~ClipListener() = default;
};

/// Plays a state graph on the objects below it that the graph names. Their poses when it wakes are the rest pose.
///
/// States, time and events move on every frame, after update and before late update. The parts themselves are posed
/// only when they are about to be drawn, in an `exact` state, and by `WritePose`.
///
/// Any name may be written; one that the graph does not use does nothing. While it is disabled or hidden it keeps its
/// numbers; it comes back in its first states, and raises then the sure events of what was cut short.
class Animator : public BuiltInComponent {
public:
    explicit Animator(std::shared_ptr<const StateGraph> graph);

    void SetBool(ParameterId id, bool value) { SetFloat(id, value ? 1 : 0); }
    void SetInt(ParameterId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetFloat(ParameterId id, float value) { values.Edit(id).number = value; }

    /// Moves the value towards `target`: about two thirds of the way in `dampTime` seconds.
    void SetFloat(ParameterId id, float target, float dampTime, float dt);

    bool GetBool(ParameterId id) const { return GetFloat(id) != 0; }
    int GetInt(ParameterId id) const { return static_cast<int>(GetFloat(id)); }
    float GetFloat(ParameterId id) const { return values[id].number; }

    /// A trigger is seen by the next step alone, so one that nothing answers cannot go off later.
    void SetTrigger(ParameterId id) { values.Edit(id).fired = true; }
    void ResetTrigger(ParameterId id) { values.Edit(id).fired = false; }

    /// 0 freezes the pose; states still change. Never below 0.
    float speed() const { return playbackSpeed; }
    void SetSpeed(float speed) { playbackSpeed = std::max(speed, 0.0f); }

    /// Whether any layer is in the state of that name.
    bool IsIn(std::string_view state) const;

    /// Back to the first states with every parameter cleared. The speed stays.
    void Rebind();

    /// One step by hand, as the engine makes every frame.
    void Advance(float seconds);

    /// Brings the parts up to date, for code that reads where one of them is.
    void WritePose();

    /// For the frame loop.
    static void AdvanceAll();

    /// For the renderer: poses the running animators that pass the test.
    static void WritePoses(const std::function<bool(const Transform&)>& isInView);

private:
    struct Part {
        Ref<Transform> transform;  // empty when the model has no such part
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ResetLayers();
    void RaiseEvents();

    std::shared_ptr<const StateGraph> graph;
    std::vector<LayerPlayer> layers;
    std::vector<Part> parts;
    std::vector<PartPose> pose;
    ParameterValues values;
    LayerPlayer::Events due;
    float playbackSpeed = 1;
    bool poseIsStale = true;
};

}  // namespace Engine

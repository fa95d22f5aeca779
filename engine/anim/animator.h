#pragma once

#include <functional>
#include <memory>
#include <optional>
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

/// Brings a part of a model to a point over a window of the base layer's state, by moving a root above the part: the
/// share of the way left that is made in a frame is the share of the window left that the frame plays, so the part
/// arrives as the window closes, whatever the clip does to it meanwhile.
struct TargetMatch {
    Ref<Transform> part;
    Vec3 target;
    Vec3 weight{1};       // for each world axis: 0 leaves that axis alone
    float from = 0;       // normalised time
    float to = 1;         // normalised time
    Ref<Transform> root;  // the animator's own object when empty; goes through its character controller if it has one
};

/// Plays a state graph on the objects below it that the graph names. Their poses when it wakes are the rest pose.
///
/// States, time and events move on every frame, after update and before late update. The parts themselves are posed
/// only in frames that are drawn, in an `exact` state, during a target match and by `WritePose`. A model that was in
/// view when the last frame was drawn is posed before late update, so what a component does to a part there is drawn;
/// one that has just come into view is posed as it is drawn.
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

    /// Of the state that a layer is in: seconds played over the length of its first clip, past 1 once it has run on.
    float NormalizedTime(int layer = 0) const;

    /// Seconds that one pass of the state's clip takes at this speed; infinite at speed 0.
    float StateLength(int layer = 0) const;

    /// Whether the layer is fading from one state into another.
    bool IsInTransition(int layer = 0) const;

    /// Goes into the state of that name at once, at that share of its clip, and keeps to it for one pass of the clip
    /// unless a state before it in the layer is called for. False, and nothing changes, when there is no such state.
    bool Play(std::string_view state, int layer = 0, float normalizedTime = 0);

    /// How much of a layer is laid over those below it, 0 to 1. At first 1; on the base layer, over the rest pose.
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Replaces any match under way. It ends when its window closes or the base layer leaves the state.
    void MatchTarget(TargetMatch match);
    bool IsMatchingTarget() const { return match.has_value(); }

    /// With `complete`, the rest of the way is made at once.
    void InterruptMatchTarget(bool complete = true);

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
    void Match();
    void MoveMatch(float share);
    const LayerPlayer& Layer(int index) const;

    std::shared_ptr<const StateGraph> graph;
    std::vector<LayerPlayer> layers;
    std::vector<float> weights;
    std::vector<Part> parts;
    std::vector<PartPose> pose;
    ParameterValues values;
    LayerPlayer::Events due;
    float playbackSpeed = 1;
    bool poseIsStale = true;
    bool wasInView = false;  // when the last frame was drawn

    std::optional<TargetMatch> match;
    const AnimationState* matchedState = nullptr;
    float matchedUpTo = 0;  // normalised time
};

}  // namespace Engine

/*
 * Works out a creature's idle pose from the time alone. Nothing is carried over between calls, so
 * frames may be skipped and the same time gives the same pose again. The body is posed first, then
 * each joint by the motion its name selects.
 */
#include "art/zibbits/idle_motion.h"

namespace Art {
namespace {

constexpr float AirborneHeight = 0.12f;  // metres
constexpr float HopRate = 4.6f;          // radians a second, like the other rates here
constexpr float HopHeight = 0.1f;        // metres
constexpr float Squash = 0.055f;         // share of the height
constexpr float Lean = 3;                // degrees

void PoseBody(Transform& body, bool airborne, float time) {
    const float beat = std::sin(time * HopRate), slowBeat = std::sin(time * HopRate / 2);
    // On the ground, the squared positive half of the beat keeps the feet down for half of each
    // 1.37 second cycle and makes take-off and landing smooth. In the air, the slow beat drifts up
    // to 0.1 m both above and below.
    const float lift = HopHeight * (airborne ? slowBeat : std::pow(std::max(0.0f, beat), 2.0f));
    const float stretch = 1 + Squash * beat * (airborne ? 0.3f : 1);
    // Keeps the volume constant, as girth squared times stretch is 1: a stretch of 1.055 gives a
    // girth of about 0.974.
    const float girth = 1 / std::sqrt(stretch);
    body.SetLocalPose(Axis::Up * lift, Euler(0, 0, Lean * slowBeat));
    body.SetLocalScale({girth, stretch, girth});
}

void PoseJoint(Transform& part, const Joint& joint, float time) {
    const float side = joint.mirrored ? -1 : 1;
    const auto swing = [&](float degrees, float rate) { return degrees * std::sin(time * rate); };
    // A joint's name must be one of the JointMotion names; a new motion needs a case here too.
    switch (EnumFromName<JointMotion>(joint.name).value()) {
        case JointMotion::Flap: return part.SetLocalRotation(Euler(0, 0, side * swing(20, 2 * HopRate)));
        case JointMotion::Wave: return part.SetLocalRotation(Euler(0, 0, side * swing(13, HopRate)));
        case JointMotion::Wag: return part.SetLocalRotation(Yaw(side * swing(22, 1.5f * HopRate)));
        case JointMotion::Sway: return part.SetLocalRotation(Euler(0, 0, swing(9, HopRate / 2)));
        case JointMotion::Nod: return part.SetLocalRotation(Euler(swing(9, HopRate), 0, 0));
        // Spin, Whirl and Roll turn steadily instead of swinging: 70 degrees a second is a full
        // turn in about 5.1 seconds.
        case JointMotion::Spin: return part.SetLocalRotation(Yaw(side * time * 70));
        case JointMotion::Whirl: return part.SetLocalRotation(Euler(0, 0, side * time * 500));
        case JointMotion::Roll: return part.SetLocalRotation(Euler(time * 240, 0, 0));
        // The offset is added to the pivot, not to the current position, so it can't build up from
        // frame to frame.
        case JointMotion::Hover: return part.SetLocalPosition(joint.pivot + Axis::Up * (side * swing(0.07f, 3.1f)));
        case JointMotion::Flicker: return part.SetLocalScale({1 + swing(0.06f, 13), 1 + swing(0.14f, 9), 1});
    }
}

}  // namespace

void PoseIdle(MeshRenderer& body, const Model& model, float time) {
    PoseBody(body.transform(), model.bounds.min.y > AirborneHeight, time);
    // Joint i drives part i + 1, so the renderer must already show this same model, with a part
    // for each joint.
    for (std::size_t i = 0; i < model.joints.size(); ++i) PoseJoint(*body.parts[i + 1], model.joints[i], time);
}

}  // namespace Art

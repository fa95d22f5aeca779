/*
 * Reads the starting pose once and then places the rig by the share of time elapsed, so the
 * glide's length does not depend on the frame rate.
 */
#include "modes/shared/camera/rig_blend.h"

namespace Shared {

RigPose PoseOf(const Transform& root, const Transform& pivot, const Transform& camera) {
    return {root.position(), root.rotation(), pivot.localRotation(), camera.localPosition()};
}

Task BlendRig(Transform& root, Transform& pivot, Transform& camera, RigPose to, float seconds) {
    const RigPose from = PoseOf(root, pivot, camera);
    const auto place = [&](float f) {
        root.SetPose(Lerp(from.position, to.position, f), Slerp(from.rotation, to.rotation, f));
        pivot.SetLocalRotation(Slerp(from.pivot, to.pivot, f));
        camera.SetLocalPosition(Lerp(from.camera, to.camera, f));
    };
    // With zero `seconds` the loop is skipped, which also avoids dividing by zero, and the last
    // step puts the rig at its goal.
    for (float elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        place(std::clamp(elapsed / seconds, 0.0f, 1.0f));
    }
    place(1);
}

}  // namespace Shared

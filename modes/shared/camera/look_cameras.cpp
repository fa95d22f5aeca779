#include "modes/shared/camera/look_cameras.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "modes/shared/camera/orbit_camera.h"

namespace Ormund {
using namespace Common;

namespace {

bool OnRightHalf(Vec2 pixel) {
    return pixel.x > static_cast<float>(Screen::Width()) * 0.5f;
}

/// The look area is itself a listener: anything else under the pointer is a panel or a button.
bool IsFreeForLook(Vec2 pixel, const std::function<Ref<Object>()>& lookField) {
    const auto listener = Inspection::ListenerAt(pixel);
    return !listener || (lookField && listener == lookField());
}

}  // namespace

// Looking about from the eyes.

void FirstPersonCamera::SetRotate() {
    const Vec3 angles = EulerAngles(transform().localRotation());
    xRotation = DeltaAngle(0, angles.x);
    yRotation = angles.y;
    isDragging = false;
}

void FirstPersonCamera::OnUpdate() {
    const auto touches = Input::Touches();
    if (touches.size() == 1) {
        const Touch& touch = touches[0];
        if (touch.phase == TouchPhase::Began && OnRightHalf(touch.position) &&
            IsFreeForLook(touch.position, lookField)) {
            isDragging = true;
            lastTouchPos = touch.position;
        }
        if (!touch.IsOver()) {
            if (isDragging && (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary)) {
                const Vec2 delta = touch.position - lastTouchPos;
                lastTouchPos = touch.position;
                // Screen y grows upwards, and a positive pitch looks down: a finger pushed up looks down, as a
                // hand on the camera would turn it.
                xRotation = std::clamp(xRotation + delta.y * sensitivity, -40.0f, 20.0f);
                yRotation += delta.x * sensitivity;
                yRotation = isRight ? std::clamp(yRotation, 210.0f, 330.0f) : std::clamp(yRotation, 20.0f, 150.0f);
                transform().SetLocalRotation(Euler(xRotation, yRotation, 0));
            }
            return;
        }
    }
    isDragging = false;
}

void FollowWithRig(Shared::OrbitFollow& rig, CameraFollow& follow, bool isFollowing, Quat& pivotRotation) {
    rig.SetEnabled(!isFollowing);
    follow.SetEnabled(isFollowing);
    if (isFollowing) {
        pivotRotation = rig.po->localRotation();
        rig.po->SetLocalRotation({});
    } else {
        rig.po->SetLocalRotation(pivotRotation);
    }
}

void CameraFollow::LookAtPlayer() {
    if (!target) return;
    const Vec3 goal = target->position() + offset;
    const Vec3 at = transform().position();
    transform().SetPosition(at + (goal - at) * std::clamp(followSpeed * Time::Delta(), 0.0f, 1.0f));
    transform().LookAt(target->position());
}

}  // namespace Ormund

#include "modes/ormund/world/camera/cameras.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"
#include "modes/ormund/hud/ui_manager.h"
#include "modes/ormund/world/game_controller.h"
#include "modes/ormund/world/player/third_person_controller.h"
#include "modes/shared/camera/orbit_camera.h"

namespace Ormund {

namespace {

bool OnRightHalf(Vec2 pixel) {
    return pixel.x > static_cast<float>(Screen::Width()) * 0.5f;
}

/// The look area is itself a listener: anything else under the pointer is a panel or a button.
bool IsFreeForLook(Vec2 pixel) {
    const auto listener = Inspection::ListenerAt(pixel);
    return !listener || listener == LookField();
}

}  // namespace

Ref<Object> LookField() {
    const auto root = GameController::Instance();
    const auto& rig = root ? root->_CameraController : nullptr;
    return rig && rig->_touchField ? Ref<Object>(rig->_touchField->object()) : nullptr;
}

// The rig: into the eyes.

Ref<Camera> CameraController::CameraToTake() {
    const auto player = Root()._pThirdPersonController;
    return player ? player->_shopCamera : nullptr;
}

// Over to the eyes, turned round to face yaw 180: the way that the lookout by the road looks out.
Shared::RigPose CameraController::PoseAt(const Camera& eyes) const {
    return {eyes.transform().position(), Yaw(HandOverYaw), Quat{}, Vec3{}};
}

void CameraController::ShowControls(bool isShown) {
    if (const auto ui = UIMainManager::Instance()) ui->JoyStick(isShown);
}

void CameraController::OnUpdate() {
    if (IsHandedOver() || IsBlending() || !_FollowPlayer || !_FollowPlayer->enabled() || !_CameraCollider) {
        tapFinger = -1;
        lastTapEnd = -1;
        return;
    }
    Zoom();
    WatchTaps();
}

// One finger that comes down on the look area and lifts again soon, where it came down; twice in a row is a double
// tap. A drag, a second finger or a button under it is none.
void CameraController::WatchTaps() {
    const double now = Time::UnscaledNow();
    const auto touches = Input::Touches();
    if (touches.size() > 1) tapFinger = -1;
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            const bool looks = touches.size() == 1 && OnRightHalf(touch.position) && IsFreeForLook(touch.position);
            tapFinger = looks ? touch.fingerId : -1;
            tapFrom = touch.position;
            tapBegan = now;
            continue;
        }
        if (touch.fingerId != tapFinger) continue;
        if (glm::distance(touch.position, tapFrom) > TapSlop || now - tapBegan > TapTime ||
            touch.phase == TouchPhase::Cancelled) {
            tapFinger = -1;
            continue;
        }
        if (touch.phase != TouchPhase::Ended) continue;
        tapFinger = -1;
        if (lastTapEnd >= 0 && now - lastTapEnd <= DoubleTapTime &&
            glm::distance(touch.position, lastTapAt) <= TapSlop) {
            lastTapEnd = -1;
            zoomedIn = false;  // a spread of two fingers holds the view in again
            _CameraCollider->ZoomIn(false);
        } else {
            lastTapEnd = now;
            lastTapAt = touch.position;
        }
    }
}

void CameraController::Zoom() {
    if (const Input::Wheel wheel = Input::WheelTurn(); wheel.notches != 0 && IsFreeForLook(wheel.position)) {
        if (wheel.notches > 0) {
            _CameraCollider->ZoomIn(true);
        } else {
            _CameraCollider->ZoomOut();
        }
    }
    // Two fingers on the look area: spread, the camera creeps in and holds; closed again, it goes back out.
    const auto touches = Input::Touches();
    if (touches.size() != 2 || touches[0].IsOver() || touches[1].IsOver() || !OnRightHalf(touches[0].position) ||
        !OnRightHalf(touches[1].position)) {
        pinchFrom = 0;
        return;
    }
    const float apart = glm::distance(touches[0].position, touches[1].position);
    if (pinchFrom == 0) {
        pinchFrom = apart;
    } else if (apart - pinchFrom > PinchStep && !zoomedIn) {
        zoomedIn = true;
        pinchFrom = apart;
        _CameraCollider->ZoomIn(true);
    } else if (pinchFrom - apart > PinchStep && zoomedIn) {
        zoomedIn = false;
        pinchFrom = apart;
        _CameraCollider->ZoomOut();
    }
}

}  // namespace Ormund

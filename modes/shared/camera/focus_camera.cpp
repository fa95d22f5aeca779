/*
 * Swaps two cameras around a flight, so that the picture does not jump. SetFocus first puts this
 * object at the main camera's pose and then flies off, while SetOutFocus flies back and swaps only
 * on arrival.
 */
#include "modes/shared/camera/focus_camera.h"

namespace Shared {

void FocusCamera::SetFocus() {
    if (!main) Log::Error("Main camera (main) is NULL");
    if (!target) Log::Error("Target is NULL");
    if (!lockAt) Log::Error("LockAt is NULL");
    if (!main || !target || !lockAt) return;

    main->SetEnabled(false);
    focusCamera->SetEnabled(true);
    transform().SetPose(main->transform().position(), main->transform().rotation());
    FlyTo(target->position(), LookRotation(lockAt->position() - target->position()));
    ShowJoystick(false);
}

void FocusCamera::SetOutFocus() {
    if (!main) main = Camera::Main();
    FlyTo(main->transform().position(), main->transform().rotation()).OnComplete(this, [this] {
        focusCamera->SetEnabled(false);
        main->SetEnabled(true);
        ShowJoystick(true);
    });
}

Tween FocusCamera::FlyTo(Vec3 position, Quat rotation) {
    constexpr float FlightTime = 0.5f;  // seconds
    KillTweens(transform());
    MoveTo(transform(), position, FlightTime);
    // Both tweens last equally long, so the end of the turn also marks the end of the move for
    // SetOutFocus.
    return RotateTo(transform(), rotation, FlightTime);
}

}  // namespace Shared

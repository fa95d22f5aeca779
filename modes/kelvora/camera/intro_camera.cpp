/*
 * Flies a second camera through a list of waypoints while the player's camera is switched off.
 * `StartIntro` places the eye on the first waypoint and starts the `FlyIn` coroutine, which moves
 * and turns it on each frame and calls `EndIntro` at the last one. `EndIntro` may also be called
 * early; either way it gives the view back and records in the profile that the first start is
 * over.
 */
#include "modes/kelvora/camera/intro_camera.h"

#include "modes/kelvora/game_manager.h"
#include "modes/kelvora/hud/ui_manager.h"

namespace Kelvora {
namespace {

constexpr float ArrivalDistance = 0.05f;           // metres
constexpr float TurnStartsAt = 4, TurnEndsAt = 1;  // metres before a waypoint

}  // namespace

void IntroCameraController::OnStart() {
    if (Profile().firstOpenGame) StartIntro();
}

void IntroCameraController::StartIntro() {
    if (waypoints.empty()) return;
    UseIntroCamera(true);
    introCamera->transform().SetPosition(waypoints.front());
    // The position must be set before this, because `LookDirection` measures from where the camera
    // is.
    introCamera->transform().SetRotation(LookRotation(LookDirection(0)));
    // Turning speed left over from an earlier flight would swing the view at the start.
    rotationVelocity = {};
    moveRoutine.Stop();
    moveRoutine = RunRoutine(FlyIn());
}

void IntroCameraController::EndIntro() {
    moveRoutine.Stop();
    UseIntroCamera(false);
    Profile().firstOpenGame = false;
    Game().SaveProfile();
}

void IntroCameraController::UseIntroCamera(bool isUsed) {
    introCamera->SetEnabled(isUsed);
    // The two cameras are switched as a pair, so one of them is on at a time.
    playerCamera->SetEnabled(!isUsed);
    Ui().ShowIntro(isUsed);
}

Task IntroCameraController::FlyIn() {
    const Ref<Transform> eye = introCamera->transform();
    // The wait sits in the loop's step, so `continue` waits a frame too. The first waypoint, where
    // the eye already stands, costs one such frame.
    for (std::size_t index = 0; index < waypoints.size(); co_await NextFrame()) {
        if (Distance(eye->position(), waypoints[index]) <= ArrivalDistance) {
            ++index;
            continue;
        }
        eye->SetPosition(MoveTowards(eye->position(), waypoints[index], moveSpeed * Time::Delta()));
        TurnTowards(LookDirection(index));
    }
    EndIntro();
}

Vec3 IntroCameraController::LookDirection(std::size_t currentIndex) const {
    const Vec3 eye = introCamera->transform().position();
    const Vec3 toCurrent = waypoints[currentIndex] - eye;
    if (currentIndex + 1 == waypoints.size()) return Normalized(toCurrent);
    // The blend runs from 0 at 4 m to 1 at 1 m; at 2.5 m it is 0.5, halfway between this waypoint
    // and the next. The view so turns into a corner before the eye reaches it.
    const float turn = InverseLerp(TurnStartsAt, TurnEndsAt, Length(toCurrent));
    return Slerp(LookRotation(toCurrent), LookRotation(waypoints[currentIndex + 1] - eye), turn) * Axis::Forward;
}

void IntroCameraController::TurnTowards(Vec3 direction) {
    // A zero vector has no direction to look in, so the present rotation stays.
    if (direction == Vec3{}) return;
    const Vec3 wanted = EulerAngles(LookRotation(direction));
    Vec3 angles = introCamera->transform().eulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
        // Each angle is eased by itself, with its speed kept in `rotationVelocity` between frames.
        // The default `rotateSpeed` of 3 gives a smoothing time of a third of a second.
        angles[axis] =
            SmoothDampAngle(angles[axis], wanted[axis], rotationVelocity[axis], 1 / rotateSpeed, Time::Delta());
    }
    introCamera->transform().SetRotation(Euler(angles));
}

IntroCameraController& AddIntroCamera(Object& root, Camera& playerCamera, std::vector<Vec3> waypoints, float speed) {
    auto& intro = root.Add<IntroCameraController>();
    intro.introCamera = root.Add<Camera>();
    // Off until a flight starts, so that adding it does not take the view from the player's
    // camera.
    intro.introCamera->SetEnabled(false);
    intro.playerCamera = playerCamera;
    intro.waypoints = std::move(waypoints);
    intro.moveSpeed = speed;
    return intro;
}

}  // namespace Kelvora

/*
 * Turns the stick into motion in one pass each tick: the stick is read, the speed eases towards
 * its target, the body turns, and the controller moves. The speed and the last wanted yaw carry
 * over between ticks, so the body coasts on that way once the stick is let go.
 */
#include "modes/shared/walker/third_person_move.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"

namespace Ormund {
using namespace Common;

void pThirdPersonMove::GetInput() {
    _input.move = {};
    if (Input::IsHeld(Key::A)) {
        _input.move.x = -1;
    } else if (Input::IsHeld(Key::D)) {
        _input.move.x = 1;
    }
    if (Input::IsHeld(Key::W)) {
        _input.move.y = 1;
    } else if (Input::IsHeld(Key::S)) {
        _input.move.y = -1;
    }
}

void pThirdPersonMove::MoveJoystick(float deltaTime) {
    _input.move = Joystick::Axes(Joystick);
    Move(deltaTime);
}

void pThirdPersonMove::Move(float deltaTime) {
    const float targetSpeed = _input.IsMoving() ? _PlayerConfig.MoveSpeed : 0;
    // Clamped so that a long frame lands on the target speed and not past it. From 0 towards 8 at
    // rate 10, a 0.02 s frame gives t = 0.2 and a speed of 1.6.
    const float t = std::clamp(deltaTime * _PlayerConfig.SpeedChangeRate, 0.0f, 1.0f);
    _speed = Round((_speed + (targetSpeed * _input.Strength() - _speed) * t) * 1000) / 1000;
    if (_input.IsMoving()) {
        const auto camera = Camera::Main();
        _targetRotation = YawOf({_input.move.x, 0, _input.move.y}) + (camera ? camera->transform().yaw() : 0);
        transform().SetRotation(Yaw(SmoothDampAngle(transform().yaw(), _targetRotation, _rotationVelocity,
                                                    _PlayerConfig.RotationSmoothTime, deltaTime)));
    }
    const Vec3 direction = Yaw(_targetRotation) * Axis::Forward;
    const Vec3 motion = direction * (_speed * deltaTime) + Axis::Up * (_verticalVelocity * deltaTime);
    if (_controller) _controller->Move(motion);
}

}  // namespace Ormund

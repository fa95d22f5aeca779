#pragma once

#include "core/tick/tickable_behaviour.h"
#include "engine/physics/character_controller.h"
#include "modes/shared/shared.h"
#include "modes/shared/walker/walker_config.h"

namespace Ormund {
using Core::TickableBehaviour;
using Engine::CharacterController;
using Engine::Ref;

/// A body that the stick steers as it would the player, without jumps, gravity or a test for ground: a toy on the
/// water, say. Stick up goes away from the camera that shows, whichever way it looks.
class pThirdPersonMove : public TickableBehaviour {
public:
    static constexpr const char* Joystick = "Move";

    Ref<CharacterController> _controller;
    Shared::PlayerConfig _PlayerConfig;
    Shared::MoveInput _input;

    void OnTickableUpdated(float deltaTime) override { MoveJoystick(deltaTime); }

    /// The keys instead of the stick: A or D across, W or S along.
    void GetInput();

    float speed() const { return _speed; }
    float targetRotation() const { return _targetRotation; }

private:
    void MoveJoystick(float deltaTime);
    void Move(float deltaTime);

    float _speed = 0;  // metres a second
    [[maybe_unused]] float _animationBlend = 0;
    float _targetRotation = 0;  // degrees of yaw
    float _rotationVelocity = 0;
    float _verticalVelocity = 0;  // stays 0: nothing pulls it down
};

}  // namespace Ormund

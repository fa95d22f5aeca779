#pragma once

#include "modes/pavrel/pavrel.h"
#include "modes/shared/runner/body_mover.h"

namespace Engine {
class Camera;
}

namespace Pavrel {

class Player;

/// Runs and jumps the player with the stick, relative to the camera, and plays its footsteps.
class PlayerMove : public Shared::BodyMover {
public:
    static constexpr const char* JOYSTICK_MOVE = "pz_Move";

    /// Refused while the player cannot move, and in the air unless double jumps are allowed.
    void Jump();
    /// The health's recovery ends the drag.
    void PlayGetHitEffect() { player->KnockBack(0); }
    void UpdateTemporaryStats(float speed, float jumpForce);

    void OnTickableEnabled() override;
    void OnTickableUpdated(float dt) override;
    void OnTickableDisabled() override;

private:
    void OnStart() override;
    void SetStepSound(bool isWalking);

    bool _hasPlayedMoveSound = false;
    bool stepping = false;
};

/// Turns the equipped coils, doubled speed and a Flash skin into speed and jump height.
class CoilController : public Component {
public:
    float flashSkinSpeedBonus = 5;  // metres a second

    void Init(Ref<Player> wearer) { player = wearer; }

    /// From scratch: nothing adds up between calls.
    void ApplyCoilBuffs();

    /// For trying coils out: worn at once, without buying and without saving.
    void Debug_AddCoil(CoilType coil);
    void Debug_ClearCoils();

private:
    Ref<Player> player;
};

/// Keeps its object turned the way the main camera looks, so that a label over a head reads square to the screen.
/// It turns after the frame's moves, so that a turning rival does not drag its label round.
class CameraFoward : public Component {
public:
    Ref<Camera> main;

private:
    void OnStart() override;
    void OnLateUpdate() override;
};

/// Whether the skin that is worn is one of the three that run faster.
bool WearsFlashSkin();

}  // namespace Pavrel

#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "modes/shared/runner/runner_animator.h"

namespace Engine {
class Joystick;
}

namespace Shared {

struct RunnerConfig {
    float speed = 8;          // metres a second, before coils and boosters
    float jumpForce = 3;      // the height of a jump in metres, before coils
    float climbSpeed = 6;     // metres a second
    float stepHeight = 0.5f;  // metres: the highest stair that it takes
    float stepSmooth = 0.1f;  // metres of lift a frame, on a stair
    float gravity = -32;      // of the whole scene, while this character lives

    static RunnerConfig Read(const Data& data);
};

/// `Double` allows any number of jumps in the air.
enum class JumpState : std::uint8_t { Single, Double };
enum class StateMove : std::uint8_t { move, ladder };

/// A player who is a rigid body: the values and flags that its mover, its hit statuses and its mode share.
class Runner : public Component {
public:
    RunnerConfig playerConfig;
    JumpState jumpState = JumpState::Single;
    Ref<Joystick> joystick;
    Ref<RunnerAnimator> playerAnimator;
    Ref<Body> rb;
    Ref<CapsuleCollider> col;

    StateMove stateMove = StateMove::move;
    bool isGrounded = false;
    bool isCannotMove = false;  // stunned or dead
    bool isMove = false;
    bool isJump = false;  // from take-off to landing; a fall off an edge is no jump
    bool isDie = false;
    int jumpCount = 0;   // since the last landing
    double setUpAt = 0;  // game time: when its mode last set it up, new or fresh from the pool

    /// A few physics steps after it was set up. A runner that has just been put on a pad has not stepped onto it.
    bool HasSettled() const { return Time::Now() > setUpAt + 0.1; }

    /// Lets go of the joystick, and shows or hides it.
    void UseJoystick(bool isUse);

    /// Takes control away and stands still.
    void Stop();

    /// Takes control away and throws it up and backwards, braked by drag. Whoever calls this gives control back. The
    /// drag ends `dragSeconds` after the last throw; with 0 the caller ends it.
    void KnockBack(float dragSeconds = 1.5f);

protected:
    /// Alive, at rest and under control, with nothing left of what happened to it before.
    void Recover();

private:
    Tween dragEnd;
};

/// The runner whose body that is, when its object carries `tag`; empty for any other collider.
template <std::derived_from<Runner> Kind>
Ref<Kind> RunnerOf(Collider& collider, std::string_view tag) {
    return collider.HasTag(tag) ? collider.object().Find<Kind>() : nullptr;
}

}  // namespace Shared

/*
 * Takes control from a rigid-body runner, throws it back, and makes it fit to run again. Stop
 * raises isCannotMove and KnockBack builds on Stop; here only Recover lowers the flag.
 */
#include "modes/shared/runner/runner.h"

#include "engine/platform/data.h"
#include "engine/ui/joystick.h"

namespace Shared {

RunnerConfig RunnerConfig::Read(const Data& data) {
    const auto number = [&](std::string_view name) { return data.Get<float>(name); };
    // Values go in by position, so they must keep the order in which RunnerConfig declares its
    // fields.
    return {number("speed"),      number("jumpForce"),  number("climbSpeed"),
            number("stepHeight"), number("stepSmooth"), number("gravity")};
}

void Runner::UseJoystick(bool isUse) {
    if (!joystick) return;
    joystick->Reset();
    joystick->object().SetActive(isUse);
}

void Runner::Stop() {
    isCannotMove = true;
    rb->SetVelocity({});
    playerAnimator->Moving(false);
}

void Runner::KnockBack(float dragSeconds) {
    constexpr float UpImpulse = 12, BackImpulse = 10;
    constexpr float Drag = 2;

    Stop();
    playerAnimator->GetHit();
    rb->useGravity = true;  // a ladder had it off
    rb->drag = Drag;
    rb->AddImpulse(Axis::Up * UpImpulse - transform().forward() * BackImpulse);
    // An earlier throw's timer would cut this one's drag short. Thrown at 0 s and again at 1 s,
    // for 1.5 s each, the runner is braked until 2.5 s, not 1.5 s.
    dragEnd.Kill();
    if (dragSeconds > 0) dragEnd = After(dragSeconds, [this] { rb->drag = 0; });
}

void Runner::Recover() {
    isDie = isCannotMove = isMove = isJump = isGrounded = false;
    jumpCount = 0;
    stateMove = StateMove::move;
    col->SetEnabled(true);
    rb->SetKinematic(false).SetVelocity({});
    rb->drag = 0;
    rb->useGravity = true;
    playerAnimator->Restart();
    playerAnimator->SetIDle();
}

}  // namespace Shared

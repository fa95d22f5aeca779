/*
 * Takes control from a runner that was hit, plays the reaction to that effect and gives control
 * back after a time that depends on it. The timers and the pull routine all go through `pending`,
 * so `Clear` can drop them together.
 */
#include "modes/shared/runner/hit_statuses.h"

#include "engine/math/random.h"

namespace Shared {
namespace {

// Real seconds.
constexpr float KnockBackTime = 3, FreezeTime = 2, PullTime = 3, FlinchTime = 0.5f;
constexpr float PullHoldTime = 0.5f, PullRightingTime = 2.5f;

constexpr float PullImpulse = 2;

}  // namespace

void HitStatuses::ApplyControlStatus(Common::EffectType effect) {
    player->isCannotMove = true;
    player->playerAnimator->Moving(false);
    switch (effect) {
        using enum Common::EffectType;
        case Normal:  // no idle here: it would cancel the tumble
            player->KnockBack();
            return ReturnControlAfter(KnockBackTime);
        case FreezeHit:
        case RootHit:
            ApplyFreezeOrRootAnimation();
            pending.After(FreezeTime, [this] { ResetAnimationSpeed(); });
            ReturnControlAfter(FreezeTime);
            break;
        case EnergyPull:
        case BlackHolePull:
            ApplyPhysicsPull();
            ReturnControlAfter(PullTime);
            break;
        default: ReturnControlAfter(FlinchTime);
    }
    player->playerAnimator->SetIDle();
}

void HitStatuses::ReturnControlAfter(float seconds) {
    pending.After(seconds, [this] {
        // A runner that has died in the meantime stays without control.
        if (!player->isDie) player->isCannotMove = false;
    });
}

void HitStatuses::ApplyPhysicsPull() {
    pending.Run(Pull());
    // Upright again at 2.5 seconds, half a second before control returns at 3.
    pending.After(PullRightingTime, [this] { transform().SetRotation(Yaw(transform().yaw())); });
}

Task HitStatuses::Pull() {
    player->rb->SetKinematic(false).SetVelocity({});
    player->rb->useGravity = false;
    co_await Seconds(PullHoldTime);
    const Vec3 away = Random().OnUnitSphere();
    player->rb->useGravity = true;
    // The upward part is fixed at 2, while the sideways part is random, between 0 and 2.
    player->rb->AddImpulse(Vec3{away.x, 1, away.z} * PullImpulse);
}

void HitStatuses::Clear() {
    // Cancelled steps can no longer undo what they began, such as gravity switched off for the
    // pull, so it is undone here.
    pending.Cancel();
    ResetAnimationSpeed();
    player->rb->useGravity = true;
}

}  // namespace Shared

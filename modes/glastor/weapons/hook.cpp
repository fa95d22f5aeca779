#include "modes/glastor/weapons/hook.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "modes/glastor/player/player.h"
#include "modes/glastor/player/player_animator.h"

namespace Glastor {

namespace {
constexpr float ProbeRadius = 0.5f;  // metres, ahead of the pull
constexpr float EndPush = 2;         // of the forward impulse when the pull ends
}  // namespace

Object& GlastorHookMover::Hand() const {
    return player->object();
}

void GlastorHookMover::BeginPull() {
    // A pull that replaces another keeps the gravity that the first one found.
    if (!pulling) gravityBefore = player->rb->useGravity;
    pulling = true;
    player->IsExternallyControlled = player->isCannotMove = true;
    player->rb->useGravity = false;
    player->rb->SetVelocity({});
}

bool GlastorHookMover::PullBy(Vec3 step) {
    const float length = Length(step);
    if (length <= 0) return true;
    const Vec3 from = player->transform().position() + Axis::Up;
    if (Physics::SphereCast(from, ProbeRadius, step / length, ProbeRadius, LayerMask::Of(Art::Layers::Ground),
                            Triggers::Ignore))
        return false;
    player->rb->MovePosition(player->transform().position() + step);
    return true;
}

void GlastorHookMover::EndPull() {
    pulling = false;
    player->rb->useGravity = gravityBefore;
    player->rb->SetVelocity({});
    player->isCannotMove = player->IsExternallyControlled = false;
    player->rb->AddImpulse(Normalized(Flat(player->transform().forward())) * (EndPush * player->rb->mass));
}

void PlayerHookController::OnUpdate() {
    if (Input::WentDown(Key::F)) Shoot();
}

bool PlayerHookController::MayFire() const {
    if (!_playerController) {
        Log::Warning("PlayerController is null!");
        return false;
    }
    if (!_playerController->hookgun) {
        Log::Warning("Hookgun trong Player đang bị NULL! Hãy kéo thả vào Inspector.");
        return false;
    }
    auto& self = const_cast<PlayerHookController&>(*this);
    self.gun = _playerController->hookgun;
    return !_playerController->isDie;
}

void PlayerHookController::OnPhase(Phase phase) {
    Glastor::Player& player = *_playerController;
    switch (phase) {
        case Phase::Fired: player.OnHook(); break;
        case Phase::Pulling: break;
        case Phase::Released: player.OnEndHook(); break;
    }
}

}  // namespace Glastor

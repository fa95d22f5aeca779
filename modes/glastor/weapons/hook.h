#pragma once

#include "modes/glastor/glastor.h"
#include "modes/shared/hook/grappling_hook.h"

namespace Glastor {

class Player;

/// The gun that the hook slap puts in the player's hand.
class Glas_grablingHook : public Shared::HookGun {
public:
    Ref<Transform> hookpPoint;  // the head that flies with the rope
};

/// Pulls the player's body along the rope: gravity off, and a stop at what it meets.
class GlastorHookMover : public Shared::HookMover {
public:
    Ref<Glastor::Player> player;

    Object& Hand() const override;
    void BeginPull() override;
    bool PullBy(Vec3 step) override;
    void EndPull() override;

private:
    bool gravityBefore = true;
    bool pulling = false;
};

/// Fires the hook where the camera looks, and reels the player in to a surface it catches.
class PlayerHookController : public Shared::GrapplingHook {
public:
    Ref<Glastor::Player> _playerController;

private:
    void OnUpdate() override;
    bool MayFire() const override;
    void OnPhase(Phase phase) override;
};

}  // namespace Glastor

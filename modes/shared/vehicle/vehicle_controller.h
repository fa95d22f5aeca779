#pragma once

#include "modes/shared/walker/walker.h"

namespace Ormund {
using Engine::Callback;
using Engine::Ref;
using Engine::Task;
using Engine::Transform;
using Engine::Vec3;

/// A ride: while the player sits on it, it is what the stick moves, at its own speed, and what harm reaches. A shield
/// takes a harm whole; any other harm makes the rider drop what he carries.
class VehicleController : public Shared::Walker {
public:
    int vehicleType = 0;        // the mode's kind of ride
    Ref<Transform> _playerPos;  // the seat, where the rider is put down too
    bool IsHit = false;
    bool IsStunned = false;
    float knockbackDistance = 20;    // metres
    float knockbackDuration = 0.8f;  // seconds
    Ref<Engine::Object> stunFx;      // optional

    /// A shield, if one is held, is used up and true.
    std::function<bool()> useShield;

    /// The rider gives back what he carries.
    Callback<> onHarm;

    /// For a ride that is mounted again: no harm is left over from its last rider.
    void Mount(float moveSpeed);

    void OnJump() { input.jump = true; }

    void TakeHit(Vec3 attackerPosition);
    Task SetBearTrap();
    Task SetSpikeTrap(Vec3 home);

    bool IsHitAttack() const override { return IsHit; }
    void SetHitAttack(bool isHit) override { IsHit = isHit; }

    void OnTickableUpdated(float dt) override;

private:
    void PlayFlashSound() override {}
    void SetStepSound(bool) override {}
    bool Harmed();
    Task Knockback(Vec3 direction);

    Engine::TaskHandle knockback, stun;
};

}  // namespace Ormund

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
    /// A push that is set straight along its line, at the height it starts from, through whatever stands in the way;
    /// otherwise the push goes through the controller, and walls stop it.
    bool pushThroughWalls = false;
    /// Where such a push may end, given where it would: it goes through walls, but not out of the map.
    std::function<Vec3(Vec3 from, Vec3 to)> pushEnd;
    /// Whether a hit costs the rider his load through `onHarm`, as a trap does; otherwise the mode sees to the load.
    bool hitCostsLoad = true;

    /// A shield, if one is held, is used up and true.
    std::function<bool()> useShield;

    /// The rider gives back what he carries.
    Callback<> onHarm;

    /// For a ride that is mounted again: no harm is left over from its last rider.
    void Mount(float moveSpeed);

    void OnJump() { input.jump = true; }

    /// Pushed away from the attacker by `knockbackDistance` times the strength, over `knockbackDuration`. A second hit
    /// during a push is ignored: false then, or when a shield took it.
    bool TakeHit(Vec3 attackerPosition, float strength = 1);

    /// A bear trap holds the ride still for 3 s; a spike trap holds it for 3 s and sends it home after the first.
    /// Either hold ends when the ride is mounted again or put away, so that it never reaches a later ride.
    void SetBearTrap();
    void SetSpikeTrap(Vec3 home);

    bool IsHitAttack() const override { return IsHit; }
    void SetHitAttack(bool isHit) override { IsHit = isHit; }

    void OnTickableUpdated(float dt) override;

private:
    void PlayFlashSound() override {}
    void SetStepSound(bool) override {}
    void OnTickableDisabled() override;
    bool Harmed();
    Task Knockback(Vec3 push);
    Task HoldInBearTrap();
    Task HoldInSpikeTrap(Vec3 home);

    Engine::TaskHandle knockback;
    Engine::CancelToken trapHolds;  // a second trap runs beside the first, as on foot
};

}  // namespace Ormund

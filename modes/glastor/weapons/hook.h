#pragma once

#include <vector>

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
};

/// The shape of a thrown rope: a coil that unwinds near the gun and a wave along the rest, both flattening out as
/// the rope runs out to its full length.
class Glas_Rop {
public:
    float ropeRadius = 0.025f;                  // metres, the width of the line
    float ropeThrowSpeed = 60;                  // throws a second: a throw takes 1 / this, however far
    int ropeResolution = 200;                   // points of a rope in flight, at least 2
    float spiralRadius = 0.1f;                  // metres
    float spiralFrequency = 5;                  // turns over the coiled stretch
    static constexpr float SpiralShare = 0.3f;  // of the rope, from the gun, that is coiled
    static constexpr float WaveHeight = 0.3f;   // metres

    /// The rope `flown` (0 to 1) of the way from `from` to `to`.
    void Shape(std::vector<Vec3>& points, Vec3 from, Vec3 to, float flown) const;
};

/// Fires the hook where the camera looks, and reels the player in to a surface it catches.
class PlayerHookController : public Shared::GrapplingHook {
public:
    Ref<Glastor::Player> _playerController;
    Glas_Rop rope;

    /// Takes the rope's width and pace. For recipes, once the rope is set.
    void ApplyRope();

    /// Fires, as the shared hook does, and says so when the cooldown refuses the shot.
    bool Shoot();

private:
    void OnUpdate() override;
    bool MayFire() const override;
    void OnPhase(Phase phase) override;
    void ShapeRope(std::vector<Vec3>& points, Vec3 from, Vec3 to, float flown) const override;
};

}  // namespace Glastor

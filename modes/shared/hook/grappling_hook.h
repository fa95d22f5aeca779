#pragma once

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "modes/shared/hook/hook_mover.h"

namespace Shared {

/// On the gun that the character holds.
class HookGun : public Component {
public:
    Ref<Transform> startPoint;  // of the rope
};

/// Fires a rope where the camera looks, and reels its mover in to whatever it catches.
class GrapplingHook : public Component {
public:
    Ref<Camera> mainCamera;  // unless set, the main one at the time of the shot
    Ref<HookMover> mover;
    Ref<HookGun> gun;
    Ref<LineRenderer> lineRenderer;  // the rope; its object is the rope's far end, and is shown with it
    Color normalGradient = Color::Hex(0xf2f2f2), hitGradient = Color::Hex(0xffc928);
    LayerMask grapplingLayer = LayerMask::Of(Art::Layers::Ground);
    float maxDistance = 100;          // metres
    float cooldown = 5;               // seconds from one shot to the next
    float pullSpeed = 15;             // metres a second
    float lineShootDuration = 0.15f;  // seconds
    float DistanceOffsetCam = 0.5f;   // metres in front of the camera at which the aim starts
    float arriveDistance = 0.5f;      // metres
    float aimHeight = 0.5f;           // share of the screen's height, from its foot, through which the aim passes
    bool canShoot = true;
    bool missHoldsPose = false;  // a miss is released once its rope has flown out and lingered, not as it is fired
    bool shotKeepsPull = false;  // a shot fired during a pull leaves that pull running until its own rope catches

    /// Gives the mover its gun, hidden, and its rope. For recipes.
    void BuildHook(HookMover& wielder);

    /// False, and nothing happens, during the cooldown or while the mover cannot fire.
    bool Shoot();

    /// Drops the rope, whether it flies or pulls. The cooldown runs on.
    void Cancel();

protected:
    enum class Phase { Fired, Pulling, Released };

    virtual bool MayFire() const = 0;

    /// A miss is released as soon as it is fired, unless `missHoldsPose`. A shot that misses during a pull that it
    /// leaves running comes back to `Pulling` once its rope is gone.
    virtual void OnPhase(Phase phase) = 0;

    /// The rope while it flies out, `flown` (0 to 1) of the way from the gun to the target: straight, unless the
    /// hook draws its own.
    virtual void ShapeRope(std::vector<Vec3>& points, Vec3 from, Vec3 to, float flown) const;

private:
    void OnDisable() override { Cancel(); }
    void OnLateUpdate() override;
    Task Fly(Vec3 target, bool hasCaught);
    Task Pull(Vec3 target);
    Task PullThenRelease(Vec3 target, int byShot);
    void EndPull();
    void Release();

    TaskHandle shot, pull;  // the rope flying out; the pull that a caught rope began
    Vec3 ropeEnd{}, pullEnd{};
    int shots = 0;    // fired so far: tells a rope flying now from the one that began the pull
    float flown = 1;  // of the way out; 1 once the rope has arrived
    bool pulling = false;
};

}  // namespace Shared

#pragma once

#include "engine/render/line_renderer.h"
#include "modes/quarrow/quarrow.h"

namespace Quarrow {

class CharacterHumanoidAnimation;
class PlayerController;

/// The line of the hook: it grows from the hand to the point in a spiral that straightens as it goes, with the hook at
/// its tip, and is drawn straight while the player flies along it.
class Rope {
public:
    float ropeRadius = 0.025f;  // metres
    float ropeThrowSpeed = 4;   // lengths a second: every throw takes a quarter of a second
    int ropeResolution = 200;   // points while it is thrown
    float spiralRadius = 0.1f;  // metres, near the hand
    float spiralFrequency = 5;  // turns over the first 30 % of the rope

    /// Made once for each player, and used for every throw after.
    void Build(Object& holder, Ref<Object> hookObject);

    void ThrowRope(Ref<Transform> start, Vec3 end);
    /// One frame of the throw. True once the tip has arrived.
    bool Grow(float dt);
    void UpdateRopePull(Vec3 start);
    void StartPullRope();
    void RetractRope();
    bool HasRopeReachedEndpoint() const { return ropeReachedEndpoint; }
    Ref<LineRenderer> Line() const { return lineRenderer; }

private:
    Ref<LineRenderer> lineRenderer;
    Ref<Object> hookObject;
    Ref<Object> hookObjectDefaultParent;
    Vec3 hookObjectDefaultPos;
    Quat hookObjectDefaultRot;
    Ref<Transform> startTransform;
    Vec3 startPoint, endPoint;
    float ropeLength = 0, currentRopeLength = 0, speed = 0;
    bool isThrowingRope = false, ropeReachedEndpoint = false;
};

/// Throws a rope where the middle of the screen points, on a surface of the hook layer 4 to 100 metres away, and flies
/// the player there. The flight is the clip's root motion, bent onto the hook point.
class GrapplingHookController : public Component {
public:
    static constexpr Vec3 viewportCenter{0.5f, 0.5f, 0};

    bool IsUsingGrapplingHook = false;
    float maxDistance = 100;            // metres
    float minDistance = 4;              // metres: no nearer, and no flight when already this near
    float grapplingHookMoveSpeed = 12;  // metres a second at the clip's own speed
    LayerMask grapplingLayer = LayerMask::Of(0);
    float grapplingMatchStartTime = 0, grapplingMatchEndTime = 0.64f, grapplingFinalMatchEndTime = 0.98f;
    float rotateSpeed = 15;
    Ref<CharacterHumanoidAnimation> characterAnimation;
    Ref<PlayerController> player;
    Ref<Transform> ropeStartPoint;
    Ref<Object> hookObject;
    Ref<Transform> handPart, footPart;  // brought to the point in the first and in the final window
    Rope rope;

    Signal<> RopeReleased, RopeHooked, movementStarted, TargetPointReached, TargetOutOfRange;

    /// After every spawn. The rope is built the first time only.
    void Initialize();
    /// True when a throw is under way already or has begun; false, and nothing happens, without a target in reach.
    bool PrepareToShoot();
    bool HasTargetToFlyTo();
    /// Ends a throw or a flight where it is. Only a throw that ended by itself gives the player the controls back.
    void CancelHook(bool givesControlBack = false);

private:
    void OnDisable() override { CancelHook(); }
    Task HookSequence();
    Task TurnToTarget();
    Task Flight();
    void FaceHorizontally(Vec3 point);
    void StopFlight();
    Ref<Transform> FlightRoot() const;

    Vec3 hookPosition, forwardDirection, directionToHook;
    float distance = 0;
    TaskHandle sequence;
    bool ropeBuilt = false;
};

}  // namespace Quarrow

#include "tools/playtest/pilot.h"

#include "art/layers.h"
#include "engine/nav/nav_path.h"
#include "engine/nav/navigation.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "tools/playtest/hands.h"
#include "tools/playtest/lookup.h"

namespace Playtest::Pilot {
namespace {

// Metres.
constexpr float ArrivalRadius = 0.4f;
constexpr float ArrivalHeight = 1.5f;
constexpr float ArmsLength = 1;        // from the player's axis to a solid target
constexpr float CloseBy = 3;           // near enough for the target to have acted on the player
constexpr float LongestStride = 4;     // in one frame; any more is a teleport
constexpr float LeastProgress = 0.2f;  // between two looks round; any less is being stuck

constexpr int LookRoundFrames = 15;
constexpr int JumpFrames = 6;
constexpr int JumpsBeforeDetour = 5;  // counted in looks round
constexpr float DetourAngle = 80;     // degrees
constexpr float BrakingFrames = 8;
constexpr float LeastDeflection = 0.35f;

float CameraYaw() {
    const auto camera = Camera::Main();
    if (!camera) throw Failure("there is no main camera");
    return YawOf(camera->transform().forward());
}

Ref<Collider> ColliderOf(const Object& object, bool trigger) {
    for (const auto& collider : object.FindAllInChildren<Collider>()) {
        if (collider->enabled() && collider->isTrigger() == trigger) return collider;
    }
    return nullptr;
}

Vec3 FeetOf(const Object& player) {
    const Vec3 position = player.position();
    const auto body = ColliderOf(player, false);
    return {position.x, body ? body->bounds().min.y : position.y, position.z};
}

/// Tells a floor that can be trusted from one that is away, see-through or trembling. Ask it once a frame.
class FloorWatch {
public:
    bool IsFirmAt(Vec3 point) {
        const auto hit = Physics::Raycast(point + Axis::Up, Axis::Down, 2 * ArrivalHeight, {}, Triggers::Ignore);
        if (!hit) return false;
        // A platform that can vanish keeps what is seen beside what is solid.
        const Object& solid = hit->collider->object();
        if (solid.Find<MeshRenderer>() || !solid.parent()) return true;
        const auto look = solid.parent()->FindInChildren<MeshRenderer>();
        if (!look || look->isStatic) return true;
        const Vec3 place = look->transform().position();
        return std::exchange(lastPlace, place) == place && look->alpha() == 1;
    }

private:
    Vec3 lastPlace{Infinity};
};

/// One walk to one place.
class Trip {
public:
    Trip(Session& session, Vec3 goal, Ref<Object> target)
        : session(session), player(Player()), target(target), follows(target), goal(goal), feet(FeetOf(*player)) {}

    bool leaps = false;  // begins with a jump

    void Run(float seconds) {
        const double deadline = session.time() + seconds;
        bool arrived = false;
        for (; !(arrived = Observe()) && player && session.time() < deadline; ++frame) {
            if (frame % LookRoundFrames == 0) LookRound();
            Steer();
            session.RunFrames();
        }
        Hands::HoldJump(false);
        if (arrived) return;
        Hands::HoldStick(session, {});
        throw Failure("stopped at {:.1f} {:.1f} {:.1f}, {:.1f} m from the goal{}", feet.x, feet.y, feet.z,
                      Distance(feet, goal), hasStick ? "" : "; no joystick is within reach");
    }

private:
    /// Takes in where everything is now, and tells whether the trip is over.
    bool Observe() {
        if (!player) return wasClose;
        const Vec3 now = FeetOf(*player);
        stride = FlatDistance(now, feet);
        const bool teleported = Distance(now, feet) > LongestStride;
        feet = now;
        const bool targetGone = follows && (!target || !target->IsActive() || target->IsWithin(*player));
        if (wasClose && (teleported || targetGone || !hasStick || (stride == 0 && Hands::IsStickCovered())))
            return true;
        if (follows && !targetGone) goal = target->position();

        const Vec3 chest = feet + Axis::Up;
        const auto trigger = target ? ColliderOf(*target, true) : nullptr;
        const auto solid = target && !trigger ? ColliderOf(*target, false) : nullptr;
        const float toTrigger = trigger ? Distance(trigger->ClosestPoint(chest), chest) : Infinity;
        wasClose = follows && std::min(Distance(feet, goal), toTrigger) < CloseBy;
        if (targetGone || !IsGrounded()) return false;

        const Vec3 side = solid ? solid->ClosestPoint(chest) : goal;
        if (solid && side.y > feet.y + ArmsLength / 2 && Distance(side, chest) < ArmsLength) return true;
        const bool level = std::abs(feet.y - goal.y) < ArrivalHeight || toTrigger < ArmsLength;
        return level && FlatDistance(feet, goal) < std::max(ArrivalRadius, stride);
    }

    void LookRound() {
        if (IsGrounded()) {
            path = Navigation::FindPath(feet, goal);
            if (!path.empty()) path.pop_back();  // the goal itself may lie just off the mesh
            // A jump or a ladder starts where the way leaves the mesh. Once under way towards its other end, going
            // back to that start would undo the run-up.
            if (!path.empty() && path.front().startsLink) {
                const Vec3 end = path.size() > 1 ? path[1].place.point : goal;
                if (FlatDistance(feet, end) < FlatDistance(path.front().place.point, end)) path.erase(path.begin());
            }
        }
        const Vec3 before = std::exchange(lastLookAt, feet);
        const bool climbs = IsAtLadder() && feet.y > before.y;
        const bool stuck = frame > 0 && !climbs && FlatDistance(feet, before) < LeastProgress;
        stuckLooks = stuck && hasStick ? stuckLooks + 1 : 0;
        if (stuckLooks > JumpsBeforeDetour) {
            // Each detour is longer than the last, and to the other side.
            stuckLooks = 0;
            detourUntil = frame + 2 * LookRoundFrames * ++detours;
        }
    }

    void Steer() {
        while (!path.empty() && FlatDistance(feet, path.front().place.point) < std::max(ArrivalRadius, stride)) {
            path.erase(path.begin());
        }
        const Vec3 next = path.empty() ? goal : path.front().place.point;
        float yaw = YawOf(next - feet);
        if (frame < detourUntil) yaw += detours % 2 ? DetourAngle : -DetourAngle;

        const float braking = FlatDistance(feet, goal) / std::max(stride * BrakingFrames, ArrivalRadius);
        const Vec3 push = Yaw(yaw - CameraYaw()) * Axis::Forward * std::clamp(braking, LeastDeflection, 1.0f);
        const Vec3 heading = Yaw(yaw) * Axis::Forward;
        const bool atGap = IsGrounded() && IsGapAhead(heading, next);
        const bool isFirmHere = floorHere.IsFirmAt(feet), isFirmThere = floorThere.IsFirmAt(goal);
        if (IsGrounded() && !leaps && isFirmHere && (IsHazardAhead(heading) || (atGap && !isFirmThere))) {
            lastLookAt = Vec3(Infinity);  // waiting is not being stuck
            Hands::HoldStick(session, {});
            return;
        }

        const bool mustJump = atGap || (IsGrounded() && (stuckLooks > 0 || (leaps && frame == 0)));
        if (mustJump && frame > jumpUntil) jumpUntil = frame + JumpFrames;
        Hands::HoldJump(frame < jumpUntil);
        hasStick = Hands::HoldStick(session, {push.x, push.z});
    }

    bool IsGrounded() const {
        constexpr float Radius = 0.3f, Tolerance = 0.25f;
        const Vec3 knees = feet + Axis::Up * (2 * Radius);
        return Physics::SphereCast(knees, Radius, Axis::Down, Radius + Tolerance, {}, Triggers::Ignore).has_value();
    }

    bool IsAtLadder() const {
        return Physics::CheckSphere(feet + Axis::Up, ArmsLength, LayerMask::Of(Art::Layers::Ladder));
    }

    /// A hazard as tall as the player, such as a gate that will open.
    bool IsHazardAhead(Vec3 direction) const {
        constexpr float Ahead = 1.2f, HeadHeight = 1.7f;
        return Physics::Raycast(feet + Axis::Up * HeadHeight, direction, Ahead, LayerMask::Of(Art::Layers::Hazard))
            .has_value();
    }

    /// A drop that leads down to where it is going is no gap.
    bool IsGapAhead(Vec3 direction, Vec3 next) const {
        const float ahead = 0.25f + 2 * stride;
        const float depth = 1 + ArrivalHeight / 2 + std::max(feet.y - next.y, 0.0f);
        return FlatDistance(feet, goal) > ahead &&
               !Physics::Raycast(feet + direction * ahead + Axis::Up, Axis::Down, depth, {}, Triggers::Ignore);
    }

    Session& session;
    const Ref<Object> player;
    const Ref<Object> target;
    const bool follows;
    Vec3 goal;
    Vec3 feet;
    Vec3 lastLookAt = feet;
    NavPath path;
    FloorWatch floorHere, floorThere;
    float stride = 0;  // metres in the last frame
    int frame = 0, jumpUntil = -1, detourUntil = 0;
    int stuckLooks = 0, detours = 0;
    bool hasStick = true;
    bool wasClose = false;
};

}  // namespace

void GoTo(Session& session, Vec3 point, float seconds) {
    Trip(session, point, nullptr).Run(seconds);
    Hands::HoldStick(session, {});
}

void GoTo(Session& session, Object& target, float seconds) {
    Trip(session, target.position(), target).Run(seconds);
    Hands::HoldStick(session, {});
}

void Follow(Session& session, const Object& route, float secondsEach) {
    for (const auto& marker : route.children()) {
        if (marker->name() == "Climb") {
            // Only a stick that is pushed forward climbs; the way to the next marker does the rest.
            Hands::HoldStick(session, {});
            Look(session, marker->yaw());
            continue;
        }
        Trip trip(session, marker->position(), nullptr);
        trip.leaps = marker->name() == "Leap";
        if (trip.leaps) {
            // A trip ends a hand's breadth above the floor, where a jump would not yet work.
            Hands::HoldStick(session, {});
            session.RunFrames(JumpFrames);
        }
        trip.Run(secondsEach);
    }
    Hands::HoldStick(session, {});
}

void Teleport(Session& session, Vec3 place) {
    Object& player = Player();
    player.SetPosition(place);
    if (const auto body = player.Find<Body>()) body->SetVelocity({});
    session.RunFrames();  // for the triggers there
}

void Look(Session& session, float yaw) {
    constexpr int MostDrags = 12;
    constexpr float Tolerance = 1;                      // degrees
    constexpr float FirstDrag = 60, LongestDrag = 400;  // pixels

    // How far a drag turns the camera is found by trying. A small turn is made as two strokes, back and
    // forth, so that neither is lost under a drag threshold.
    float pixelsPerDegree = 0;
    for (int drags = 0; drags < MostDrags; ++drags) {
        const float before = CameraYaw();
        const float wanted = DeltaAngle(before, yaw);
        if (std::abs(wanted) <= Tolerance) return;
        const float pixels = drags == 0 ? FirstDrag : std::clamp(wanted * pixelsPerDegree, -LongestDrag, LongestDrag);
        const float windUp = drags > 0 && std::abs(pixels) < FirstDrag ? std::copysign(FirstDrag, pixels) : 0;
        if (windUp != 0) Hands::DragLook(session, {-windUp, 0});
        Hands::DragLook(session, {pixels + windUp, 0});
        session.RunSeconds(0.3f);
        if (drags > 0) continue;
        const float turned = DeltaAngle(before, CameraYaw());
        if (std::abs(turned) < 0.01f) throw Failure("dragging does not turn the camera");
        pixelsPerDegree = pixels / turned;
    }
    throw Failure("the camera stopped at yaw {:.1f}", CameraYaw());
}

}  // namespace Playtest::Pilot

#include "engine/physics/character_controller.h"

#include "engine/physics/collide/mover.h"

namespace Engine {
namespace {

using namespace Collide;
using Touch = Mover::Touch;

constexpr float LongestStride = 0.5f;  // metres. A longer move is cut up, so that it follows the ground
constexpr int MostStrides = 64;
constexpr int MostTurns = 5;
constexpr float Tolerance = 1e-3f;      // metres
constexpr float FootingDepth = 0.05f;   // metres below the feet in which there must be something to step up from
constexpr float CeilingNormal = -0.5f;  // a surface that faces further down than this is overhead
constexpr float PushReach = 1;          // metres

/// The rules of walking, for one move.
class Walk {
public:
    Walk(Mover& mover, const CharacterController& controller)
        : mover(mover),
          stepOffset(controller.stepOffset),
          flattestWall(std::cos(Radians(std::clamp(controller.slopeLimit, 0.0f, 85.0f))) - 1e-4f),
          grounded(controller.isGrounded()) {}

    /// Up, then across, then down.
    void Stride(Vec3 motion) {
        heading = Flat(motion);
        if (motion.y > 0) Rise(motion.y);
        const float before = mover.moved().y;
        if (heading != Vec3{}) Cross();
        const float climbed = std::max(mover.moved().y - before, 0.0f);
        // Whoever was on the ground stays on it down any slope that it could walk up.
        const float cling = grounded && motion.y < 0 ? Length(heading) * std::tan(std::acos(flattestWall)) : 0;
        Descend(std::max(-motion.y, 0.0f), climbed + std::min(cling, LongestStride));
        grounded = flags.below = floor && motion.y <= 0;
    }

    CollisionFlags flags;
    Proxy* floor = nullptr;

private:
    bool IsWalkable(Vec3 normal) const { return normal.y >= flattestWall; }

    /// Walkable ground, or the edge of a step that it is on its way up.
    bool CanStandOn(const Touch& touch) const {
        const Gap& gap = touch.gap;
        if (IsWalkable(gap.normal)) return true;
        if (gap.normal.y <= 0 || Dot(heading, gap.normal) >= 0) return false;
        if (gap.point.y - mover.bottom() > stepOffset + Tolerance) return false;
        const Vec3 overTread = gap.point - Normalized(Flat(gap.normal)) * 0.01f + Axis::Up * 0.1f;
        const auto tread = touch.other->shape.Cast({{&overTread, 1}}, Axis::Down * 0.2f);
        return tread && IsWalkable(tread->gap.normal);
    }

    void Rise(float height) {
        mover.Slide(Axis::Up * height, 1, [&](const Touch& touch, Vec3& velocity) {
            if (touch.gap.normal.y > CeilingNormal) return;
            flags.above = true;
            velocity = {};
        });
    }

    void Cross() {
        const auto start = mover.mark();
        if (!FollowGround()) return;
        const Vec3 withoutStep = mover.moved();
        mover.Rewind(start);
        if (TryStep(withoutStep)) return;
        mover.Rewind(start);
        FollowGround();
        flags.sides = true;
    }

    /// Goes up slopes at full pace, and along anything steeper as if it were upright. True when it met a wall.
    bool FollowGround() {
        Vec3 left = heading, slope = Axis::Up, lastWall;
        for (int turn = 0; turn < MostTurns; ++turn) {
            const float lift = std::max(-Dot(left, slope) / slope.y, 0.0f);
            const auto touch = mover.Advance(left + Axis::Up * lift);
            if (!touch) break;
            left *= 1 - touch->fraction;
            if (IsWalkable(touch->gap.normal)) {
                slope = touch->gap.normal;
                continue;
            }
            const Vec3 wall = Normalized(Flat(touch->gap.normal));
            left -= wall * std::min(Dot(left, wall), 0.0f);
            const bool cornered = Dot(left, std::exchange(lastWall, wall)) < -1e-6f || Dot(left, heading) <= 0;
            if (cornered || wall == Vec3{}) return true;
        }
        return lastWall != Vec3{};
    }

    bool TryStep(Vec3 withoutStep) {
        if (stepOffset <= 0 || !mover.Probe(Axis::Down * FootingDepth)) return false;
        const float feet = mover.bottom();
        mover.Advance(Axis::Up * stepOffset);
        const bool metWall = FollowGround();
        if (Dot(mover.moved() - withoutStep, Normalized(heading)) < Tolerance) return false;
        const auto landing = mover.Advance(Axis::Down * (mover.bottom() - feet));
        if (landing && (!CanStandOn(*landing) || landing->gap.point.y - feet > stepOffset + Tolerance)) return false;
        flags.sides |= metWall;
        return true;
    }

    /// Falls that far, or up to `extra` further if that puts it on the ground.
    void Descend(float fall, float extra) {
        floor = nullptr;
        if (fall + extra <= 0) return;
        const auto start = mover.mark();
        const auto touch = mover.Advance(Axis::Down * (fall + extra + Tolerance));
        if (touch && CanStandOn(*touch)) {
            floor = touch->other;
            return;
        }
        mover.Rewind(start);
        Proxy* slope = nullptr;
        const Vec3 left = mover.Slide(Axis::Down * fall, 1, [&](const Touch& next, Vec3& velocity) {
            slope = next.other;
            if (CanStandOn(next)) velocity = {};
        });
        // Held between two steep slopes it is on the ground too, or it could never jump out.
        if (left.y > -0.01f * fall) floor = slope;
    }

    Mover& mover;
    float stepOffset;
    float flattestWall;  // the upward part of its normal
    bool grounded;
    Vec3 heading;
};

}  // namespace

CollisionFlags CharacterController::Move(Vec3 motion) {
    if (!IsActiveAndEnabled()) return {};
    const float length = Length(motion);
    if (!std::isfinite(length)) throw Fault("a character controller was moved by something that is not a number");
    // Its ground may have moved since the last step; it goes with it first, or it would climb out of a rising lift.
    Ride();

    Mover mover(Space::ProxyOf(*this), 1.5f * length + stepOffset + PushReach);
    mover.Depenetrate();
    Walk walk(mover, *this);
    const float strides = std::clamp<float>(std::ceil(Length(Flat(motion)) / LongestStride), 1, MostStrides);
    for (float stride = 0; stride < strides; ++stride) walk.Stride(motion / strides);
    mover.Depenetrate();

    flags = walk.flags;
    floor = flags.below ? &walk.floor->collider : nullptr;
    carrier.StandOn(floor.Get());
    lastVelocity = Time::Delta() > 0 ? mover.moved() / Time::Delta() : Vec3{};
    mover.Commit(object());
    return flags;
}

void CharacterController::Ride() {
    carrier.Carry(Space::ProxyOf(*this));
}

void CharacterController::GiveWay() {
    Mover mover(Space::ProxyOf(*this), PushReach);
    mover.Depenetrate(Mover::From::MovedSolids);
    mover.Commit(object());
}

void CharacterController::OnWake() {
    TheSpace().NoteNewActor(object());
}

void CharacterController::OnEnable() {
    Collider::OnEnable();
    roster.Join(*this);
}

void CharacterController::OnDisable() {
    Collider::OnDisable();
    roster.Leave();
    flags = {};
    floor = nullptr;
    carrier.Clear();
    lastVelocity = {};
}

void CharacterController::Describe(Shape& shape) const {
    // It stays upright, and its feet stay put, however the object leans.
    const Vec3 middle = transform().TransformPoint(Flat(center())) + Axis::Up * center().y * transform().scale().y;
    DescribeAt(middle, Axis::Up, shape);
}

}  // namespace Engine

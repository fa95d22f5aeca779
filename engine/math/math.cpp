/*
 * Implements the scalar, vector and rotation helpers that need more than one obvious expression.
 * Angles come in and go out in degrees and become radians only around the trigonometry. Vectors
 * too short to have a direction become zero, which callers such as `LookRotation` test for.
 */
#include "engine/math/math.h"

namespace Engine {
namespace {

constexpr float ShortestDirection = 1e-5f;

template <class V>
V UnitOrZero(V v) {
    const float length = glm::length(v);
    return length > ShortestDirection ? v / length : V{};
}

// Uses the exact solution of a critically damped spring, so a long frame cannot make it blow up.
// `velocity` is updated in place for the next call.
float DampedSpring(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0) return current;
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * dt);
    const float offset = current - target;
    const float drift = (velocity + offset * stiffness) * dt;
    const float nextOffset = (offset + drift) * decay;
    // A change of sign means the target was passed, which a large starting velocity can cause.
    const bool overshoots = offset * nextOffset < 0;
    velocity = overshoots ? 0 : (velocity - drift * stiffness) * decay;
    return overshoots ? target : target + nextOffset;
}

}  // namespace

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // The clamp comes before the cast because casting a double that does not fit an int is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(Round(value), Limits::min(), Limits::max()));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to exactly `length`, which is outside the range. A
    // NaN from a zero length also ends as 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With length 1, a value of 1.5 gives 1 - |1.5 - 1| = 0.5, on the way back.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 this is 340, which becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
    // The target is restated next to `current`, so the result may leave 0..360.
    return DampedSpring(current, current + DeltaAngle(current, target), velocity, smoothTime, dt);
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}
Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Angle(Vec3 a, Vec3 b) {
    // Unlike an arc cosine, this needs no unit vectors and stays accurate near 0 and 180.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(Radians(degrees), Normalized(axis));
}

Quat Euler(Vec3 degrees) {
    return Yaw(degrees.y) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    const Vec3 &right = basis[0], &up = basis[1], &forward = basis[2];
    const float level = Length(Flat(forward));
    const float pitch = Degrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about one axis: call all of it yaw.
    const bool vertical = level < 1e-4f;
    const float yaw = vertical ? Degrees(std::atan2(-right.z, right.x)) : YawOf(forward);
    const float roll = vertical ? 0 : Degrees(std::atan2(right.y, up.y));
    // Without the snap to 0, a rounding error of -0.00001 would come out as almost 360.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : Repeat(angle, 360); };
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{}) return {};
    Vec3 right = Normalized(Cross(up, forward));
    // `up` is parallel to `forward` or zero, so another axis stands in, chosen by steepness so
    // that it cannot be parallel too.
    if (right == Vec3{}) right = Normalized(Cross(std::abs(forward.y) > 0.5f ? Axis::Forward : Axis::Up, forward));
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
    // push the dot product past 1, where acos gives NaN.
    return Degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace Engine

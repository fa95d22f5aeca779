#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: X right, Y up, Z forward. Lengths are metres, angles degrees, and yaw = atan2(x, z).
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // a default one is no rotation
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0}, Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0}, Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1}, Back{0, 0, -1};
}  // namespace Axis

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// To the nearest whole number; halves go to the even one.
inline float Round(float value) {
    return std::nearbyint(value);
}
inline double Round(double value) {
    return std::nearbyint(value);
}

/// Halves go to the even number; what does not fit gives the nearest that does, and NaN gives 0.
int RoundToInt(double value);

/// `value` wrapped into 0..length, the end excluded.
float Repeat(float value, float length);
float PingPong(float value, float length);
float MoveTowards(float from, float to, float maxStep);

/// The shorter way from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

/// Turns like a critically damped spring that reaches `target` in about `smoothTime`, the shorter way, and never
/// overshoots it. `velocity` is its state between calls.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt);

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float LengthSquared(Vec2 v) {
    return glm::dot(v, v);
}
inline float LengthSquared(Vec3 v) {
    return glm::dot(v, v);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}

/// The vector without its height.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
inline float FlatDistance(Vec3 a, Vec3 b) {
    return Length(Flat(a - b));
}

/// The unit vector, or zero for a vector no longer than 0.00001.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// The unsigned angle between two directions; 0 when either has no length.
float Angle(Vec3 a, Vec3 b);
inline float YawOf(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

Quat AngleAxis(float degrees, Vec3 axis);
inline Quat Yaw(float degrees) {
    return AngleAxis(degrees, Axis::Up);
}

/// Rolls about Z, then pitches about X (positive looks down), then yaws about Y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) {
    return Euler(Vec3{pitch, yaw, roll});
}

/// The inverse of `Euler`, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);

/// The rotation whose forward is that direction; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

/// Along the shorter arc; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace Engine
